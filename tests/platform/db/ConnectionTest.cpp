/*
 * Exercises opening, transactions, a Jet-style delete and export against the keyed file that the
 * fixture makes for each test. A test opens its own Connection on the fixture's path, and the
 * inner blocks end a connection where the next step needs the file closed. Return values are
 * checked together with what is left behind: the last fault, the rows a later query finds and the
 * files that exist in the temporary folder.
 */
#include "DbTestFile.h"
#include "Export.h"
#include "LongFolders.h"
#include "Recordset.h"

#include <QFile>

using namespace kdb;

TEST_F(DbTestFile, OpenReportsEachFailureAtOpen) {
    // Holds a full 4096 bytes, so it is refused for what it contains and not for being empty or
    // short.
    QFile text(dir.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    const QString missing = dir.filePath(QStringLiteral("missing.DKR"));
    // Lives until the test body ends, also when a failed ASSERT returns early, and so ends before
    // the fixture's dir does.
    const LongFolders::Removal removal(dir.path());
    // Beyond the engine's 512 bytes, and beyond the 4096 bytes the system takes as one path.
    const QString longFolder = LongFolders::Make(dir.path(), 600);
    const QString tooLongFolder = LongFolders::Make(dir.path(), 4200);
    // Make answers a failure with an empty string; without this stop the cases would name a file
    // directly under the root.
    ASSERT_FALSE(longFolder.isEmpty() || tooLongFolder.isEmpty());
    ASSERT_TRUE(LongFolders::CopyInto(path, longFolder, QStringLiteral("現場.DKR")));
    ASSERT_TRUE(LongFolders::CopyInto(path, tooLongFolder, QStringLiteral("現場.DKR")));

    // A wrong password, a missing one and a file that is no database share one outcome,
    // NotADatabase with Damaged: an open cannot tell them apart. A folder given as the path counts
    // as Missing.
    struct Case { QString path; QString password; OpenResult expected; FaultKind fault; };
    const Case cases[] = {
        {path, TestPassword, OpenResult::Ok, FaultKind::None},
        {longFolder + QStringLiteral("/現場.DKR"), TestPassword, OpenResult::Ok, FaultKind::None},
        {path, QStringLiteral("wrong"), OpenResult::NotADatabase, FaultKind::Damaged},
        {path, QString(), OpenResult::NotADatabase, FaultKind::Damaged},
        {text.fileName(), TestPassword, OpenResult::NotADatabase, FaultKind::Damaged},
        {missing, TestPassword, OpenResult::Missing, FaultKind::Missing},
        {dir.path(), TestPassword, OpenResult::Missing, FaultKind::Missing},
        {tooLongFolder + QStringLiteral("/現場.DKR"), TestPassword, OpenResult::Failed, FaultKind::PathTooLong},
    };
    for (const Case& c : cases) {
        // The end of the path is enough to tell the cases apart; the longest path runs to over
        // 4200 bytes.
        SCOPED_TRACE(c.path.right(40).toStdString());
        Connection connection;
        EXPECT_EQ(connection.Open(c.path, c.password), c.expected);
        EXPECT_EQ(connection.IsOpen(), c.expected == OpenResult::Ok);
        EXPECT_EQ(connection.LastFault().kind, c.fault);
        // A fault carries the path just as the caller passed it, and a successful open leaves it
        // empty.
        EXPECT_EQ(connection.LastFault().path, c.fault == FaultKind::None ? QString() : c.path);
        EXPECT_FALSE(connection.LastError().contains(TestPassword));
    }
    EXPECT_FALSE(QFile::exists(missing)) << "opening must never create a file";
}

TEST_F(DbTestFile, OpenFilesAreTrackedByPath) {
    EXPECT_FALSE(Connection::IsFileOpen(path));
    {
        Connection a;
        ASSERT_EQ(a.Open(path, TestPassword), OpenResult::Ok);
        // The same file spelled with an extra "/./", so the lookup has to compare normalised paths
        // and not the text given to Open.
        EXPECT_TRUE(Connection::IsFileOpen(dir.path() + QStringLiteral("/./Test.DKR")));
    }
    EXPECT_FALSE(Connection::IsFileOpen(path));
}

TEST_F(DbTestFile, RollbackDiscardsAndCommitKeeps) {
    Connection c;
    ASSERT_EQ(c.Open(path, TestPassword), OpenResult::Ok);
    const QString insert = QStringLiteral("INSERT INTO 観測 (名称) VALUES (?1)");
    ASSERT_TRUE(c.BeginTrans());
    // The refused call must leave the first transaction open, as the insert and rollback below
    // belong to it.
    EXPECT_FALSE(c.BeginTrans()) << "one level only";
    ASSERT_TRUE(c.Execute(insert, {QStringLiteral("a")}));
    ASSERT_TRUE(c.RollbackTrans());
    ASSERT_TRUE(c.BeginTrans());
    ASSERT_TRUE(c.Execute(insert, {QStringLiteral("b")}));
    ASSERT_TRUE(c.CommitTrans());
    EXPECT_FALSE(c.CommitTrans());

    // Joins the names of all rows into one text, so a row that survived the rollback would show as
    // "a,b".
    Statement count = c.Prepare(QStringLiteral("SELECT group_concat(名称) FROM 観測"));
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.text(0), QStringLiteral("b"));
}

TEST_F(DbTestFile, JetDeleteRunsWithBoundKeyAndLeavesRecordsetClosed) {
    Connection c;
    ASSERT_EQ(c.Open(path, TestPassword), OpenResult::Ok);
    // The keys are 0, 1, 0: the delete below takes two rows and leaves one.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(c.Execute(QStringLiteral("INSERT INTO 観測 (ViewNo) VALUES (?1)"), {qint64(i % 2)}));
    Recordset rs;
    // False here does not mean failure: a delete yields no rows to open. The empty error text
    // below tells the two apart. SQLite has no "DELETE *", so the statement cannot reach it in
    // this form.
    EXPECT_FALSE(rs.Open(c, QStringLiteral("DELETE * FROM 観測 Where ViewNo = ?1"), LockType::Pessimistic, {qint64(0)}));
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_TRUE(rs.LastError().isEmpty()) << rs.LastError().toStdString();
    ASSERT_TRUE(rs.Open(c, QStringLiteral("SELECT * FROM 観測"), LockType::ReadOnly));
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_F(DbTestFile, ExportWritesAKeyedCopyOrNothing) {
    {
        Connection c;
        ASSERT_EQ(c.Open(path, TestPassword), OpenResult::Ok);
        // Uses up key 1 and leaves the table empty. The counter then stands at 1 with no row to
        // show for it, so the first row added to the copy gets 2; a counter lost in the export
        // would give 1 again.
        ASSERT_TRUE(c.Execute(QStringLiteral("INSERT INTO 観測 (名称) VALUES ('x')")));
        ASSERT_TRUE(c.Execute(QStringLiteral("DELETE FROM 観測")));
    }
    const QString copy = dir.filePath(QStringLiteral("copy.tmp"));
    QString error;
    // A refused export must leave nothing at the target, because the good export below uses the
    // same name and an existing file makes it fail.
    EXPECT_EQ(ExportDatabase(path, QStringLiteral("wrong"), copy, &error), ExportResult::WrongPassword);
    EXPECT_EQ(error, QStringLiteral("パスワードが正しくありません。"));
    EXPECT_FALSE(QFile::exists(copy));
    ASSERT_EQ(ExportDatabase(path, TestPassword, copy), ExportResult::Ok);

    // The copy keeps the AutoNumber counter: a deleted key is not handed out again.
    Connection c;
    ASSERT_EQ(c.Open(copy, TestPassword), OpenResult::Ok);
    Recordset rs;
    ASSERT_TRUE(rs.Open(c, QStringLiteral("SELECT * FROM 観測"), LockType::Pessimistic));
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(std::get<qint64>(rs.Value(rs.RowKeyField())), 2);
    EXPECT_EQ(ExportDatabase(path, TestPassword, copy), ExportResult::Failed) << "never overwrites";
}
