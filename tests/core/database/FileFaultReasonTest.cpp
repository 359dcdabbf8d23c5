// The reason a failure box gives for what the engine answered: its system error number first,
// the file system asked only where that number leaves the cause open.

#include "FileFaultText.h"
#include "SqlCipher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using kdb::EngineFailure;

TEST(FileFaultReasonTest, TheReasonForEachAnswerOfTheEngine) {
    QTemporaryDir dir;
    const QString there = dir.filePath(QStringLiteral("現場A.DKR"));  // a file this process may read and write
    QFile file(there);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString gone = dir.filePath(QStringLiteral("無い.DKR"));
    const struct {
        const char* name;
        int engineCode;
        int systemError;
        const QString& path;
        bool throughFolder;
        const char* engineMessage;
        const char* reason;
    } cases[] = {
        {"a path the system cannot take", SQLITE_CANTOPEN, ENAMETOOLONG, there, false, "", "パスが長すぎます。"},
        {"no room for a write", SQLITE_IOERR_WRITE, ENOSPC, there, false, "", "ディスクの空き領域が不足しています。"},
        {"a device that failed", SQLITE_IOERR_FSYNC, EIO, there, false, "", "装置の入出力エラーです。"},
        {"a read-only file system", SQLITE_CANTOPEN, EROFS, there, false, "", "書き込みが禁止されています。"},
        {"a file that is gone", SQLITE_CANTOPEN, ENOENT, gone, false, "", "ファイルまたはフォルダが見つかりません。"},
        {"access refused then, allowed now", SQLITE_CANTOPEN, EACCES, there, false, "", "アクセスが拒否されました。"},
        {"too many open files", SQLITE_CANTOPEN, EMFILE, there, false, "", "開いているファイルが多すぎます。"},
        // An engine that resolves the folder's short name back to the whole path fails to open
        // a file the system reaches; what errno it leaves says nothing of that.
        {"the folder's name resolved back", SQLITE_CANTOPEN, 0, there, true, "", "パスが長すぎます。"},
        {"the folder's name resolved back, errno left over", SQLITE_CANTOPEN, EINVAL, there, true, "",
         "パスが長すぎます。"},
        {"the file replaced while open", SQLITE_READONLY_DBMOVED, 0, there, false,
         "attempt to write a readonly database", "ファイルが開かれた後で移動されたか、別のファイルに置き換えられました。"},
        {"a table missing", SQLITE_ERROR, 0, there, false, "no such table: 雨量Data", "ファイルに表[雨量Data]が有りません。"},
        {"a column missing", SQLITE_ERROR, 0, there, false, "table 雨量Data has no column named 備考",
         "ファイルの表[雨量Data]に列[備考]が有りません。"},
        {"a trigger refuses", SQLITE_CONSTRAINT_TRIGGER, 0, there, false, "refused",
         "データベースが変更を受け付けませんでした。(エラー番号 1811)"},
        {"a full disk told by the engine", SQLITE_FULL, 0, there, false, "", "ディスクの空き領域が不足しています。"},
        {"another program's lock", SQLITE_BUSY, 0, there, false, "", "ファイルは使用中です。"},
        {"no database", SQLITE_NOTADB, 0, there, false, "", "ファイルが壊れています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineFailure failure{c.path, QFile::encodeName(c.path), c.throughFolder, c.engineCode, c.systemError,
                                    QString::fromUtf8(c.engineMessage)};
        const kdb::FileFault fault = kdb::DiagnoseFileFault(failure);
        EXPECT_EQ(fault.path, c.path);
        EXPECT_EQ(FileFaultReason(fault), QString::fromUtf8(c.reason));
        EXPECT_EQ(FileFaultMessage(QStringLiteral("データを保存できませんでした。"), fault),
                  QStringLiteral("データを保存できませんでした。\n") + c.path + u'\n' + QString::fromUtf8(c.reason));
    }
}
