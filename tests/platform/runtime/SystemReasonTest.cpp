// System reasons in the program's words, and the copy that keeps its reason.

#include "SystemReason.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using Runtime::CopyToNewFile;
using Runtime::SystemReasonText;

TEST(SystemReasonTest, NamesTheCommonReasonsInJapanese) {
    // The EXDEV row stands for an error without a sentence of its own: the text is then a general
    // one that carries the number, 18 on Linux.
    const std::pair<int, const char*> cases[] = {
        {EROFS, "書き込みが禁止されています。"},
        {EACCES, "アクセスが拒否されました。"},
        {ENOSPC, "ディスクの空き領域が不足しています。"},
        {EEXIST, "ファイルは既に有ります。"},
        {ENOENT, "ファイルまたはフォルダが見つかりません。"},
        {EXDEV, "ファイル操作ができませんでした。(エラー番号 18)"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(SystemReasonText(error), QString::fromUtf8(text)) << error;
}

TEST(SystemReasonTest, ACopyThatFailsKeepsItsReasonAndLeavesNothing) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.db0"));
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(200000, 'k'));
    // QFile buffers what is written, so the file must be closed before the copy reads it from
    // disk, or the copy could come out short.
    f.close();

    int error = 0;
    const QString copy = dir.filePath(QStringLiteral("copy.dkr"));
    ASSERT_TRUE(CopyToNewFile(source, copy, &error));
    QFile c(copy);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), QByteArray(200000, 'k'));

    EXPECT_FALSE(CopyToNewFile(source, copy, &error));  // never over a file that is there
    EXPECT_EQ(error, EEXIST);
    // The full size shows that the refused copy did not empty the existing file first.
    EXPECT_EQ(QFile(copy).size(), 200000);

    EXPECT_FALSE(CopyToNewFile(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("x")), &error));
    EXPECT_EQ(error, ENOENT);
    // A copy that made its target before opening the source would leave an empty "x" here.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));

    // Now the source exists and the target's folder does not, yet the error is again ENOENT: the
    // number alone does not say which side is missing.
    EXPECT_FALSE(CopyToNewFile(source, dir.filePath(QStringLiteral("no/folder/x")), &error));
    EXPECT_EQ(error, ENOENT);
}
