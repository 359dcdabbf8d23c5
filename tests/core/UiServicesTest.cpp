/*
 * Checks two parts of the message box code: the title, style and answer of MsgBox, first with a
 * RecordingUi in place of the screen and then with the default services, and the break points
 * chosen by BreakMessageLines. The line tests pass a made-up width function and a limit of 100, so
 * the expected breaks follow from counting characters and depend on no font.
 */
#include "MessageLines.h"
#include "RecordingUi.h"
#include "UiServices.h"

#include <gtest/gtest.h>

TEST(MsgBox, UsesTheApplicationTitleWhenNoneIsGiven) {
    RecordingUi ui;
    ui.answers = {vbNo};
    EXPECT_EQ(MsgBox(QStringLiteral("データを削除しますか。"), vbYesNo | vbQuestion), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("既に同じデータファイルが有ります。"), vbOKOnly, QStringLiteral("警告")), vbOK);
    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Kestrune"));
    EXPECT_EQ(ui.boxes[0].style, vbYesNo | vbQuestion);
    EXPECT_EQ(ui.boxes[1].title, QStringLiteral("警告"));
}

TEST(MsgBox, WithoutAWidgetApplicationAnswersTheDefaultButton) {
    // No QApplication in this test: the default services write to standard error.
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbYesNo), vbYes);
    // The flag makes the second button, No, the default.
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbYesNo | vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("x")), vbOK);
}

namespace {

// Every character 10 wide, half-width ones 5 (the message lines are up to 100).
double width(const QString& s) {
    double w = 0;
    // A character outside the basic plane takes two QChars; the low half counts 0, so 𠮷 is 10 wide
    // and not 20.
    for (const QChar c : s) w += c.unicode() < 0x80 ? 5 : c.isLowSurrogate() ? 0 : 10;
    return w;
}

}  // namespace

// A text that is too wide is cut into lines of similar width instead of being filled line by line:
// 21 characters are 210 wide and need three lines, which get 70 each where filling would leave
// 100, 100 and 10. A carriage return also ends a line, and the parts are broken separately, so 短い
// stays as it is.
TEST(MessageLines, NoLineEndsAsALoneLastCharacter) {
    const struct {
        QString text, lines;
    } cases[] = {
        {QStringLiteral("あいうえおかきくけこ"), QStringLiteral("あいうえおかきくけこ")},  // just fits
        {QStringLiteral("あいうえおかきくけこさ"), QStringLiteral("あいうえおか\nきくけこさ")},
        {QStringLiteral("あいうえおかきくけこさしすせそたちつてとな"),
         QStringLiteral("あいうえおかき\nくけこさしすせ\nそたちつてとな")},
        {QStringLiteral("短い\r長い行あいうえおかきくけこ"), QStringLiteral("短い\n長い行あいうえ\nおかきくけこ")},
        {QStringLiteral("[/tmp/a.DKR]へ書き込めません。"), QStringLiteral("[/tmp/a.DKR]へ書\nき込めません。")},
        {QStringLiteral("あいうえおかきくけ𠮷𠮷"), QStringLiteral("あいうえおか\nきくけ𠮷𠮷")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(BreakMessageLines(c.text, width, 100), c.lines);
    }
}

// In the first case /home/user/ is 55 wide and Documents/ 50, together 105, so they are parted. A
// name is cut only when it is wider than a whole line: the one of 190 is spread with its folders
// over 80, 80 and 70.
TEST(MessageLines, APathIsBrokenAfterAFolderSeparatorNeverInsideAName) {
    const struct {
        const char* name;
        QString text, lines;
    } cases[] = {
        {"a path line", QStringLiteral("/home/user/Documents/Data_Kestrune/SampleHizumi.DKR"),
         QStringLiteral("/home/user/\nDocuments/\nData_Kestrune/\nSampleHizumi.DKR")},
        {"Japanese folders", QStringLiteral("/home/u/観測データ/赤谷地区/二〇〇九年度/現場A.DKR"),
         QStringLiteral("/home/u/観測データ/\n赤谷地区/\n二〇〇九年度/\n現場A.DKR")},
        {"in brackets in a sentence", QStringLiteral("観測データ[/home/u/観測データ/赤谷地区/現場A.DKR]データが有りません"),
         QStringLiteral("観測データ[/home/u/\n観測データ/\n赤谷地区/現場A.DKR]\nデータが有りません")},
        {"a name wider than a line", QStringLiteral("/home/u/とても長い名前の観測データファイル.DKR"),
         QStringLiteral("/home/u/とても長\nい名前の観測デー\nタファイル.DKR")},
        {"the shortened middle of a long path", QStringLiteral("/home/u/観測/…/赤谷地区/現場A.DKR"),
         QStringLiteral("/home/u/観測/…/\n赤谷地区/現場A.DKR")},
        {"lines before and after", QStringLiteral("データを保存できませんでした。\n/home/u/観測データ/赤谷地区/現場A.DKR\n"
                                                  "アクセスが拒否されました。"),
         QStringLiteral("データを保存でき\nませんでした。\n/home/u/観測データ/\n赤谷地区/現場A.DKR\n"
                        "アクセスが拒否\nされました。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BreakMessageLines(c.text, width, 100), c.lines);
    }
}
