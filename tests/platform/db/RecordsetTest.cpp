/*
 * Checks how a Recordset reads a table, edits its current row and writes changes back through the
 * connection. An edit begins with AddNew or SetValue and is stored by Update or by moving to
 * another row. Several tests then open a second Recordset on the same table, so that they see what
 * was really stored and not the rows the first one holds. The fixture keeps one connection open
 * for both.
 */
#include "Criteria.h"
#include "DbTestFile.h"
#include "Recordset.h"

#include <bit>

using namespace kdb;

namespace {

// The recordsets are locals of the test bodies, so they end before the connection they were opened
// on.
class RecordsetTest : public DbTestFile {
protected:
    void SetUp() override {
        DbTestFile::SetUp();
        ASSERT_EQ(connection.Open(path, TestPassword), OpenResult::Ok);
    }
    // The query has no ORDER BY: tests that read by position count on the rows coming in key
    // order.
    bool openAll(Recordset& rs, LockType lock = LockType::Pessimistic) {
        return rs.Open(connection, QStringLiteral("SELECT * FROM 観測"), lock);
    }
    // Leaves the recordset on the new row, which is how the key the engine assigned can be read
    // after Update. The checks are EXPECT because ASSERT cannot be used in a function that returns
    // a value. The lower-case "viewno" also shows that field names match without regard to case.
    qint64 add(Recordset& rs, const QString& name, qint64 viewNo) {
        EXPECT_TRUE(rs.AddNew());
        EXPECT_TRUE(rs.SetValue(rs.FieldIndex(QStringLiteral("名称")), name));
        EXPECT_TRUE(rs.SetValue(rs.FieldIndex(QStringLiteral("viewno")), viewNo));
        EXPECT_TRUE(rs.Update()) << rs.LastError().toStdString();
        return std::get<qint64>(rs.Value(rs.RowKeyField()));
    }
    Connection connection;
};

}  // namespace

TEST_F(RecordsetTest, FieldsCarryTheirTypesAndSizes) {
    Recordset rs;
    ASSERT_TRUE(openAll(rs));
    const std::pair<const char*, ColumnType> expected[] = {
        {"観測ID", ColumnType::Long}, {"名称", ColumnType::Text},  {"ViewNo", ColumnType::Integer},
        {"値", ColumnType::Double},   {"単", ColumnType::Single},  {"日時", ColumnType::Date},
        {"Flag", ColumnType::YesNo},  {"備考", ColumnType::Memo},
    };
    ASSERT_EQ(rs.FieldCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rs.Field(i).name, QString::fromUtf8(expected[i].first));
        EXPECT_EQ(rs.Field(i).type, expected[i].second) << i;
    }
    EXPECT_EQ(rs.Field(1).definedSize, 8);
    EXPECT_EQ(rs.RowKeyField(), 0);
    // With no rows the recordset stands past the end as soon as it is opened.
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_F(RecordsetTest, AutoNumberKeysAreReadBackAndNeverReused) {
    Recordset rs;
    ASSERT_TRUE(openAll(rs));
    EXPECT_EQ(add(rs, QStringLiteral("a"), 1), 1);
    EXPECT_EQ(add(rs, QStringLiteral("b"), 2), 2);
    EXPECT_FALSE(rs.SetValue(rs.RowKeyField(), qint64(99))) << "the engine assigns the key";
    ASSERT_TRUE(rs.Delete());
    // Row 2 was current and has just been deleted, which leaves 1 as the highest key. A key taken
    // from the rows present would be 2 again; the counter gives 3.
    EXPECT_EQ(add(rs, QStringLiteral("c"), 3), 3);

    Recordset back;
    ASSERT_TRUE(back.Open(connection, QStringLiteral("SELECT * FROM 観測 ORDER BY 観測ID DESC"), LockType::ReadOnly));
    ASSERT_EQ(back.RecordCount(), 2);
    EXPECT_EQ(back.Value(0), Cell(qint64(3)));
    EXPECT_EQ(back.Value(1), Cell(QStringLiteral("c")));
}

TEST_F(RecordsetTest, StoredValuesRoundTripExactly) {
    // Very small values, one with a fraction and a whole one, each stored in the Double field (3)
    // and the Date field (5).
    const double markers[] = {1E-20, 3E-21, 2E-21, 39876.5, 40000.0};
    Recordset rs;
    ASSERT_TRUE(openAll(rs));
    for (double m : markers) {
        ASSERT_TRUE(rs.AddNew());
        rs.SetValue(3, m);
        rs.SetValue(5, m);
        rs.SetValue(7, QStringLiteral("0123"));  // a memo that looks like a number stays a text
        ASSERT_TRUE(rs.Update());
    }
    Recordset back;
    ASSERT_TRUE(openAll(back, LockType::ReadOnly));
    for (double m : markers) {
        for (int field : {3, 5}) {
            const Cell& cell = back.Value(field);
            // A whole number such as 40000.0 may come back as an integer cell, so both kinds are
            // accepted and turned into a double.
            const double stored = std::holds_alternative<double>(cell) ? std::get<double>(cell)
                                                                       : double(std::get<qint64>(cell));
            // Compares the bits, so that even a difference in the last place fails, which a
            // comparison with a tolerance would let through.
            EXPECT_EQ(std::bit_cast<quint64>(stored), std::bit_cast<quint64>(m)) << m;
        }
        EXPECT_EQ(back.Value(7), Cell(QStringLiteral("0123")));
        back.MoveNext();
    }
    EXPECT_TRUE(back.Eof());
}

TEST_F(RecordsetTest, ChangedRowsAreStoredAndReadOnlyRecordsetsRefuseChanges) {
    Recordset rs;
    ASSERT_TRUE(openAll(rs));
    add(rs, QStringLiteral("a"), 1);
    add(rs, QStringLiteral("b"), 2);
    // The adds left the second row current; the edits start from the first.
    rs.MoveFirst();
    ASSERT_TRUE(rs.SetValue(1, QStringLiteral("A")));
    rs.MoveNext();  // moving stores the pending change
    ASSERT_TRUE(rs.SetValue(1, QStringLiteral("B")));
    ASSERT_TRUE(rs.Update());

    Recordset back;
    ASSERT_TRUE(openAll(back, LockType::ReadOnly));
    EXPECT_EQ(back.Value(1), Cell(QStringLiteral("A")));
    back.MoveNext();
    EXPECT_EQ(back.Value(1), Cell(QStringLiteral("B")));
    EXPECT_FALSE(back.AddNew());
    EXPECT_FALSE(back.SetValue(1, QStringLiteral("x")));
    EXPECT_FALSE(back.Delete());

    // A recordset whose connection was closed and opened again cannot write into the new file.
    connection.Close();
    ASSERT_EQ(connection.Open(path, TestPassword), OpenResult::Ok);
    // The Connection object and the path are the same as before, so the recordset has to tell one
    // opening from the next by something else.
    EXPECT_FALSE(rs.AddNew());
}

TEST_F(RecordsetTest, FindRecordSearchesTheCachedRowsFromTheFirst) {
    Recordset rs;
    ASSERT_TRUE(openAll(rs));
    EXPECT_FALSE(rs.FindRecord(QStringLiteral("観測ID = 1")));
    add(rs, QStringLiteral("it's"), 5);
    add(rs, QStringLiteral("b"), 7);
    add(rs, QStringLiteral("B"), 7);

    // The position counts from 0 in the order the rows were added, so key 2 is at position 1.
    struct Case { const char* criteria; int position; };  // -1: no match
    // Text compares without regard to case: 'B' finds the row named "b" at position 1 before the
    // one named "B" at 2. A doubled quote inside a text stands for one.
    const Case cases[] = {
        {"観測ID = 2", 1},        {"観測ID=3", 2},        {"ViewNo = 7", 1},
        {"名称 = 'B'", 1},         {"名称 = 'it''s'", 0},  {"ViewNo > 5 AND 名称 = 'b'", 1},
        {"ViewNo <> 5", 1},        {"観測ID = 4", -1},      {"[観測ID] = 3", 2},
    };
    for (const Case& c : cases) {
        // Starts from the last row, so a search that began at the current row would miss the
        // matches before it. It also brings the recordset back after a miss.
        rs.MoveLast();
        const bool found = rs.FindRecord(QString::fromUtf8(c.criteria));
        EXPECT_EQ(found, c.position >= 0) << c.criteria;
        // A miss leaves the recordset past the end, at position 3 with these three rows.
        EXPECT_EQ(rs.Position(), found ? c.position : rs.RecordCount()) << c.criteria;
    }
    // Never handed to the engine: an injection attempt simply does not parse.
    EXPECT_FALSE(rs.FindRecord(QStringLiteral("観測ID = 1; DROP TABLE 観測")));
    EXPECT_FALSE(rs.LastError().isEmpty());
    EXPECT_FALSE(rs.FindRecord(QStringLiteral("Nope = 1")));
    Recordset again;
    EXPECT_TRUE(openAll(again, LockType::ReadOnly));
}

TEST_F(RecordsetTest, AddedColumnReadsNullInOldRows) {
    {
        Recordset rs;
        ASSERT_TRUE(openAll(rs));
        add(rs, QStringLiteral("old"), 1);
    }
    ASSERT_TRUE(AddColumn(connection, QStringLiteral("観測"), {QStringLiteral("MarkChar"), ColumnType::Text, 5}));
    // An AutoNumber column is the table's key and cannot be added to a table that exists.
    EXPECT_FALSE(AddColumn(connection, QStringLiteral("観測"), {QStringLiteral("Key2"), ColumnType::Long, 0, true}));
    Recordset rs;
    ASSERT_TRUE(openAll(rs));
    const int mark = rs.FieldIndex(QStringLiteral("markchar"));
    ASSERT_GE(mark, 0);
    EXPECT_EQ(rs.Field(mark).definedSize, 5);
    EXPECT_TRUE(IsNull(rs.Value(mark)));

    const auto columns = TableColumns(connection, QStringLiteral("観測"));
    // The eight sample columns and MarkChar; the refused Key2 has left nothing behind.
    ASSERT_EQ(columns.size(), 9u);
    EXPECT_TRUE(columns[0].autoNumber);
    EXPECT_EQ(columns[8].type, ColumnType::Text);
    EXPECT_TRUE(TableExists(connection, QStringLiteral("観測")));
    EXPECT_FALSE(TableExists(connection, QStringLiteral("GraphLine")));
}

TEST_F(RecordsetTest, AChangeThatCannotBeStoredKeepsTheRecordsetOnItsRow) {
    Recordset rs;
    ASSERT_TRUE(openAll(rs));
    add(rs, QStringLiteral("a"), 1);
    add(rs, QStringLiteral("b"), 2);
    // Lets the engine refuse one update and accept another: 500 is over the limit, 50 is not.
    ASSERT_TRUE(connection.Execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON 観測 WHEN NEW.ViewNo > 100 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const int viewNo = rs.FieldIndex(QStringLiteral("ViewNo"));
    rs.MoveFirst();
    ASSERT_TRUE(rs.SetValue(viewNo, qint64(500)));
    rs.MoveNext();
    EXPECT_EQ(rs.Position(), 0) << "a refused change does not move on";
    EXPECT_TRUE(rs.EditPending());
    // The second row does match. The search fails because the pending change has to be stored
    // first and is refused again.
    EXPECT_FALSE(rs.FindRecord(QStringLiteral("ViewNo = 2")));
    EXPECT_EQ(rs.Position(), 0);
    // The pending change of the first row must never land on another row.
    ASSERT_TRUE(rs.SetValue(viewNo, qint64(50)));
    rs.MoveNext();
    EXPECT_EQ(rs.Position(), 1);
    EXPECT_EQ(rs.Value(rs.FieldIndex(QStringLiteral("名称"))), Cell(QStringLiteral("b")));

    Recordset back;
    ASSERT_TRUE(back.Open(connection, QStringLiteral("SELECT * FROM 観測 ORDER BY 観測ID"), LockType::ReadOnly));
    // The first row took the 50 and the second still has the 2 it was added with.
    EXPECT_EQ(back.Value(viewNo), Cell(qint64(50)));
    back.MoveNext();
    EXPECT_EQ(back.Value(viewNo), Cell(qint64(2)));
    EXPECT_EQ(back.Value(1), Cell(QStringLiteral("b")));
}

TEST_F(RecordsetTest, DeletingMakesTheNextRowCurrent) {
    Recordset rs;
    ASSERT_TRUE(openAll(rs));
    for (const char* name : {"a", "b", "c"}) add(rs, QString::fromLatin1(name), 1);
    rs.MoveFirst();
    ASSERT_TRUE(rs.Delete());
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Value(1), Cell(QStringLiteral("b")));
    rs.MoveLast();
    // Only "b" and "c" are left and "c" is current. No row follows it, so the recordset goes past
    // the end although "b" remains.
    ASSERT_TRUE(rs.Delete());
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rs.Delete()) << "no current row past the end";
}
