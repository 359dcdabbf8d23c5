// Files at paths longer than the engine takes: the journal beside the file, a crash rolled back
// by the next open, and a compacting copy beside them.

#include "DbTestFile.h"
#include "Export.h"
#include "LongFolders.h"
#include "Recordset.h"
#include "ResolvingEngine.h"

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

using namespace kdb;

namespace {

class LongPathTest : public DbTestFile {
protected:
    void SetUp() override {
        DbTestFile::SetUp();
        folder = LongFolders::Make(dir.path(), 600);
        ASSERT_FALSE(folder.isEmpty());
        file = folder + QStringLiteral("/現場データ.DKR");
        ASSERT_TRUE(QFile::copy(path, file));
        ASSERT_GT(QFile::encodeName(file).size(), 512);
    }

    QStringList entries() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    static qint64 rowCount(Connection& c) {
        Statement s = c.Prepare(QStringLiteral("SELECT count(*) FROM 観測"));
        return s.isValid() && s.step() ? s.integer(0) : -1;
    }

    LongFolders::Removal removal{dir.path()};
    QString folder;
    QString file;
};

const QString Insert = QStringLiteral("INSERT INTO 観測 (名称, 備考) VALUES ('a', hex(randomblob(3000)))");

}  // namespace

TEST_F(LongPathTest, TheJournalLiesBesideTheFile) {
    Connection c;
    ASSERT_EQ(c.Open(file, TestPassword), OpenResult::Ok) << c.LastError().toStdString();
    EXPECT_EQ(c.Path(), file);
    ASSERT_TRUE(c.BeginTrans());
    ASSERT_TRUE(c.Execute(Insert)) << c.LastError().toStdString();
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("現場データ.DKR"), QStringLiteral("現場データ.DKR-journal")}));
    ASSERT_TRUE(c.CommitTrans());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("現場データ.DKR")});
    c.Close();

    Connection again;
    ASSERT_EQ(again.Open(file, TestPassword), OpenResult::Ok);
    EXPECT_EQ(rowCount(again), 1);
}

TEST_F(LongPathTest, AChangeCutShortByACrashIsRolledBackByTheNextOpen) {
    {
        Connection c;
        ASSERT_EQ(c.Open(file, TestPassword), OpenResult::Ok);
        ASSERT_TRUE(c.Execute(Insert));
    }
    // A child process changes many pages, more than its cache holds, and ends without a commit.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Connection c;
        const bool changed = c.Open(file, TestPassword) == OpenResult::Ok &&
                             c.Execute(QStringLiteral("PRAGMA cache_size = 2")) && c.BeginTrans() &&
                             c.Execute(QStringLiteral("UPDATE 観測 SET 名称 = 'b'")) &&
                             c.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                      "WHERE i < 40) INSERT INTO 観測 (名称, 備考) "
                                                      "SELECT 'c', hex(randomblob(3000)) FROM n"));
        ::_exit(changed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("現場データ.DKR"), QStringLiteral("現場データ.DKR-journal")}));

    Connection c;
    ASSERT_EQ(c.Open(file, TestPassword), OpenResult::Ok);
    Statement names = c.Prepare(QStringLiteral("SELECT group_concat(名称) FROM 観測"));
    ASSERT_TRUE(names.isValid() && names.step());
    EXPECT_EQ(names.text(0), QStringLiteral("a"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("現場データ.DKR")});
}

TEST_F(LongPathTest, ACompactingCopyIsMadeBesideTheFile) {
    const QString copy = folder + QStringLiteral("/現場データTmp.tmp");
    QString error;
    ASSERT_EQ(ExportDatabase(file, TestPassword, copy, &error), ExportResult::Ok) << error.toStdString();
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("現場データ.DKR"), QStringLiteral("現場データTmp.tmp")}));
    Connection c;
    ASSERT_EQ(c.Open(copy, TestPassword), OpenResult::Ok);
    EXPECT_EQ(rowCount(c), 0);
    EXPECT_TRUE(c.Execute(Insert));
}

// An engine that resolves the folder's short name back to the whole path cannot open the file:
// the path is too long for it, whatever the engine answers besides.
TEST_F(LongPathTest, AnEngineThatResolvesTheFolderBackFindsThePathTooLong) {
    ResolvingEngine newer;
    ASSERT_TRUE(newer.ok());
    Connection c;
    EXPECT_EQ(c.Open(file, TestPassword), OpenResult::Failed);
    EXPECT_EQ(c.LastFault().kind, FaultKind::PathTooLong);
    EXPECT_EQ(c.LastFault().path, file);
    // A path within the engine's limit opens as before.
    EXPECT_EQ(c.Open(path, TestPassword), OpenResult::Ok) << c.LastError().toStdString();
}
