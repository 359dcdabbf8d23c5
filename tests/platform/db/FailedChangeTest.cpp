// A change that the file refuses: its reason in the file system's terms, and the fresh open the
// connection asks for before the change is tried again.

#include "DbTestFile.h"
#include "OrdinaryUser.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <functional>

using namespace kdb;

namespace {

const QString Insert = QStringLiteral("INSERT INTO 観測 (名称, 備考) VALUES ('a', hex(randomblob(20000)))");

class FailedChangeTest : public DbTestFile {
protected:
    void SetUp() override {
        DbTestFile::SetUp();
        // The steps run as an ordinary user, whom the file and its folder belong to.
        ASSERT_TRUE(AsOrdinaryUser::HandOver(dir.path()) && AsOrdinaryUser::HandOver(path));
    }
    void TearDown() override { ApplyWriteBlock(nullptr, path, dir.path()); }

    qint64 rowCount() {
        Connection c;
        if (c.Open(path, TestPassword) != OpenResult::Ok) return -1;
        Statement s = c.Prepare(QStringLiteral("SELECT count(*) FROM 観測"));
        return s.isValid() && s.step() ? s.integer(0) : -1;
    }
};

}  // namespace

TEST_F(FailedChangeTest, AFailedChangeTellsWhyAndAsksForAFreshOpen) {
    const auto onFile = [this](const QString& sql) {
        Connection c;
        return c.Open(path, TestPassword) == OpenResult::Ok && c.Execute(sql);
    };
    const auto writable = [this] { return ApplyWriteBlock(nullptr, path, dir.path()); };
    struct Case {
        const char* name;
        std::function<bool()> block;             // the cause, set before the file is opened
        std::function<bool(Connection&)> limit;  // or set on the open connection, for as long as it is open
        std::function<bool()> unblock;
        FaultKind fault;
        int systemError;
    };
    const Case cases[] = {
        {"a trigger refuses",
         [&] {
             return onFile(
                 QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 観測 BEGIN SELECT RAISE(ABORT, 'x'); END"));
         },
         nullptr, [&] { return onFile(QStringLiteral("DROP TRIGGER refuse")); }, FaultKind::Refused, 0},
        // The engine answers as it does when the disk is full.
        {"no room is left", nullptr,
         [](Connection& c) { return c.Execute(QStringLiteral("PRAGMA max_page_count = 3")); }, [] { return true; },
         FaultKind::DiskFull, ENOSPC},
        // The file at the path may be written; the one the connection opened is gone.
        {"replaced by a writable copy while open", nullptr,
         [&](Connection&) {
             const QString copy = dir.filePath(QStringLiteral("copy"));
             return QFile::copy(path, copy) && ::rename(QFile::encodeName(copy).constData(),
                                                        QFile::encodeName(path).constData()) == 0;
         },
         [] { return true; }, FaultKind::Replaced, 0},
        {WriteBlocks[0].name, [&] { return ApplyWriteBlock(&WriteBlocks[0], path, dir.path()); }, nullptr, writable,
         FaultKind::FileNotWritable, EACCES},
        {WriteBlocks[1].name, [&] { return ApplyWriteBlock(&WriteBlocks[1], path, dir.path()); }, nullptr, writable,
         FaultKind::FolderNotWritable, EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 before = rowCount();
        if (c.block) {
            ASSERT_TRUE(c.block());
        }
        Connection connection;
        {
            AsOrdinaryUser user;
            ASSERT_TRUE(user.ok());
            ASSERT_EQ(connection.Open(path, TestPassword), OpenResult::Ok);
            if (c.limit) {
                ASSERT_TRUE(c.limit(connection));
            }
            ASSERT_TRUE(connection.BeginTrans());
            EXPECT_FALSE(connection.ShouldReopen());
            EXPECT_FALSE(connection.Execute(Insert));
            // Asked for once no transaction is open (the engine ends some at once), never inside one.
            EXPECT_EQ(connection.ShouldReopen(), !connection.InTransaction());
            connection.RollbackTrans();
            EXPECT_TRUE(connection.ShouldReopen());
            const FileFault& fault = connection.LastFault();
            EXPECT_EQ(fault.kind, c.fault);
            EXPECT_EQ(fault.systemError, c.systemError);
            EXPECT_EQ(fault.path, path);
        }
        ASSERT_TRUE(c.unblock());
        EXPECT_EQ(rowCount(), before);

        AsOrdinaryUser user;
        ASSERT_EQ(connection.Open(path, TestPassword), OpenResult::Ok);
        EXPECT_FALSE(connection.ShouldReopen());
        EXPECT_TRUE(connection.BeginTrans() && connection.Execute(Insert) && connection.CommitTrans())
            << connection.LastError().toStdString();
        EXPECT_EQ(connection.LastFault().kind, FaultKind::None);
        connection.Close();
        EXPECT_EQ(rowCount(), before + 1);
    }
}

TEST_F(FailedChangeTest, AFileOpenedReadOnlyIsOpenedAfreshOnceItMayBeWritten) {
    AsOrdinaryUser user;
    ASSERT_TRUE(user.ok());
    ASSERT_TRUE(ApplyWriteBlock(&WriteBlocks[0], path, dir.path()));
    Connection connection;
    ASSERT_EQ(connection.Open(path, TestPassword), OpenResult::Ok);
    EXPECT_FALSE(connection.ShouldReopen());
    ASSERT_TRUE(ApplyWriteBlock(nullptr, path, dir.path()));
    EXPECT_TRUE(connection.ShouldReopen()) << "the engine keeps a file it opened read-only so";
}
