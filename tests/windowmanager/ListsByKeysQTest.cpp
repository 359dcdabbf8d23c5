// The lists that were for the mouse alone, opened and answered by keys, under a real X server with a window manager
// (run-under-wm.sh starts both), from the main window on a copy of the samples: in グラフ設定 a line-type picture and
// a colour list, in データライン the line-type cell and both colour cells of a row below those shown at first, and the
// colour picker reached from a colour cell's list. Space, F4 or Alt+Down opens a list, the arrows choose, Enter takes
// the choice and Escape keeps the one held before. The survey is stored by its ＯＫ and read back from the file.

#include "ColorCombo.h"
#include "ControlTag.h"
#include "DropPicture.h"
#include "KeyboardSteps.h"
#include "OpenSurveyState.h"
#include "ProgramTranslations.h"
#include "QuSub01.h"
#include "RgbColor.h"
#include "ShownCells.h"
#include "StyleColorList.h"
#include "SurveyDataAccess.h"
#include "TestPictures.h"
#include "frmDataLine.h"
#include "frmGraphSetting.h"
#include "ui_frmDataLine.h"
#include "ui_frmGraphSetting.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QGuiApplication>
#include <QTimer>

namespace {

const QString Pictures = QStringLiteral("windowmanager-lists");

QWidget* focusOf(QWidget* window) { return window->focusWidget(); }

// Waits until the list is dropped down.
bool droppedDown(QComboBox* list) {
    return QTest::qWaitFor([list] { return list->view()->isVisible(); }, 3000);
}

}  // namespace

class ListsByKeysQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KeyboardWorld> world;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        InstallQtTranslations();  // as the program starts: Qt's colour dialog in Japanese
    }
    void init() {
        world = std::make_unique<KeyboardWorld>();
        QVERIFY(world->survey.started);
    }
    void cleanup() { world.reset(); }

    // グラフ設定 of a new 深度別変動図 chart: the X line type by its picture and the X colour by its list; then
    // データライン for the depths: the line type and both colours of a depth row scrolled to by the arrows.
    void lineTypesAndColoursAreSetByKeysAlone() {
        int32_t surveyId = 0;
        int chartLineType = -1;
        int chartColor = -1;
        int row = 0;
        QString lineTypeBefore;
        int lineColor = -1;
        int markColor = -1;

        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), {"grid観測地域=1", "mnuInputData", "cmdCancel"});
        script.on(QStringLiteral("frm傾斜Input"), [&](QWidget* survey) {
            surveyId = CurrentSurveyId;
            script.perform(survey, QStringLiteral("cmdGraph"));
            script.perform(survey, QStringLiteral("cmdOK"));
        });
        script.commands(QStringLiteral("frmPlanGraph"), {"cmbNewSheet", "cmdSetting", "cmdOK"});
        script.on(QStringLiteral("frmGraphSetting"), [&](QWidget* window) {
            auto* dialog = dynamic_cast<frmGraphSetting*>(window);
            QVERIFY(dialog);
            Ui::frmGraphSetting& ui = dialog->ui();
            QVERIFY(TabTo(dialog, ui.cboGraphType));
            for (int k = 0; k < 4; ++k) PressKey(dialog, Qt::Key_Down);
            QCOMPARE(ui.cboGraphType->currentIndex(), 4);

            // The picture: reached by Tab, dropped down by Space, the arrows choose, Enter takes and moves on.
            DropPicture* picture = ui.img変動量線種X;
            DropList* types = ui.cbo変動量線種X;
            QVERIFY(TabTo(dialog, picture));
            QVERIFY(picture->hasFocus());
            SaveTestPicture(ScreenPicture(dialog), Pictures, QStringLiteral("frmGraphSetting-picture-focused"));
            const int typeBefore = ControlTag(picture).toInt();
            PressKey(dialog, Qt::Key_Space);
            QVERIFY(droppedDown(types));
            SaveTestPicture(ScreenPicture(dialog, types->view()), Pictures, QStringLiteral("frmGraphSetting-line-types"));
            PressKey(dialog, Qt::Key_Down);
            PressKey(dialog, Qt::Key_Down);
            PressKey(dialog, Qt::Key_Return);
            chartLineType = typeBefore + 2;
            QCOMPARE(ControlTag(picture).toInt(), chartLineType);
            QTRY_VERIFY(types->isHidden());
            QCOMPARE(focusOf(dialog), static_cast<QWidget*>(ui.txt変動量線幅X));
            // F4, an arrow, Escape: the line type held before, and the focus moved on as at any closing of the list.
            QVERIFY(TabTo(dialog, picture, false));
            PressKey(dialog, Qt::Key_F4);
            QVERIFY(droppedDown(types));
            PressKey(dialog, Qt::Key_Down);
            PressKey(dialog, Qt::Key_Escape);
            QTRY_VERIFY(types->isHidden());
            QCOMPARE(ControlTag(picture).toInt(), chartLineType);
            QCOMPARE(focusOf(dialog), static_cast<QWidget*>(ui.txt変動量線幅X));

            // The colour list: Alt+Down, the arrows, Enter; then Alt+Down, an arrow, Escape keeps the colour. Either way the
            // focus moves on.
            ColorCombo* colors = ui.cbo変動量線色X;
            QVERIFY(TabTo(dialog, colors));
            const int colorBefore = colors->currentIndex();
            PressKey(dialog, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(droppedDown(colors));
            SaveTestPicture(ScreenPicture(dialog, colors->view()), Pictures, QStringLiteral("frmGraphSetting-colours"));
            for (int k = 0; k < 3; ++k) PressKey(dialog, Qt::Key_Down);
            PressKey(dialog, Qt::Key_Return);
            chartColor = colorBefore + 3;
            QCOMPARE(colors->currentIndex(), chartColor);
            QTRY_VERIFY(!colors->view()->isVisible());
            QVERIFY2(focusOf(dialog) != colors, "the colour list kept the focus after a choice");
            QVERIFY(TabTo(dialog, colors, false));
            PressKey(dialog, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(droppedDown(colors));
            PressKey(dialog, Qt::Key_Down);
            PressKey(dialog, Qt::Key_Escape);
            QTRY_VERIFY(!colors->view()->isVisible());
            QCOMPARE(colors->currentIndex(), chartColor);
            QTRY_VERIFY2(focusOf(dialog) != colors, "the colour list kept the focus after Escape");

            // The depth lines: Y drawn as well, the overlay ticked, 線設定 pressed, all by keys.
            QVERIFY(!ui.chk変動量Y->isChecked());
            QVERIFY(TabTo(dialog, ui.chk変動量Y));
            PressKey(dialog, Qt::Key_Space);
            QVERIFY(ui.chk変動量Y->isChecked());
            QVERIFY(TabTo(dialog, ui.chkOverwrite));
            PressKey(dialog, Qt::Key_Space);
            QVERIFY(ui.chkOverwrite->isChecked());
            QCOMPARE(focusOf(dialog), static_cast<QWidget*>(ui.chkOverwrite));
            QVERIFY(TabTo(dialog, ui.cmdDataLine_0));
            PressKey(dialog, Qt::Key_Space);
            QVERIFY(TabTo(dialog, ui.cmdOK));
            PressKey(dialog, Qt::Key_Space);
        });
        script.on(QStringLiteral("frmDataLine"), [&](QWidget* window) {
            auto* lines = dynamic_cast<frmDataLine*>(window);
            QVERIFY(lines);
            FlexGrid* grid = lines->ui().gridDataLine;
            QVERIFY(TabTo(lines, grid));
            // Down by the arrows to the second Ｙ row below those shown at first, then right to the line type.
            int first = 1;
            while (first < grid->rows() && grid->rowHeight(first) <= 0) ++first;
            int lastShown = first;
            while (lastShown + 1 < grid->rows() && grid->rowIsVisible(lastShown + 1)) ++lastShown;
            row = lastShown + 2;
            QVERIFY2(row < grid->rows() && grid->rowHeight(row) > 0, "too few depth rows to scroll");
            QVERIFY(grid->textMatrix(row, 1).startsWith(QStringLiteral("Ｙ")));
            while (grid->row() < row) {
                const int before = grid->row();
                PressKey(lines, Qt::Key_Down);
                QVERIFY(grid->row() > before);
            }
            QVERIFY(grid->rowIsVisible(row));
            while (grid->col() < 1) PressKey(lines, Qt::Key_Right);
            QCOMPARE(grid->col(), 1);

            // The line type: the list opens over the cell by itself; Alt+Down drops it down.
            PressKey(lines, Qt::Key_Right);
            QCOMPARE(grid->col(), 2);
            DropList* types = lines->ui().cboLineType;
            QTRY_VERIFY(!types->isHidden());
            lineTypeBefore = grid->textMatrix(row, 2);
            PressKey(lines, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(droppedDown(types));
            QCOMPARE(grid->row(), row);
            SaveTestPicture(ScreenPicture(lines, types->view()), Pictures, QStringLiteral("frmDataLine-line-types"));
            PressKey(lines, Qt::Key_Down);
            PressKey(lines, Qt::Key_Return);
            QCOMPARE(grid->textMatrix(row, 2), QString::number(lineTypeBefore.toInt() + 1));
            QCOMPARE(grid->col(), 3);

            // 線色: Space drops the colour list down over the cell; the arrows and Enter colour the cell.
            QTRY_VERIFY(grid->isEditing());
            PressKey(lines, Qt::Key_Return);
            PressKey(lines, Qt::Key_Right);
            QCOMPARE(grid->col(), 4);
            DropList* colors = lines->ui().cboColor;
            const int lineColorBefore = grid->cellBackColor(row, 4);
            // The colour cell shows its colour while current, framed as the focused cell.
            const auto showsColour = [&](int col, int rgb) {
                const DrawnCell drawn = DrawnCellOf(grid, row, col);
                return drawn.drawn && drawn.background == ColorFromRgb(rgb) && drawn.framed;
            };
            QVERIFY2(showsColour(4, lineColorBefore), "the current 線色 cell is not drawn in its colour");
            PressKey(lines, Qt::Key_Space);
            QVERIFY(droppedDown(colors));
            SaveTestPicture(ScreenPicture(lines, colors->view()), Pictures, QStringLiteral("frmDataLine-colours"));
            const int held = colors->currentIndex();
            QCOMPARE(StyleColorOfItem(colors, held), lineColorBefore);
            PressKey(lines, Qt::Key_Down);
            PressKey(lines, Qt::Key_Down);
            PressKey(lines, Qt::Key_Return);
            lineColor = StyleColorOfItem(colors, held + 2);
            QCOMPARE(grid->cellBackColor(row, 4), lineColor);
            QTRY_VERIFY(colors->isHidden());
            QCOMPARE(focusOf(lines), static_cast<QWidget*>(grid));
            QCOMPARE(grid->row(), row);
            QVERIFY2(showsColour(4, lineColor), "the 線色 cell chosen is not drawn in its colour");
            SaveTestPicture(ScreenPicture(lines), Pictures, QStringLiteral("frmDataLine-colour-cell-current"));
            // F4, an arrow, Escape: the cell keeps its colour.
            PressKey(lines, Qt::Key_F4);
            QVERIFY(droppedDown(colors));
            PressKey(lines, Qt::Key_Down);
            PressKey(lines, Qt::Key_Escape);
            QTRY_VERIFY(colors->isHidden());
            QCOMPARE(grid->cellBackColor(row, 4), lineColor);
            QCOMPARE(focusOf(lines), static_cast<QWidget*>(grid));

            // その他の色…, the list's last item, opens the colour picker at the cell's corner; Escape there keeps
            // the colour.
            // (The picker runs modally inside the key that opens it: it is answered from a timer of its own.)
            QString pickerTitle;
            QTimer answer;
            answer.setInterval(50);
            QObject::connect(&answer, &QTimer::timeout, [&] {
                auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                if (!picker) return;
                answer.stop();
                pickerTitle = picker->windowTitle();
                if (BringUp(picker)) SaveTestPicture(ScreenPicture(picker), Pictures, QStringLiteral("colour-picker"));
                PressKey(picker, Qt::Key_Escape);
            });
            answer.start();
            PressKey(lines, Qt::Key_Space);
            QVERIFY(droppedDown(colors));
            PressKey(lines, Qt::Key_End);
            PressKey(lines, Qt::Key_Return);
            QTRY_VERIFY(!QApplication::activeModalWidget() && colors->isHidden());
            QCOMPARE(pickerTitle, QStringLiteral("色の設定"));
            QCOMPARE(grid->cellBackColor(row, 4), lineColor);
            QVERIFY(QTest::qWaitForWindowActive(lines));  // back from the picker, as the window manager has it
            QTRY_VERIFY(grid->hasFocus());

            // 印色: on through the mark and its size, then Alt+Down, an arrow up, Enter.
            PressKey(lines, Qt::Key_Right);
            QCOMPARE(grid->col(), 5);
            QTRY_VERIFY(!lines->ui().cboMarkType->isHidden());
            PressKey(lines, Qt::Key_Return);
            QCOMPARE(grid->col(), 6);
            QTRY_VERIFY(grid->isEditing());
            PressKey(lines, Qt::Key_Return);
            PressKey(lines, Qt::Key_Right);
            QCOMPARE(grid->col(), 7);
            PressKey(lines, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(droppedDown(colors));
            const int markHeld = colors->currentIndex();
            QVERIFY(markHeld >= 1);
            PressKey(lines, Qt::Key_Up);
            PressKey(lines, Qt::Key_Return);
            markColor = StyleColorOfItem(colors, markHeld - 1);
            QCOMPARE(grid->cellBackColor(row, 7), markColor);
            QTRY_VERIFY(colors->isHidden() && grid->hasFocus());
            QVERIFY2(showsColour(7, markColor), "the 印色 cell chosen is not drawn in its colour");

            QVERIFY(TabTo(lines, lines->ui().cmdOK));
            PressKey(lines, Qt::Key_Space);
        });

        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>("cmdMenu_1"), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(script.opened,
                 (QStringList{"frm傾斜List", "frm傾斜Input", "frmPlanGraph", "frmGraphSetting", "frmDataLine"}));

        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, surveyId);
        QVERIFY(stored.SheetList.UpperBound() >= 1);
        const GraphSheetRecord& sheet = stored.SheetList[stored.SheetList.UpperBound()];
        QVERIFY(sheet.Charts.UpperBound() >= 1);
        const GraphChartRecord& chart = sheet.Charts[1];
        QCOMPARE(chart.GraphType, 4);
        QCOMPARE(chart.Series[1].LineType, chartLineType);
        QCOMPARE(chart.Series[1].LineColor, PaletteColor(int16_t(chartColor)));
        const int depths = sheet.DepthLines.DepthUpperBound();
        QVERIFY(row > depths && row <= 2 * depths);
        const GraphLineRecord& line = sheet.DepthLines(2, row - depths);
        QCOMPARE(int(line.Line.LineType), lineTypeBefore.toInt() + 1);
        QCOMPARE(line.Line.LineColor, lineColor);
        QCOMPARE(line.Mark.MarkColor, markColor);
    }
};

QTEST_MAIN(ListsByKeysQTest)
#include "ListsByKeysQTest.moc"
