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
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbYesNo | vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("x")), vbOK);
}

TEST(MessageLines, NoLineEndsAsALoneLastCharacter) {
    // Every character 10 wide, half-width ones 5; lines up to 100.
    const auto width = [](const QString& s) {
        double w = 0;
        for (const QChar c : s) w += c.unicode() < 0x80 ? 5 : c.isLowSurrogate() ? 0 : 10;
        return w;
    };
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
