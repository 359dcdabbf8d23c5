/*
 * Runs the compaction of data files on small databases in a temporary folder and then looks at
 * what is left there. A test makes a file with one known row, compacts it, and checks three
 * things: the answer, the row read back through a new connection, and the list of files in the
 * folder. The last test covers only how the temporary and backup paths are built.
 */
#include "DataBase04.h"
#include "DatabaseFixture.h"
#include "Export.h"
#include "Recordset.h"

#include <QDir>

namespace {

class CompactionTest : public DatabaseFixture {
protected:
    QString makeFile(const QString& name, const QString& password = DefaultDatabasePwd) {
        const QString path = createFile(name, {{QStringLiteral("T"), {{QStringLiteral("V"), kdb::ColumnType::Long}}}},
                                        password);
        // Local to this method, so it is gone before a test compacts the file; a connection still
        // held makes the compaction fail, as the test of failures shows.
        kdb::Connection c;
        EXPECT_EQ(c.Open(path, password), kdb::OpenResult::Ok);
        EXPECT_TRUE(c.Execute(QStringLiteral("INSERT INTO T VALUES (42)")));
        return path;
    }
    static void touch(const QString& path, const QDate& day) {
        QFile f(path);
        // setFileTime needs an open file, and ReadWrite opens it without emptying it.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(day, QTime(12, 0)), QFileDevice::FileModificationTime));
    }
    static bool holdsItsRow(const QString& path, const QString& password) {
        kdb::Connection c;
        if (c.Open(path, password) != kdb::OpenResult::Ok) return false;
        kdb::Recordset rs;
        return rs.Open(c, QStringLiteral("SELECT * FROM T"), kdb::LockType::ReadOnly) && rs.RecordCount() == 1 &&
               rs.Value(0) == kdb::Cell(qint64(42));
    }
    // Hidden files are included because the backup's name starts with a dot; sorting makes the
    // lists comparable whatever order the folder gives.
    QStringList files() const {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }
};

}  // namespace

// Only the day of the month counts, not the age: a file changed on 5 March is left alone on 5
// April, a month later, but compacted on 6 March, one day later.
TEST_F(CompactionTest, OnlyAFileLastChangedOnAnotherDayOfTheMonthIsCompacted) {
    const QString path = makeFile(QStringLiteral("Survey.DKR"));
    struct Case { QDate today; bool compacted; };
    const Case cases[] = {
        {QDate(2009, 4, 5), false},
        {QDate(2009, 3, 6), true},
        {QDate(2009, 4, 6), true},
    };
    for (const Case& c : cases) {
        // Set anew in each round, so that a compaction in the round before cannot change the
        // starting date.
        touch(path, QDate(2009, 3, 5));
        EXPECT_EQ(CompactIfStale(path, DefaultDatabasePwd, c.today), c.compacted) << c.today.toString().toStdString();
    }
    EXPECT_TRUE(holdsItsRow(path, DefaultDatabasePwd));
    EXPECT_TRUE(holdsItsRow(dir.filePath(QStringLiteral(".SurveyBak.bac")), DefaultDatabasePwd));
    EXPECT_EQ(files(), (QStringList{QStringLiteral(".SurveyBak.bac"), QStringLiteral("Survey.DKR")}))
        << "the second compaction replaced the backup; no temporary file is left";
}

TEST_F(CompactionTest, ARefusedPasswordIsRetriedOnceWithTheSecondPassword) {
    const QString path = makeFile(QStringLiteral("Old.DKR"), DefaultCompactRetryPwd);
    EXPECT_TRUE(CompactDataFile(path, DefaultDatabasePwd));
    EXPECT_TRUE(holdsItsRow(path, DefaultCompactRetryPwd)) << "the copy keeps the file's own password";
}

TEST_F(CompactionTest, AFailedCompactionLeavesTheFileInPlace) {
    const QString locked = makeFile(QStringLiteral("Other.DKR"), QStringLiteral("neither"));
    const QString open = makeFile(QStringLiteral("Open.DKR"));
    // Made in the same way as the files that do compact, so its name alone is the reason for the
    // refusal.
    const QString shortName = makeFile(QStringLiteral("a.db"));
    QFile notADatabase(dir.filePath(QStringLiteral("Notes.DKR")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(2048, 'n'));
    notADatabase.close();
    // A temporary file left by an earlier run is removed, never taken for a copy.
    QFile stale(dir.filePath(QStringLiteral("OtherTmp.tmp")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    // Stays in scope to the end of the test and so keeps Open.DKR in use during the whole loop.
    kdb::Connection holder;
    ASSERT_EQ(holder.Open(open, DefaultDatabasePwd), kdb::OpenResult::Ok);
    const QStringList before = files();
    for (const QString& path : {locked, open, shortName, notADatabase.fileName(), dir.filePath(QStringLiteral("Gone.DKR"))}) {
        const QByteArray hash = fileHash(path);
        EXPECT_FALSE(CompactDataFile(path, DefaultDatabasePwd)) << path.toStdString();
        EXPECT_EQ(fileHash(path), hash);
    }
    // The earlier list still has the stale temporary file. With that taken out the lists must
    // agree, so no failed run leaves a temporary file or a backup.
    QStringList expected = before;
    expected.removeAll(QStringLiteral("OtherTmp.tmp"));
    EXPECT_EQ(files(), expected);
    EXPECT_TRUE(holdsItsRow(locked, QStringLiteral("neither")));
}

TEST(CompactionNames, BaseNameIsThePathWithoutItsExtension) {
    EXPECT_EQ(CompactionTempPath(QStringLiteral(" /p/MasterKR.MKR ")), QStringLiteral("/p/MasterKRTmp.tmp"));
    EXPECT_EQ(CompactionBackupPath(QStringLiteral("/p/MasterKR.MKR")), QStringLiteral("/p/.MasterKRBak.bac"));
    // With nothing before the extension there is no base name, and the answer is an empty path.
    EXPECT_EQ(CompactionBackupPath(QStringLiteral("/p/.DKR")), QString());
}
