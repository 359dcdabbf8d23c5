/*
 * Runs CheckDataFile on copies of the template and of files of several versions, and compares the
 * file before and after. A test first makes a copy the current data file, then calls the check,
 * then reads schema, information row or file hash back. The helpers close the program's databases
 * before they look, so that they see what the file holds. Messages go to the recording ui, where
 * the tests read their texts. The last two tests turn to OpenDataRecordset.
 */
#include "DataBase02.h"
#include "DataFileFixture.h"
#include "ValueMarkers.h"

#include <map>

using Runtime::DateSerial;

namespace {

const QString BrokenMessage = QStringLiteral("データファイルが壊れています。");
const QString TooNewMessage = QStringLiteral("データファイルが開けません。\r(プログラムのバージョンアップを行って下さい)");

// Every table with its columns as "name:type", for comparing whole schemas.
using Schema = std::map<QString, QStringList>;

Schema schemaOf(const QString& path) {
    CloseAllDatabases();
    kdb::Connection c;
    EXPECT_EQ(c.Open(path, DefaultDatabasePwd), kdb::OpenResult::Ok);
    Schema schema;
    for (const QString& table : kdb::TableNames(c)) {
        // Names with this prefix belong to SQLite's own tables and are no part of the program's
        // schema.
        if (table.startsWith(QStringLiteral("sqlite_"))) continue;
        QStringList columns;
        // The size is kept for Text columns only and is 0 for the others, so a difference in size
        // elsewhere does not count.
        for (const auto& column : kdb::TableColumns(c, table))
            columns << QStringLiteral("%1:%2:%3").arg(column.name).arg(int(column.type)).arg(column.type == kdb::ColumnType::Text ? column.size : 0);
        // An upgrade adds its columns at the end of a table, so the order may differ from the
        // template's; sorting leaves only names, types and sizes to compare.
        columns.sort();
        schema[table] = columns;
    }
    return schema;
}

// The template's schema as a file made before has it once upgraded: the same, but for the two
// selection columns, which keep their 1,024 characters (and are never cut on writing).
Schema upgradedSchema() {
    Schema schema = schemaOf(QStringLiteral(KES_TEMPLATE_FOLDER "/MeasureKR.DB0"));
    QStringList& sheet = schema[QStringLiteral("GraphSheet")];
    // Swaps an entry only where the template has it: 描画深度:203:0 becomes 描画深度:202:1024.
    for (const QString& name : {QStringLiteral("描画深度"), QStringLiteral("描画測定日")})
        if (sheet.removeOne(name + QStringLiteral(":203:0"))) sheet << name + QStringLiteral(":202:1024");
    // The swapped entries were appended at the end; without a new sort the list would not equal
    // one from schemaOf.
    sheet.sort();
    return schema;
}

// Closes before reading, so that the row comes from the file, and again afterwards, so that no
// connection is left open when a test goes on to hash, copy or remove a file.
InformationRecord storedInformation() {
    CloseAllDatabases();
    InformationRecord record;
    EXPECT_TRUE(ReadWriteDataInformation(ReadTransfer, record));
    CloseAllDatabases();
    return record;
}

class DataFileCheckTest : public DataFileFixture {
protected:
    void SetUp() override {
        DataFileFixture::SetUp();
        // The check covers the master as well, so even tests of the data file alone need a sound
        // one.
        copyMasterTemplate();
        StartUpTime = DateSerial(2009, 3, 6);
    }
};

TEST_F(DataFileCheckTest, UpgradesOlderFilesToTheSchemaOfTheTemplate) {
    const Schema current = upgradedSchema();
    for (int version : {100, 104}) {
        SCOPED_TRACE(version);
        const QString path = useFixture(version);
        // Makes sure the file really is older in its schema; otherwise the comparison after the
        // check would prove nothing.
        ASSERT_NE(schemaOf(path), current);
        EXPECT_TRUE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
        EXPECT_EQ(schemaOf(path), current);
        EXPECT_EQ(storedInformation().Version, DataFileVersion);
        // The new version has to reach the record in memory too, not just the stored row.
        EXPECT_EQ(DataInformation.Version, DataFileVersion);
        // Both rounds use the name Survey.DKR, and QFile::copy does not overwrite an existing
        // file.
        QFile::remove(path);
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(DataFileCheckTest, TheTemplateHasEveryColumnOfVersion106) {
    const Schema schema = schemaOf(QStringLiteral(KES_TEMPLATE_FOLDER "/MeasureKR.DB0"));
    const std::pair<const char*, int> columnCounts[] = {
        {"Information", 4},     {"孔内傾斜計Head", 4},  {"歪み計Head", 4},    {"孔内傾斜計詳細", 16},
        {"歪み計詳細", 16},     {"孔内傾斜計測定", 15}, {"歪み計測定", 15},   {"孔内傾斜計深度", 35},
        {"歪み計深度", 35},     {"GraphSheet", 9},      {"GraphChart", 48},   {"GraphLine", 9},
    };
    // The loop below finds missing tables; this count finds additional ones.
    EXPECT_EQ(schema.size(), std::size(columnCounts));
    for (const auto& [table, columns] : columnCounts) {
        const auto found = schema.find(QString::fromUtf8(table));
        ASSERT_NE(found, schema.end()) << table;
        EXPECT_EQ(found->second.size(), columns) << table;
    }
    // The selection strings hold two characters for each chosen item, at any length.
    EXPECT_TRUE(schema.at(QStringLiteral("GraphSheet")).contains(QStringLiteral("描画深度:203:0")));
    EXPECT_TRUE(schema.at(QStringLiteral("GraphSheet")).contains(QStringLiteral("描画測定日:203:0")));
    EXPECT_TRUE(schema.at(QStringLiteral("孔内傾斜計深度")).contains(QStringLiteral("MarkChar3:202:5")));
}

TEST_F(DataFileCheckTest, RefusesANewerFileWithoutChangingIt) {
    const QString path = useFixture(107);
    const QByteArray before = fileHash(path);
    EXPECT_FALSE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, TooNewMessage + u'\n' + path);
    EXPECT_EQ(ui.boxes[0].style, vbCritical);
    // Closed before hashing, so that the bytes compared are those left after the program has let
    // go of the file.
    CloseAllDatabases();
    EXPECT_EQ(fileHash(path), before);
}

// Version 99 is below the range that is upgraded: the check answers true, but adds no column and
// does not raise the stored version.
TEST_F(DataFileCheckTest, TakesAFileBelowVersion100AsItIs) {
    const QString path = useFixture(99);
    const Schema before = schemaOf(path);
    EXPECT_TRUE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
    EXPECT_EQ(schemaOf(path), before);
    EXPECT_EQ(storedInformation().Version, 99);
}

TEST_F(DataFileCheckTest, RefusesFilesOfAnotherKindOrWithoutInformationRow) {
    const std::pair<const char*, const char*> cases[] = {
        {KES_TEMPLATE_FOLDER "/RainfallData.DB0", nullptr},
        {KES_TEMPLATE_FOLDER "/MeasureKR.DB0", "DELETE FROM Information"},
    };
    for (const auto& [source, change] : cases) {
        SCOPED_TRACE(source);
        // The number keeps the two names apart: the first round finds no box and makes Other0.DKR,
        // the second still finds the first round's box and makes Other1.DKR. The boxes may
        // therefore be cleared only after this line.
        const QString path = useCopy(QString::fromUtf8(source), QStringLiteral("Other%1.DKR").arg(ui.boxes.size()));
        if (change) { ASSERT_TRUE(execute(QString::fromUtf8(change))); }
        const QByteArray before = fileHash(path);
        ui.boxes.clear();
        EXPECT_FALSE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
        ASSERT_EQ(ui.texts(), QStringList{BrokenMessage + u'\n' + path});
        CloseAllDatabases();
        EXPECT_EQ(fileHash(path), before);
    }
}

TEST_F(DataFileCheckTest, AFailedStepIsRolledBackAndAnsweredFalse) {
    // The strain-gauge depth table is gone: the step from 104 fails after the inclinometer columns.
    const QString path = useFixture(104);
    ASSERT_TRUE(execute(QStringLiteral("DROP TABLE \"歪み計深度\"")));
    const Schema before = schemaOf(path);
    EXPECT_FALSE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("データファイルを更新できません。\n") + path +
                                      QStringLiteral("\nファイルに表[歪み計深度]が有りません。")});
    // The inclinometer columns added before the failure must be gone again, and the version still
    // 104, so that a later check starts from the same state.
    EXPECT_EQ(schemaOf(path), before);
    EXPECT_EQ(storedInformation().Version, 104);
}

// SQLite refuses to add a column that is already there, so the step from 104 has to cope with a
// LineType column it finds in place and still add the rest.
TEST_F(DataFileCheckTest, AStepThatRanHalfwayRunsAgain) {
    const QString path = useFixture(104);
    ASSERT_TRUE(execute(QStringLiteral("ALTER TABLE \"孔内傾斜計測定\" ADD COLUMN \"LineType\" SMALLINT")));
    EXPECT_TRUE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
    EXPECT_EQ(schemaOf(path), upgradedSchema());
}

TEST_F(DataFileCheckTest, WidensTheUpdateDatesAndChecksTheMaster) {
    useTemplate();
    InformationRecord record = storedInformation();
    record.FirstUpdate = DateSerial(1999, 12, 31);
    record.LastUpdate = DateSerial(2006, 1, 1);
    ASSERT_TRUE(ReadWriteDataInformation(WriteTransfer, record));
    EXPECT_TRUE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
    const InformationRecord stored = storedInformation();
    EXPECT_EQ(stored.FirstUpdate, DateSerial(2005, 1, 10));  // today, then the earlier first date
    // The stored last date is later than both dates passed in, so it is kept.
    EXPECT_EQ(stored.LastUpdate, DateSerial(2006, 1, 1));

    // A broken master makes the data file fail as well.
    ASSERT_TRUE(QFile::remove(MasterFilePath));
    ASSERT_TRUE(QFile::copy(CurrentDataFilePath, MasterFilePath));
    EXPECT_FALSE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
    EXPECT_EQ(ui.texts().last(), QStringLiteral("マスターデータファイルが壊れています。\n") + MasterFilePath);
}

TEST_F(DataFileCheckTest, NoFileMeansNoRecordset) {
    CurrentDataFilePath = dir.filePath(QStringLiteral("missing.DKR"));
    kdb::Recordset rs;
    EXPECT_FALSE(OpenDataRecordset(rs, QStringLiteral("Information"), kdb::LockType::ReadOnly, SelectAllRows));
    // A failed open must not leave a new, empty file under the missing name.
    EXPECT_FALSE(QFile::exists(CurrentDataFilePath));
    SelectKindTables(3);
    // The list covers both calls above, which together show exactly one box.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("エラー(TableOpen)")});
}

TEST_F(DataFileCheckTest, DeletingEveryRowAsksFirst) {
    useTemplate();
    kdb::Recordset rs;
    ui.answers = {vbNo};
    EXPECT_FALSE(OpenDataRecordset(rs, QStringLiteral("Information"), kdb::LockType::Pessimistic, DeleteRowsByKey));
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("本当に､全て削除しますか？"));
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("最終確認"));
    // Answering No makes the open fail and leaves the row; count reads it through a connection of
    // its own.
    EXPECT_EQ(count(QStringLiteral("Information")), 1);
}

}  // namespace
