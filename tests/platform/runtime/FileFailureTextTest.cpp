// How a failure box names a file: whole when short, otherwise its beginning and end around "…",
// cut at folder separators.

#include "FileFailureText.h"

#include <gtest/gtest.h>

using Runtime::FileFailureText;
using Runtime::MessagePath;

namespace {

// A path of folders named by their number, each "/観測データNN" (8 characters), under /home/u (7),
// ending in the file name.
QString pathOf(int folders, const QString& file) {
    QString path = QStringLiteral("/home/u");
    for (int i = 1; i <= folders; ++i) path += QStringLiteral("/観測データ%1").arg(i, 2, 10, QLatin1Char('0'));
    return path + u'/' + file;
}

}  // namespace

TEST(FileFailureTextTest, ALongPathIsShortenedAtFolderSeparators) {
    const struct {
        const char* name;
        QString path;
        QString shown;
    } cases[] = {
        {"a short path stays whole", pathOf(2, QStringLiteral("赤谷地区.DKR")), pathOf(2, QStringLiteral("赤谷地区.DKR"))},
        {"260 characters stay whole", pathOf(25, QString(52, u'x')), pathOf(25, QString(52, u'x'))},
        // 7 + 60 folders of 8 characters + "/赤谷地区.DKR": 496 characters. The end from the folder
        // 43 on (153 characters), the beginning up to the folder 12 (104).
        {"folders cut whole", pathOf(60, QStringLiteral("赤谷地区.DKR")),
         pathOf(12, QString()) + u'…' + pathOf(60, QStringLiteral("赤谷地区.DKR")).mid(7 + 42 * 8)},
        // One name of 400 characters: no separator near either cut.
        {"a name longer than a box", QStringLiteral("/home/u/") + QString(400, u'名') + QStringLiteral(".DKR"),
         QStringLiteral("/home/u/") + QString(92, u'名') + u'…' + QString(155, u'名') + QStringLiteral(".DKR")},
        // Cuts that would fall inside a surrogate pair move off it.
        {"no pair cut in two", QStringLiteral("/") + QStringLiteral("𠮷").repeated(300), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = MessagePath(c.path);
        EXPECT_LE(shown.size(), 260);
        if (!c.shown.isEmpty()) { EXPECT_EQ(shown, c.shown); }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i].isHighSurrogate()) { EXPECT_TRUE(i + 1 < shown.size() && shown[i + 1].isLowSurrogate()) << i; }
            if (shown[i].isLowSurrogate()) { EXPECT_TRUE(i > 0 && shown[i - 1].isHighSurrogate()) << i; }
        }
    }
}

TEST(FileFailureTextTest, TheFileAndTheReasonFollowTheFirstLine) {
    EXPECT_EQ(FileFailureText(QStringLiteral("データを保存できませんでした。"), QStringLiteral("/home/u/現場A.DKR"),
                              QStringLiteral("アクセスが拒否されました。")),
              QStringLiteral("データを保存できませんでした。\n/home/u/現場A.DKR\nアクセスが拒否されました。"));
    EXPECT_EQ(FileFailureText(QStringLiteral("雨量データファイルが有りません。"), QStringLiteral("/home/u/a.AME")),
              QStringLiteral("雨量データファイルが有りません。\n/home/u/a.AME"));
    EXPECT_EQ(FileFailureText(QStringLiteral("フォームファイルがありません！"), QString()),
              QStringLiteral("フォームファイルがありません！"));
}
