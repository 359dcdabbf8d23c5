/*
 * Runs the master file's access functions on copies of the installed template and on small files
 * made to be refused. The tests share global state: MasterFilePath chooses the file,
 * MasterConnection stays open between calls, and DatabaseToday supplies the current date. A test
 * therefore sets the path before the first call and closes all databases before it hashes, removes
 * or rereads a file. Results are checked in the stored row, not only in memory, and message boxes
 * are caught by a RecordingUi.
 */
#include "DataBase02.h"
#include "DataBaseAccessMaster.h"
#include "DatabaseFixture.h"
#include "RecordingUi.h"
#include "ValueMarkers.h"

using Runtime::DateSerial;
using Runtime::TimeSerial;

namespace {

double Today = 0;
// DatabaseToday takes a plain function, which cannot carry a value of its own, so the date travels
// through the variable Today.
double fixedToday() { return Today; }

class MasterFileTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        DatabaseToday = &fixedToday;
    }
    void TearDown() override {
        // The hook is global and would otherwise keep its fixed date for later tests in the same
        // process.
        DatabaseToday = &Runtime::TodayDate;
        DatabaseFixture::TearDown();
    }
    // Reads the row first and changes only the two dates, because the write puts the whole record
    // back and would otherwise overwrite the file type and version.
    void storeDates(double first, double last) {
        InformationRecord record;
        ASSERT_TRUE(ReadWriteMasterInformation(ReadTransfer, record));
        record.FirstUpdate = first;
        record.LastUpdate = last;
        ASSERT_TRUE(ReadWriteMasterInformation(WriteTransfer, record));
    }
    // Closes everything first, so the values come through a newly opened connection to the file
    // and not from one that is still open.
    InformationRecord stored() {
        CloseAllDatabases();
        InformationRecord record;
        EXPECT_TRUE(ReadWriteMasterInformation(ReadTransfer, record));
        return record;
    }
};

}  // namespace

TEST_F(MasterFileTest, TemplateOpensWithTheDefaultPasswordAndReadsStartUpTime) {
    copyMasterTemplate();
    // Must be set before the read: the template holds no dates, and a missing one takes this value
    // at the moment it is read.
    StartUpTime = DateSerial(2009, 5, 20) + TimeSerial(9, 30, 0);
    InformationRecord record;
    ASSERT_TRUE(ReadWriteMasterInformation(ReadTransfer, record));
    EXPECT_EQ(record.DataBaseType, QStringLiteral("MasterFileKestrune"));
    EXPECT_EQ(record.FirstUpdate, StartUpTime) << "a missing date reads as the start-up time";
    EXPECT_EQ(record.LastUpdate, StartUpTime);
}

// FirstUpdate may only move earlier and LastUpdate only later. In the second case 2003-04-01 gives
// way to 2002-11-05, while the stored 2010-01-01 stays because 2009-05-20 is earlier. The first
// case differs: the stored 1999-12-31 is not kept as the earliest date but replaced by Today,
// midnight of 2009-05-20, which is earlier than the start-up at 9:30.
TEST_F(MasterFileTest, CheckWidensTheDates) {
    struct Case {
        const char* what;
        double storedFirst, storedLast, first, last, expectedFirst, expectedLast;
    };
    const double startUp = DateSerial(2009, 5, 20) + TimeSerial(9, 30, 0);
    const Case cases[] = {
        {"start-up on an old master", DateSerial(1999, 12, 31), DateSerial(2008, 1, 10), startUp, startUp,
         DateSerial(2009, 5, 20), startUp},
        {"a data file's range", DateSerial(2003, 4, 1), DateSerial(2010, 1, 1), DateSerial(2002, 11, 5),
         DateSerial(2009, 5, 20), DateSerial(2002, 11, 5), DateSerial(2010, 1, 1)},
        {"equal dates", DateSerial(2003, 4, 1), DateSerial(2004, 1, 1), DateSerial(2003, 4, 1),
         DateSerial(2004, 1, 1), DateSerial(2003, 4, 1), DateSerial(2004, 1, 1)},
    };
    Today = DateSerial(2009, 5, 20);
    for (const Case& c : cases) {
        copyMasterTemplate();
        storeDates(c.storedFirst, c.storedLast);
        RecordingUi ui;
        EXPECT_TRUE(CheckMasterFile(c.first, c.last)) << c.what;
        EXPECT_TRUE(ui.boxes.isEmpty());
        // The record in memory must follow the row, since both are updated by the same check.
        EXPECT_EQ(MasterInformation.FirstUpdate, c.expectedFirst) << c.what;
        const InformationRecord row = stored();
        EXPECT_EQ(row.FirstUpdate, c.expectedFirst) << c.what;
        EXPECT_EQ(row.LastUpdate, c.expectedLast) << c.what;
        EXPECT_EQ(row.DataBaseType, QStringLiteral("MasterFileKestrune"));
        CloseAllDatabases();
        // QFile::copy does not overwrite, so the next case can only copy the template once this
        // file is gone.
        QFile::remove(MasterFilePath);
    }
}

// Three ways of not being a master: an Information row naming another type, an Information table
// without a row, and no Information table. All three give the same message, and the hash shows
// that the check wrote nothing before it refused.
TEST_F(MasterFileTest, AFileOfAnotherKindIsRefusedAndLeftUnwritten) {
    // Makes a file with an Information table. With row false the table stays empty and type is not
    // used.
    const auto withInformation = [&](const QString& name, const QString& type, bool row) {
        const QString path = createFile(name, {{QStringLiteral("Information"),
                                                {{QStringLiteral("DataBaseType"), kdb::ColumnType::Text, 50},
                                                 {QStringLiteral("Version"), kdb::ColumnType::Long},
                                                 {QStringLiteral("FirstUpdate"), kdb::ColumnType::Date},
                                                 {QStringLiteral("LastUpdate"), kdb::ColumnType::Date}}}});
        kdb::Connection c;
        EXPECT_EQ(c.Open(path, DefaultDatabasePwd), kdb::OpenResult::Ok);
        if (row) {
            EXPECT_TRUE(c.Execute(QStringLiteral("INSERT INTO Information VALUES (?1, 106, 36000, 36000)"), {type}));
        }
        return path;
    };
    const QString cases[] = {
        withInformation(QStringLiteral("Data.DKR"), QStringLiteral("KestruneDataFile"), true),
        withInformation(QStringLiteral("Empty.MKR"), QString(), false),
        createFile(QStringLiteral("NoTable.MKR"), {}),
    };
    for (const QString& path : cases) {
        CloseAllDatabases();
        MasterFilePath = path;
        const QByteArray before = fileHash(path);
        RecordingUi ui;
        EXPECT_FALSE(CheckMasterFile(DateSerial(2009, 1, 1), DateSerial(2009, 2, 1)));
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("マスターデータファイルが壊れています。\n") + path});
        EXPECT_EQ(ui.boxes.value(0).style, vbCritical | vbOKOnly);
        // The connection is closed before hashing, so that the comparison sees the file as it is
        // finally left.
        CloseAllDatabases();
        EXPECT_EQ(fileHash(path), before) << path.toStdString();
    }
}

// Both CreateTable and AddColumn leave the master connection closed. Code that goes on using it
// must open it again, and a recordset from before the change cannot be relied on.
TEST_F(MasterFileTest, CatalogChangesCloseEveryConnection) {
    copyMasterTemplate();
    ASSERT_TRUE(CreateTable(MasterDatabaseKind, QStringLiteral("Extra"), QStringLiteral("Name"), kdb::ColumnType::Text));
    EXPECT_FALSE(MasterConnection.IsOpen());
    ASSERT_TRUE(OpenMasterConnection());
    ASSERT_TRUE(MasterConnection.Execute(QStringLiteral("INSERT INTO Extra (Name) VALUES ('old row')")));
    ASSERT_TRUE(AddColumn(MasterDatabaseKind, QStringLiteral("Extra"), QStringLiteral("MarkChar"),
                          kdb::ColumnType::Text, 5, false));
    EXPECT_FALSE(MasterConnection.IsOpen());
    // The same call with the last argument true is refused, with an answer and not with an exit.
    EXPECT_FALSE(AddColumn(MasterDatabaseKind, QStringLiteral("Extra"), QStringLiteral("Key"),
                           kdb::ColumnType::Long, 0, true));

    kdb::Recordset rs;
    ASSERT_TRUE(OpenMasterRecordset(rs, QStringLiteral("Extra"), kdb::LockType::ReadOnly, 0));
    QString mark = QStringLiteral("x");
    ReadFieldValue(rs, QStringLiteral("MarkChar"), mark);
    EXPECT_EQ(mark, QString()) << "an old row reads Null in the new column";
    EXPECT_EQ(rs.Field(rs.FieldIndex(QStringLiteral("MarkChar"))).definedSize, 5);
    // CreateTable was given no width for Name, so it takes the default, while MarkChar keeps the 5
    // it was added with.
    EXPECT_EQ(rs.Field(rs.FieldIndex(QStringLiteral("Name"))).definedSize, kdb::DefaultTextSize);
    EXPECT_FALSE(UpgradeStructure());
}

// Without the file fixture: the child that ends runs no destructor, and would leave the fixture's
// temporary folder behind.
TEST(MasterCatalogTest, AnUnknownCatalogKindEndsTheProgram) {
    // In this style the child process starts the test program afresh and runs only this test,
    // instead of continuing from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Catalog catalog = nullptr;
    // The statement must end the process with the failure code; returning from SetCatalog would
    // fail the test. The RecordingUi lives inside it so that the child's message box is caught
    // there too.
    EXPECT_EXIT(
        {
            RecordingUi ui;
            SetCatalog(2, catalog);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

TEST_F(MasterFileTest, RecordsetBuilderAndConnectionRule) {
    MasterFilePath = dir.filePath(QStringLiteral("Missing.MKR"));
    EXPECT_FALSE(OpenMasterConnection());
    EXPECT_FALSE(QFile::exists(MasterFilePath)) << "a missing master is never created empty";

    copyMasterTemplate();
    RecordingUi ui;
    kdb::Recordset rs;
    // Kind 7 is unknown: the message appears, but the call still answers true with a usable
    // recordset, so the answer alone does not tell a caller of the mistake.
    EXPECT_TRUE(OpenMasterRecordset(rs, QStringLiteral("Information"), kdb::LockType::ReadOnly, 7));
    EXPECT_EQ(rs.RecordCount(), 1) << "an unknown query kind still selects every row";
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("エラー")});
    EXPECT_EQ(ui.boxes.value(0).style, vbCritical);
}

// The read-only recordset makes the transfer answer false. Reopened with a pessimistic lock, the
// same recordset and record succeed, which shows that the lock type was the only obstacle.
TEST_F(MasterFileTest, WritingTheInformationRowThroughAReadOnlyRecordsetIsAFailure) {
    copyMasterTemplate();
    kdb::Recordset rs;
    ASSERT_TRUE(OpenMasterRecordset(rs, QStringLiteral("Information"), kdb::LockType::ReadOnly, 0));
    InformationRecord record{MasterFileType, 0, DateSerial(2001, 1, 1), DateSerial(2001, 1, 2)};
    EXPECT_FALSE(TransferInformationFields(WriteTransfer, rs, record));
    ASSERT_TRUE(OpenMasterRecordset(rs, QStringLiteral("Information"), kdb::LockType::Pessimistic, 0));
    EXPECT_TRUE(TransferInformationFields(WriteTransfer, rs, record));
    EXPECT_EQ(stored().FirstUpdate, DateSerial(2001, 1, 1));
}
