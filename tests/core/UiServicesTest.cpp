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
