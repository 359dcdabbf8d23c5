/*
 * Writes values into a table with one column of each supported type, reads them back through the
 * same transfer functions, and checks what the trip changes: Null replacements, the mark kept for
 * empty text, cuts to the column width, rounding of Single columns. Every test starts from an
 * empty table T in a new keyed file. The connection and the recordset are members, and opening the
 * table again reuses the same recordset, so a test can look at the stored value behind the last
 * read.
 */
#include "DataBase02.h"
#include "DatabaseFixture.h"
#include "RecordingUi.h"
#include "ValueMarkers.h"

#include <bit>

using kdb::ColumnType;

namespace {

class FieldTransferTest : public DatabaseFixture {
protected:
    // The base SetUp comes first because createFile needs its temporary folder. The ASSERT in it
    // returns only from that function.
    void SetUp() override {
        DatabaseFixture::SetUp();
        path = createFile(QStringLiteral("Types.DKR"),
                          {{QStringLiteral("T"),
                            {{QStringLiteral("ID"), ColumnType::Long, 0, true},
                             {QStringLiteral("I"), ColumnType::Integer},
                             {QStringLiteral("B"), ColumnType::YesNo},
                             {QStringLiteral("L"), ColumnType::Long},
                             {QStringLiteral("Y"), ColumnType::Byte},
                             {QStringLiteral("S"), ColumnType::Single},
                             {QStringLiteral("D"), ColumnType::Double},
                             {QStringLiteral("Dt"), ColumnType::Date},
                             {QStringLiteral("Tx"), ColumnType::Text, 8},
                             {QStringLiteral("M"), ColumnType::Memo}}}});
        ASSERT_EQ(connection.Open(path, DefaultDatabasePwd), kdb::OpenResult::Ok);
        // Gives T a column of a type the transfer does not support, added by plain SQL after the
        // other columns, for the test of the message.
        ASSERT_TRUE(connection.Execute(QStringLiteral("ALTER TABLE T ADD COLUMN G GEOMETRY")));
    }
    void openTable(kdb::LockType lock = kdb::LockType::Pessimistic) {
        ASSERT_TRUE(OpenRecordsetByRule(connection, rs, QStringLiteral("SELECT * FROM T"), lock));
    }
    // A stored row written through the transfer, then read back on a fresh recordset.
    template <typename T>
    T roundTrip(const QString& column, T written) {
        // Reopened for writing each time, since the previous call left the recordset read-only.
        openTable();
        rs.AddNew();
        TransferField(WriteTransfer, rs, column, written, false);
        EXPECT_TRUE(rs.Update()) << rs.LastError().toStdString();
        openTable(kdb::LockType::ReadOnly);
        // Rows of earlier calls in the same test stay in T, so the one just written is the last.
        // The recordset is left on it, and callers rely on that when they fetch the raw value
        // afterwards.
        rs.MoveLast();
        T read{};
        TransferField(ReadTransfer, rs, column, read, false);
        return read;
    }
    QString path;
    kdb::Connection connection;
    kdb::Recordset rs;
};

// Compares bit patterns, because == is false for two NaNs and true for 0.0 and -0.0.
bool sameBits(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

}  // namespace

// Each variable starts with a value other than the expected one, so a read that left it untouched
// would fail. Null gives 0 or false in whole-number and yes/no columns, MissingValue in Single,
// Double and Date columns, and an empty string in text columns.
TEST_F(FieldTransferTest, NullColumnsReadAsTheirReplacements) {
    ASSERT_TRUE(connection.Execute(QStringLiteral("INSERT INTO T DEFAULT VALUES")));
    openTable(kdb::LockType::ReadOnly);
    for (const char* column : {"I", "L", "Y"}) {
        int32_t v = 7;
        ReadFieldValue(rs, QString::fromLatin1(column), v);
        EXPECT_EQ(v, 0) << column;
    }
    bool b = true;
    ReadFieldValue(rs, QStringLiteral("B"), b);
    EXPECT_FALSE(b);
    for (const char* column : {"S", "D", "Dt"}) {
        double v = 7;
        ReadFieldValue(rs, QString::fromLatin1(column), v);
        EXPECT_TRUE(sameBits(v, MissingValue)) << column;
    }
    for (const char* column : {"Tx", "M"}) {
        QString v = QStringLiteral("x");
        ReadFieldValue(rs, QString::fromLatin1(column), v);
        EXPECT_EQ(v, QString()) << column;
    }
}

TEST_F(FieldTransferTest, EmptyTextIsStoredAsTheMarkAndReadBackEmpty) {
    for (const char* column : {"Tx", "M"}) {
        const QString c = QString::fromLatin1(column);
        EXPECT_EQ(roundTrip(c, QString()), QString());
        // roundTrip left the recordset on the stored row, so this sees the mark itself, before the
        // transfer turns it back into empty text.
        EXPECT_EQ(std::get<QString>(rs.Value(rs.FieldIndex(c))), EmptyTextMark) << column;
        EXPECT_EQ(roundTrip(c, EmptyTextMark), QString()) << "a real ∬ reads as empty too";
    }
    // Tx is 8 characters wide, so ten digits lose their last two; the memo column has no width and
    // keeps all ten.
    EXPECT_EQ(roundTrip(QStringLiteral("Tx"), QStringLiteral("0123456789")), QStringLiteral("01234567"));
    EXPECT_EQ(roundTrip(QStringLiteral("M"), QStringLiteral("0123456789")), QStringLiteral("0123456789"));
}

// Sizes count UTF-16 units. With 254 x and a pair the text has 256 units, and a limit of 255 falls
// between the two halves, so the whole pair goes and 254 remain. With 253 x the pair ends exactly
// at 255 and stays.
TEST_F(FieldTransferTest, ACutNeverSplitsASurrogatePair) {
    const QString yoshi = QStringLiteral("𠮷");  // two UTF-16 units
    const struct {
        QString text;
        int size;
        QString kept;
    } cases[] = {
        {QString(254, 'x') + yoshi, 255, QString(254, 'x')},
        {QString(253, 'x') + yoshi, 255, QString(253, 'x') + yoshi},
        {QString(254, 'x') + yoshi + QStringLiteral("y"), 256, QString(254, 'x') + yoshi},
        {QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {QStringLiteral("ab"), 4, QStringLiteral("ab")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(CutToColumn(c.text, c.size), c.kept);
    }
    // Seven digits and a pair are 9 units; a cut at 8 would keep half a pair, so only the digits
    // are stored.
    EXPECT_EQ(roundTrip(QStringLiteral("Tx"), QStringLiteral("1234567") + yoshi), QStringLiteral("1234567"));
}

// The engine does not enforce the width of 8, so cutting is the work of TransferField alone.
// TransferWholeText skips it, yet empty text still comes back empty.
TEST_F(FieldTransferTest, AWholeTextIsWrittenUncutEvenToAShortColumn) {
    const QString long10 = QStringLiteral("0123456789");
    for (const char* column : {"Tx", "M"}) {
        const QString c = QString::fromLatin1(column);
        for (const QString& text : {long10, QString()}) {
            openTable();
            rs.AddNew();
            QString written = text;
            TransferWholeText(WriteTransfer, rs, c, written);
            ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
            openTable(kdb::LockType::ReadOnly);
            rs.MoveLast();
            QString read = QStringLiteral("?");
            TransferWholeText(ReadTransfer, rs, c, read);
            EXPECT_EQ(read, text) << column;
        }
    }
}

// A float holding 0.1 widens to about 0.10000000149, so the read rounds to six significant digits
// and gives 0.1 again; -12345.678 becomes -12345.7.
TEST_F(FieldTransferTest, SingleColumnsReadIntoDoublesWithSixDigits) {
    EXPECT_EQ(roundTrip(QStringLiteral("S"), 0.1), 0.1);
    EXPECT_EQ(roundTrip(QStringLiteral("S"), -12345.678), -12345.7);
    // The markers must be exempt from that rounding: they are recognised by exact value, and a
    // changed bit would turn one into a reading.
    for (double marker : {MissingValue, NpValue, DashValue}) {
        EXPECT_TRUE(sameBits(roundTrip(QStringLiteral("S"), marker), marker));
        EXPECT_TRUE(sameBits(roundTrip(QStringLiteral("D"), marker), marker));
        EXPECT_TRUE(sameBits(roundTrip(QStringLiteral("Dt"), marker), marker));
    }
    EXPECT_EQ(roundTrip(QStringLiteral("S"), 0.1f), 0.1f);
    EXPECT_EQ(roundTrip(QStringLiteral("B"), true), true);
    // True is stored as -1, not 1, which matters to any SQL that compares the column with a
    // number.
    EXPECT_EQ(std::get<qint64>(rs.Value(rs.FieldIndex(QStringLiteral("B")))), -1);
    EXPECT_EQ(roundTrip(QStringLiteral("I"), int16_t(-32768)), -32768);
}

// With the key flag set, writing skips the column: the 99 is not stored and the engine numbers the
// first row 1. After Update the recordset stands on the new row, so the key can be read without
// moving.
TEST_F(FieldTransferTest, TheKeyFlagLeavesTheAutoNumberToTheEngine) {
    openTable();
    rs.AddNew();
    int32_t key = 99;
    TransferField(WriteTransfer, rs, QStringLiteral("ID"), key, true);
    ASSERT_TRUE(rs.Update());
    TransferField(ReadTransfer, rs, QStringLiteral("ID"), key, true);
    EXPECT_EQ(key, 1);
    int16_t ignored = 5;
    TransferField(2, rs, QStringLiteral("I"), ignored, false);  // any other mode does nothing
    EXPECT_EQ(ignored, 5);
}

// Both directions show the message, hence two equal texts, and the read leaves v at 3 instead of
// setting a replacement.
TEST_F(FieldTransferTest, UnsupportedColumnsShowTheMessageAndChangeNothing) {
    RecordingUi ui;
    openTable();
    rs.AddNew();
    double v = 3;
    WriteFieldValue(rs, QStringLiteral("G"), v);
    ReadFieldValue(rs, QStringLiteral("G"), v);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(ui.texts(), QStringList(2, QStringLiteral("未対応のフィールドタイプ")));
    EXPECT_EQ(ui.boxes.value(0).style, vbOKOnly);
    EXPECT_EQ(ui.boxes.value(0).title, ApplicationTitle);
}

// The rows hold 0, 10 and 20, and positions count from 0, so 20 is found at 2. A search without a
// match leaves the recordset at its end, and a caller must test the answer before reading a field.
TEST_F(FieldTransferTest, FindRecordSearchesByKey) {
    openTable();
    for (int i = 0; i < 3; ++i) {
        rs.AddNew();
        WriteFieldValue(rs, QStringLiteral("L"), int32_t(10 * i));
        ASSERT_TRUE(rs.Update());
    }
    EXPECT_TRUE(FindRecord(rs, QStringLiteral("L = 20")));
    EXPECT_EQ(rs.Position(), 2);
    EXPECT_FALSE(FindRecord(rs, QStringLiteral("L = 5")));
    EXPECT_TRUE(rs.Eof());
}
