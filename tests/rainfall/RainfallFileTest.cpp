/*
 * Runs the saving, loading, listing, deleting and checking of rainfall stations against real
 * database files, copied from templates into a temporary folder. The fixture sets the global
 * RainfallFilePath, and the tested functions work on the file it names. CloseAllDatabases has to
 * come before a test hashes or damages that file, opens it by its own connection or moves the path
 * elsewhere. Messages and answers go through the recording ui. Where a call must fail without
 * effect, the tests compare the file's hash and often the station in memory with their state
 * before it. The SQL texts and the choice of a new key are tested on plain values, without a file.
 */
#include "DamagedPage.h"
#include "DataBase02.h"
#include "DataBase04.h"
#include "DataBaseAccessRainfall.h"
#include "DatabasePasswords.h"
#include "DateSerial.h"
#include "Initialize02.h"
#include "LongFolders.h"
#include "OrdinaryUser.h"
#include "ProgramSettings.h"
#include "RecordingUi.h"
#include "ValueMarkers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Runtime::DateSerial;

namespace {

const QString BrokenMessage = QStringLiteral("雨量データファイルが壊れています。");

TEST(RainfallRecordsetSql, BuildsTheStatementOfEachQueryKind) {
    // The texts are compared exactly, including the space after ASC. Only the kinds for one
    // station put the key into the text, and kind 7 gets the same plain select as AllRainfallRows.
    const std::pair<int, const char*> cases[] = {
        {AllRainfallRows, "SELECT * FROM 雨量Head"},
        {RainfallRowsOfStation, "SELECT * FROM 雨量Head Where 観測ID=40000"},
        {StationsByKey, "SELECT * FROM 雨量Head ORDER BY 観測ID ASC "},
        {RainfallRowsByDate, "SELECT * FROM 雨量Head Where 観測ID=40000 ORDER BY 観測日時 ASC "},
        {DeleteRowsOfStation, "DELETE * FROM 雨量Head Where 観測ID=40000"},
        {7, "SELECT * FROM 雨量Head"},
    };
    for (const auto& [kind, expected] : cases)
        EXPECT_EQ(RainfallRecordsetSql(QStringLiteral("雨量Head"), kind, 40000), QString::fromUtf8(expected)) << kind;
}

// The row carries no station key; the save puts it in, as the loaded rows show.
RainfallRow row(double date, double rainfall, const QString& remark = QString()) {
    RainfallRow r;
    r.観測日時 = date;
    r.雨量 = rainfall;
    r.備考 = remark;
    return r;
}

class RainfallFileTest : public ::testing::Test {
protected:
    // The horizon is set to a fixed day so that the date checks do not depend on the day the tests
    // run.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        InitDataHorizon(DateSerial(2009, 6, 1));
        path = useCopy(QStringLiteral("RainfallData.DB0"));
    }
    // The path, the horizon and the key limit outlive the fixture, so they are set back here; a
    // limit of 2 left behind would make later saves fail. The databases are closed while the
    // temporary folder still exists, as the members are destroyed only after TearDown.
    void TearDown() override {
        CloseAllDatabases();
        RainfallFilePath.clear();
        InitDataHorizon();
        SetRainfallStationKeyLimit(0);
    }
    // QFile::copy does not overwrite, so a second copy of the same template needs the first one
    // removed. It also carries over the template's permissions, and a read-only template would
    // give a file no save could change; hence setPermissions.
    QString useCopy(const QString& templateName) {
        const QString target = dir.filePath(templateName + QStringLiteral(".AME"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(KES_TEMPLATE_FOLDER "/") + templateName, target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        CloseAllDatabases();
        RainfallFilePath = target;
        return target;
    }
    // False means either that the file did not open or that the statement failed.
    bool execute(const QString& sql) {
        CloseAllDatabases();
        kdb::Connection c;
        return c.Open(RainfallFilePath, DefaultDatabasePwd) == kdb::OpenResult::Ok && c.Execute(sql);
    }
    // The answer -1 marks a file or query that failed, so that it is not mistaken for an empty
    // table, which gives 0.
    qint64 count(const QString& table) {
        CloseAllDatabases();
        kdb::Connection c;
        if (c.Open(RainfallFilePath, DefaultDatabasePwd) != kdb::OpenResult::Ok) return -1;
        kdb::Statement s = c.Prepare(QStringLiteral("SELECT count(*) FROM ") + kdb::QuoteIdentifier(table));
        return s.isValid() && s.step() ? s.integer(0) : -1;
    }
    QByteArray fileHash() {
        CloseAllDatabases();
        QFile f(RainfallFilePath);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }
    // A new station with the given rows, saved; answers its key.
    int32_t saveNew(RainfallStation& station) {
        // Key 0 asks for a new station. LoadSaveRainfallStation answers false for a save even when
        // it worked, so success shows only in the key it writes to number.
        int32_t number = 0;
        EXPECT_FALSE(LoadSaveRainfallStation(SaveStationOp, number, station));
        return number;
    }
    // Append fills the list from index 1, and index 0 is a spare entry; UpperBound is therefore
    // the number of rows, 0 when none are given.
    static RainfallStation station(const QString& place, std::initializer_list<RainfallRow> rows) {
        RainfallStation s;
        InitRainfallStation(s);
        s.Head.観測場所名 = place;
        s.Head.水系 = QStringLiteral("信濃川");
        for (const auto& r : rows) s.Rows.Append(r);
        return s;
    }

    QTemporaryDir dir;
    QString path;
    RecordingUi ui;
};

TEST_F(RainfallFileTest, SaveKeepsOnlyRowsWithADateInRangeAndRainfall) {
    // Three of the seven rows qualify: 12.5 on 1 May, and 1.5 and 2.0 on 30 April. Rainfall of 0
    // or MissingValue, a day in 1994 and a missing date each keep a row out of the file.
    RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5, QStringLiteral("雷雨")),
                                                       row(DateSerial(2008, 5, 2), 0),
                                                       row(DateSerial(2008, 5, 3), MissingValue),
                                                       row(DateSerial(1994, 12, 31), 3.0),
                                                       row(MissingValue, 4.0),
                                                       row(DateSerial(2008, 4, 30), 1.5),
                                                       row(DateSerial(2008, 4, 30), 2.0)});
    const int32_t number = saveNew(s);
    EXPECT_GT(number, 0);
    EXPECT_EQ(s.Head.観測ID, number);
    EXPECT_EQ(s.Rows.UpperBound(), 7);  // rows not stored stay in the list
    EXPECT_EQ(count(QStringLiteral("雨量Data")), 3);

    RainfallStation loaded;
    int32_t key = number;
    EXPECT_TRUE(LoadSaveRainfallStation(LoadStationOp, key, loaded));
    EXPECT_EQ(key, number);
    // The save wrote the new key into the head in memory too, so the two heads are equal without
    // any adjustment.
    EXPECT_EQ(loaded.Head, s.Head);
    ASSERT_EQ(loaded.Rows.UpperBound(), 3);
    EXPECT_EQ(loaded.Rows[1].観測日時, DateSerial(2008, 4, 30));  // by date; both rows of the day kept
    EXPECT_EQ(loaded.Rows[2].観測日時, DateSerial(2008, 4, 30));
    // The row given first comes back third, because loading sorts by date, and it now carries the
    // station's key.
    EXPECT_EQ(loaded.Rows[3], (RainfallRow{number, DateSerial(2008, 5, 1), 12.5, QStringLiteral("雷雨")}));
    EXPECT_EQ(loaded.Rows[0], RainfallRow{});
}

TEST_F(RainfallFileTest, SavingWithoutQualifyingRowsEmptiesTheStation) {
    RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5)});
    int32_t number = saveNew(s);
    // With its only row at 0 nothing qualifies any more. A save replaces the station's stored rows
    // instead of adding to them, so the old 12.5 must go while the head stays.
    s.Rows[1].雨量 = 0;
    LoadSaveRainfallStation(SaveStationOp, number, s);
    EXPECT_EQ(count(QStringLiteral("雨量Head")), 1);
    RainfallStation loaded;
    EXPECT_TRUE(LoadSaveRainfallStation(LoadStationOp, number, loaded));
    EXPECT_EQ(loaded.Rows.UpperBound(), 0);
    // MissingValue is found with a plain comparison, so it is an ordinary number and not a NaN,
    // which would never equal itself.
    EXPECT_EQ(loaded.Rows[0].観測日時, MissingValue);
    EXPECT_EQ(loaded.Rows[0].雨量, MissingValue);
}

TEST_F(RainfallFileTest, LoadingAMissingStationGivesTheDefaults) {
    RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5)});
    // Key 9 is not in the file. The station in hand is replaced by the defaults and the key
    // becomes 0, so a save that followed would make a new station. A load that fails to read,
    // tested further down, changes neither.
    int32_t number = 9;
    EXPECT_FALSE(LoadSaveRainfallStation(LoadStationOp, number, s));
    EXPECT_EQ(number, 0);
    EXPECT_EQ(s.Head, RainfallHead{});
    EXPECT_EQ(s.Rows.UpperBound(), 0);
}

TEST_F(RainfallFileTest, StationKeysAreNotCutTo16Bits) {
    // 40000 is above 32767, the largest signed 16-bit number; cut to 16 bits it would become
    // -25536. The rows are put in by SQL because a save through the program would hand out key 1
    // in an empty file.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO 雨量Head (観測ID, 観測場所名) VALUES (40000, '上流')")));
    // 39600 is the day number of 2008/06/01, counted from 1899/12/30, so the row lies within the
    // accepted dates and is kept by the save below.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO 雨量Data (観測ID, 観測日時, 雨量) VALUES (40000, 39600, 8)")));
    RainfallStation s;
    int32_t number = 40000;
    EXPECT_TRUE(LoadSaveRainfallStation(LoadStationOp, number, s));
    EXPECT_EQ(number, 40000);
    EXPECT_EQ(s.Rows.UpperBound(), 1);
    LoadSaveRainfallStation(SaveStationOp, number, s);
    EXPECT_EQ(number, 40000);
    // One head after the save means that the station was replaced under its own key and not stored
    // a second time.
    EXPECT_EQ(count(QStringLiteral("雨量Head")), 1);
}

TEST_F(RainfallFileTest, DeleteAsksAndRemovesTheStationWithItsDays) {
    RainfallStation kept = station(QStringLiteral("清水"), {row(DateSerial(2008, 5, 1), 1)});
    const int32_t keptNumber = saveNew(kept);
    RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5), row(DateSerial(2008, 5, 2), 3)});
    int32_t number = saveNew(s);
    const QByteArray before = fileHash();

    ui.answers = {vbNo};
    // The call writes -1 into its key when the user says no, so a copy is passed and number stays
    // usable for the second attempt.
    int32_t asked = number;
    LoadSaveRainfallStation(DeleteStationOp, asked, s);
    EXPECT_EQ(asked, -1);
    EXPECT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("最終確認"));
    EXPECT_EQ(fileHash(), before);

    ui.answers = {vbYes};
    LoadSaveRainfallStation(DeleteStationOp, number, s);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(count(QStringLiteral("雨量Head")), 1);
    // Three days were stored, two of them of the deleted station, so the one left belongs to the
    // station that was kept.
    EXPECT_EQ(count(QStringLiteral("雨量Data")), 1);
    EntryList<RainfallHead> stations;
    ASSERT_EQ(ListRainfallStations(stations, 0), 1);
    EXPECT_EQ(stations[1].観測ID, keptNumber);
}

TEST_F(RainfallFileTest, ALoadThatCannotReadEveryDayFailsAndChangesNothing) {
    RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5), row(DateSerial(2008, 5, 2), 3)});
    const int32_t number = saveNew(s);
    CloseAllDatabases();
    // Only the table of days is damaged. The head can still be read, so a load that filled the
    // station as it went would leave it half replaced.
    ASSERT_TRUE(DamageFirstPageOf(path, DefaultDatabasePwd, QStringLiteral("雨量Data")));
    const QByteArray before = fileHash();
    ui.boxes.clear();

    RainfallStation inMemory = station(QStringLiteral("開いていた観測所"), {row(DateSerial(2008, 6, 1), 1)});
    inMemory.Head.観測ID = number + 1;  // the station loaded before: its key must not answer for the asked one
    const RainfallStation kept = inMemory;
    int32_t asked = number;
    EXPECT_FALSE(LoadSaveRainfallStation(LoadStationOp, asked, inMemory));
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("雨量データを読み込めませんでした。\n") + path +
                                    QStringLiteral("\nファイルが壊れています。"));
    EXPECT_EQ(ui.boxes[0].style, vbCritical);
    EXPECT_EQ(ui.boxes[0].title, ApplicationTitle);
    EXPECT_EQ(inMemory, kept);
    // The key stays as asked, unlike for a station that is not there, where it becomes 0; the
    // caller can thus tell the two apart.
    EXPECT_EQ(asked, number);
    EXPECT_EQ(fileHash(), before);
}

TEST_F(RainfallFileTest, AStationListThatCannotBeReadIsToldNotEmpty) {
    RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5)});
    saveNew(s);
    CloseAllDatabases();
    ASSERT_TRUE(DamageFirstPageOf(path, DefaultDatabasePwd, QStringLiteral("雨量Head")));
    const QByteArray before = fileHash();
    ui.boxes.clear();

    EntryList<RainfallHead> stations;
    // An empty optional means that the list could not be read; a file without stations, or no file
    // at all, gives 0.
    EXPECT_EQ(ReadRainfallStations(stations), std::nullopt);
    EXPECT_EQ(stations.UpperBound(), 0);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("雨量データを読み込めませんでした。\n") + path +
                                      QStringLiteral("\nファイルが壊れています。")});
    EXPECT_EQ(fileHash(), before);

    // Without a file the list is empty, and nothing is told.
    CloseAllDatabases();
    RainfallFilePath.clear();
    ui.boxes.clear();
    EXPECT_EQ(ReadRainfallStations(stations), 0);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST(NewRainfallStationKey, OneAboveTheLargestWhileItFitsElseTheSmallestFree) {
    constexpr int64_t Limit = INT32_MAX;
    // The keys are 64-bit so that a row can hold INT32_MAX + 1, one beyond what a station key can
    // store. While lastGiven is below lastKey the answer is lastGiven + 1, so 40000 gives 40001
    // although 3 is free. From the limit on, the smallest unused key is taken: 1, 2, 3, 5, 9 gives
    // 4. A lastKey of 4 makes a full range short enough to write down. The used keys stand in
    // ascending order in every row.
    const struct {
        const char* name;
        int64_t lastGiven;
        std::vector<int64_t> used;
        int64_t lastKey;
        std::optional<int32_t> expected;
    } cases[] = {
        {"an empty file", 0, {}, Limit, 1},
        {"a largest key of 40000", 40000, {1, 2, 40000}, Limit, 40001},
        {"a key one below the limit", Limit - 1, {1, Limit - 1}, Limit, INT32_MAX},
        {"a key at the limit", Limit, {1, 2, Limit}, Limit, 3},
        {"keys that leave gaps", Limit, {1, 2, 3, 5, 9, Limit}, Limit, 4},
        {"only the limit taken", Limit, {Limit}, Limit, 1},
        {"a key handed out beyond the limit", Limit + 1, {1, Limit + 1}, Limit, 2},
        {"every key taken", 4, {1, 2, 3, 4}, 4, std::nullopt},
        {"the first key free", 4, {2, 3, 4}, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewRainfallStationKey(c.lastGiven, c.used, c.lastKey), c.expected);
    }
}

TEST_F(RainfallFileTest, ASaveThatFailsLeavesFileAndStationAsTheyWere) {
    RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5)});
    int32_t number = saveNew(s);
    // The trigger refuses rows of 雨量Data and leaves 雨量Head alone, so a save that did not undo its
    // change to the head would show in the hash. It is added after the first save, which it would
    // have refused as well.
    ASSERT_TRUE(execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 雨量Data BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QByteArray before = fileHash();
    s.Head.観測場所名 = QStringLiteral("赤谷第二");
    const RainfallStation edited = s;
    int32_t newNumber = -1;
    EXPECT_FALSE(LoadSaveRainfallStation(SaveStationOp, newNumber, s));
    EXPECT_EQ(newNumber, -1);
    EXPECT_EQ(s, edited);
    // 1811 is SQLite's extended code for a constraint raised by a trigger: 19 + 7 * 256.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("雨量データを保存できませんでした。\n") + path +
                                      QStringLiteral("\nデータベースが変更を受け付けませんでした。(エラー番号 1811)")});
    // The first attempt was for a new station, this one is for the stored one; both must leave the
    // file as it was.
    LoadSaveRainfallStation(SaveStationOp, number, s);
    EXPECT_EQ(fileHash(), before);
}

TEST_F(RainfallFileTest, ANewStationWithoutAFreeKeyIsRefusedAndNothingIsWritten) {
    RainfallStation a = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5)});
    RainfallStation b = station(QStringLiteral("清水"), {row(DateSerial(2008, 5, 2), 3)});
    saveNew(a);
    int32_t bNumber = saveNew(b);
    const QByteArray before = fileHash();
    ui.boxes.clear();

    // Keys 1 and 2 taken, and none beyond 2 allowed.
    SetRainfallStationKeyLimit(2);
    // The new station takes a key only once it is stored, so after the refusal the key is still -1
    // and the station still equals what was typed.
    RainfallStation added = station(QStringLiteral("湯沢"), {row(DateSerial(2010, 1, 1), 1.5)});
    const RainfallStation typed = added;
    int32_t number = -1;
    // SaveRainfallStation answers whether the save worked, unlike LoadSaveRainfallStation with
    // SaveStationOp.
    EXPECT_FALSE(SaveRainfallStation(number, added));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(added, typed);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("これ以上観測所を追加できません。"));
    EXPECT_EQ(ui.boxes[0].style, vbExclamation);
    EXPECT_EQ(fileHash(), before);

    // A station already stored needs no new key.
    b.Head.河川 = QStringLiteral("登川");
    EXPECT_TRUE(SaveRainfallStation(bNumber, b));
    EXPECT_EQ(bNumber, 2);
    EXPECT_EQ(ui.boxes.size(), 1);
}

TEST_F(RainfallFileTest, ListsStationsByKey) {
    EntryList<RainfallHead> stations;
    EXPECT_EQ(ListRainfallStations(stations, 0), 0);
    EXPECT_EQ(stations.UpperBound(), 0);
    // Stations without a single row are saved and listed too, since the list is made from the
    // heads.
    RainfallStation a = station(QStringLiteral("赤谷"), {}), b = station(QStringLiteral("清水"), {});
    saveNew(a);
    saveNew(b);
    ASSERT_EQ(ListRainfallStations(stations, 1), 2);
    EXPECT_EQ(stations[1], a.Head);
    EXPECT_EQ(stations[2], b.Head);
}

TEST_F(RainfallFileTest, CheckWidensTheDatesOfARainfallFile) {
    InformationRecord info;
    ASSERT_TRUE(ReadWriteRainfallInformation(ReadTransfer, info));
    // Of the two dates only the first changes: 1999/12/31 gives way to the 2003/01/01 passed in,
    // while 2005/03/01 stays because the 2004/06/30 passed in is not later.
    info.FirstUpdate = DateSerial(1999, 12, 31);
    info.LastUpdate = DateSerial(2005, 3, 1);
    ASSERT_TRUE(ReadWriteRainfallInformation(WriteTransfer, info));
    EXPECT_TRUE(CheckRainfallFile(DateSerial(2003, 1, 1), DateSerial(2004, 6, 30)));
    // Closing first makes sure that the dates read next come from the file.
    CloseAllDatabases();
    ASSERT_TRUE(ReadWriteRainfallInformation(ReadTransfer, info));
    EXPECT_EQ(info.FirstUpdate, DateSerial(2003, 1, 1));
    EXPECT_EQ(info.LastUpdate, DateSerial(2005, 3, 1));
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(RainfallFileTest, CheckRefusesFilesOfAnotherKindWithoutWriting) {
    // SetUp's copy has the name that the third source will need, and QFile::copy would refuse to
    // write over it.
    CloseAllDatabases();
    QFile::remove(path);
    for (const char* source : {"MeasureKR.DB0", "MasterKR.db0", "RainfallData.DB0"}) {
        SCOPED_TRACE(source);
        useCopy(QString::fromUtf8(source));
        // This source is of the right kind, so it is made unacceptable by emptying its Information
        // table.
        if (QByteArray(source) == "RainfallData.DB0") {
            ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Information")));
        }
        const QByteArray before = fileHash();
        ui.boxes.clear();
        EXPECT_FALSE(CheckRainfallFile(DateSerial(2003, 1, 1), DateSerial(2004, 6, 30)));
        EXPECT_EQ(ui.texts(), QStringList{BrokenMessage + u'\n' + RainfallFilePath});
        EXPECT_EQ(fileHash(), before);
        QFile::remove(RainfallFilePath);
    }
}

// The save's first line, then the file and the reason, and a save tried again through the same
// connection once the cause is gone.
TEST_F(RainfallFileTest, ASaveThatFailedSucceedsOnceTheFileMayBeWritten) {
    // Nothing is ever saved to path itself, so each turn starts from a copy without stations.
    for (const WriteBlock& block : WriteBlocks) {
        SCOPED_TRACE(block.name);
        CloseAllDatabases();
        // The pointer difference is the block's index, which gives each turn a file name of its
        // own.
        RainfallFilePath = dir.filePath(QStringLiteral("雨量%1.AME").arg(&block - WriteBlocks));
        ASSERT_TRUE(QFile::copy(path, RainfallFilePath));
        ASSERT_TRUE(AsOrdinaryUser::HandOver(dir.path()) && AsOrdinaryUser::HandOver(RainfallFilePath));
        ASSERT_TRUE(ApplyWriteBlock(&block, RainfallFilePath, dir.path()));
        RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5)});
        int32_t number = 0;
        ui.boxes.clear();
        {
            // The save runs as an ordinary user because file permissions do not hold back root.
            // The braces end that before the block is lifted, which needs the earlier rights.
            AsOrdinaryUser user;
            ASSERT_TRUE(user.ok());
            EXPECT_FALSE(SaveRainfallStation(number, s));
        }
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("雨量データを保存できませんでした。\n") + RainfallFilePath +
                                          u'\n' + QString::fromUtf8(block.reason)});
        EXPECT_EQ(number, 0);

        // A null block lifts the one set above. The databases are deliberately not closed here, so
        // the second save meets the connection that failed.
        ASSERT_TRUE(ApplyWriteBlock(nullptr, RainfallFilePath, dir.path()));
        {
            AsOrdinaryUser user;
            EXPECT_TRUE(SaveRainfallStation(number, s));
        }
        // Still one box: the second save had nothing to tell.
        EXPECT_EQ(ui.boxes.size(), 1);
        CloseAllDatabases();
        RainfallStation back;
        ASSERT_EQ(LoadRainfallStation(number, back), StationLoad::Loaded);
        EXPECT_EQ(back.Head.観測場所名, QStringLiteral("赤谷"));
        EXPECT_EQ(back.Rows.UpperBound(), 1);
    }
}

TEST_F(RainfallFileTest, AFileBeyondTheEnginesPathLimitIsCheckedSavedAndCompacted) {
    const LongFolders::Removal removal(dir.path());
    const QString folder = LongFolders::Make(dir.path(), 600);
    ASSERT_FALSE(folder.isEmpty());
    CloseAllDatabases();
    RainfallFilePath = folder + QStringLiteral("/雨量データ.AME");
    ASSERT_TRUE(QFile::copy(path, RainfallFilePath));
    ASSERT_TRUE(CheckRainfallFile(DateSerial(2003, 1, 1), DateSerial(2004, 6, 30)));
    RainfallStation s = station(QStringLiteral("赤谷"), {row(DateSerial(2008, 5, 1), 12.5)});
    const int32_t number = saveNew(s);
    CloseAllDatabases();
    EXPECT_TRUE(CompactDataFile(RainfallFilePath, DefaultDatabasePwd));
    // Compacting leaves a backup beside the file, named with a leading dot, so the long folder
    // must work for that path as well.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/.雨量データBak.bac")));
    RainfallStation back;
    ASSERT_EQ(LoadRainfallStation(number, back), StationLoad::Loaded);
    ASSERT_EQ(back.Rows.UpperBound(), 1);
    // The rows are equal in their key too, as the save wrote it into s.
    EXPECT_EQ(back.Rows[1], s.Rows[1]);

    // Beyond what the system takes as one path, no open can work: the message names the path.
    const QString tooLong = LongFolders::Make(dir.path(), 4200);
    ASSERT_TRUE(LongFolders::CopyInto(path, tooLong, QStringLiteral("雨量データ.AME")));
    CloseAllDatabases();
    RainfallFilePath = tooLong + QStringLiteral("/雨量データ.AME");
    EXPECT_FALSE(CheckRainfallFile(DateSerial(2003, 1, 1), DateSerial(2004, 6, 30)));
    // The single box also shows that the check, save and compacting in the first long folder told
    // nothing.
    ASSERT_EQ(ui.boxes.size(), 1);
    const QStringList lines = ui.boxes[0].text.split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("雨量データファイルが開けません。"));
    EXPECT_TRUE(LongFolders::NamesLongPath(lines[1], RainfallFilePath)) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("パスが長すぎます。"));
}

}  // namespace
