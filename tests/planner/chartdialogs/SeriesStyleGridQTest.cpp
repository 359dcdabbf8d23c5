// The series-style grid and its binder: rows per depth and per measurement, hidden rows, colour 0,
// the enlargement of small line tables, the read-back of typed numbers, the filler column, the
// line-type editor's keys and the colour buttons, and the graph settings dialog's style buttons.

#include "BindChartSettings.h"
#include "BindSeriesStyles.h"
#include "ChartDialogWorld.h"
#include "TypedText.h"
#include "ColorCombo.h"
#include "ControlTag.h"
#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "ModalChild.h"
#include "PictureList.h"
#include "TestPictures.h"
#include "Twips.h"
#include "frmDataLine.h"
#include "frmGraphSetting.h"
#include "ui_frmDataLine.h"
#include "ui_frmGraphSetting.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

// A settings dialog that names sheet 1 and chart 1 in its panels, as the planner leaves it.
std::unique_ptr<frmGraphSetting> sourceDialog(ChartDialogWorld& world)
{
    // The binder gets a plain pointer, so the dialog stays owned here and passes to the caller,
    // who must keep it alive while a grid is loaded from it or read back into it.
    auto dialog = std::make_unique<frmGraphSetting>();
    BindChartSettings(1, 1, world.chart(), world.planner.get(), dialog.get());
    return dialog;
}

// The grid window filled from sheet 1 of the world, per depth or per measurement.
struct FilledGrid {
    // Members are built in the order source, perDepth, window, whatever the initialiser list
    // shows, so the dialog is already filled and the window exists when the body loads the grid.
    FilledGrid(ChartDialogWorld& world, bool perDepth) : source(sourceDialog(world)), perDepth(perDepth)
    {
        BindSeriesStyles(1, source.get(), &window, perDepth);
    }
    // A first argument of 0 turns the binder round: the grid's cells go back into the sheet the
    // dialog stands for. perDepth must be the value used for loading, since it decides which line
    // table the rows belong to.
    void readBack() { BindSeriesStyles(0, source.get(), &window, perDepth); }
    // The tests that send keys need an active window, because QApplication::focusWidget() finds
    // the open editor only in the window that has the focus.
    bool showActive()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
    // The grid's own editor, opened as the cursor keeper opens it on (row, col); null if none.
    QLineEdit* openEditor(int row, int col)
    {
        FlexGrid* grid = window.ui().gridDataLine;
        grid->setFocus();
        grid->setCurrent(row, col);
        // The editor does not have to be open when setCurrent returns, so the event loop runs
        // until the grid reports editing or the wait times out.
        if (!QTest::qWaitFor([grid] { return grid->isEditing(); })) return nullptr;
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
    // Declared before the window and therefore destroyed after it, so the dialog outlives the
    // window that was filled from it.
    std::unique_ptr<frmGraphSetting> source;
    bool perDepth;
    frmDataLine window;
};

// The arguments follow grid columns 2 to 7: line type, width and colour, then mark, size and
// colour. The two colours appear as cell background, the others as text.
GraphLineRecord styled(int16_t type, int16_t width, int32_t color, const QString& mark, int16_t size, int32_t markColor)
{
    GraphLineRecord r;
    r.Line = {type, width, color};
    r.Mark = {mark, size, markColor};
    return r;
}

// Starts at row 1 because row 0 is the title row, so entry i of the list is the height of grid row
// i + 1. A hidden row gives 0.
QList<double> heights(const FlexGrid* grid)
{
    QList<double> h;
    for (int r = 1; r < grid->rows(); ++r)
        h << grid->rowHeight(r);
    return h;
}

} // namespace

// Qt Test runs the private slots as tests. Each one builds its own ChartDialogWorld, so no sheet
// or chart is carried over from one test to the next.
class SeriesStyleGridQTest : public QObject {
    Q_OBJECT
private slots:
    void loadSetsUpNineColumnsAndHidesTheTitleRow();
    void depthRowsComeXThenYThenResultant();
    void rowsShowSelectedDepthsOfSwitchedOnSeries();
    void measurementRowsShowSelectedMeasurements();
    void hiddenRowsAreWrittenBack();
    void noDepthRowsGiveNoRowsAndStoreNothing();
    void colourZeroIsShownAndStoredAsOne();
    void smallTablesAreEnlargedAndStayEnlargedAfterCancel();
    // Matched by its name to the slot after it, which then runs once for each row added here.
    void readBackKeepsNumbersThatAreNoWholeNumber_data();
    void readBackKeepsNumbersThatAreNoWholeNumber();
    void fillerColumnSendsTheCursorBack();
    void lineTypeEditorKeys();
    void markEditorWritesTheChosenOrTypedMark();
    void sizesTypedDownPastTheRowsShownAndATypedMarkReplaceTheCells();
    void ownEditorRefusesWhatIsNoWholeNumber();
    void ownEditorTakesAFullWidthNumber();
    void colourButtonPicksAtTheCellsLowerRightCorner();
    void styleButtonOfTheSettingsDialogWritesOnOkOnly();
};

void SeriesStyleGridQTest::loadSetsUpNineColumnsAndHidesTheTitleRow()
{
    ChartDialogWorld world(1);
    frmDataLine window;
    FlexGrid* grid = window.ui().gridDataLine;
    QCOMPARE(window.windowTitle(), QStringLiteral("データライン"));
    QCOMPARE(grid->cols(), 9);
    QCOMPARE(grid->rowHeight(0), 0.0);
    // Widths in twips. Both sides are rounded to pixels before they are compared, so that a
    // remainder smaller than a pixel does not fail the test: at 15 twips a pixel, 390 becomes 26
    // and the filler's 10 becomes 1.
    const double widths[] = {390, 1605, 1005, 645, 645, 1005, 645, 645, 10};
    for (int c = 0; c < 9; ++c)
        QCOMPARE(qRound(grid->colWidth(c) / TwipsPerPixelX()), qRound(widths[c] / TwipsPerPixelX()));
    QCOMPARE(grid->textMatrix(0, 5), QStringLiteral("印種"));
    QCOMPARE(window.ui().cboLineType->count(), 6);
    QCOMPARE(window.ui().cboMarkType->count(), 13);
    QCOMPARE(window.ui().lbl名称->text(), QStringLiteral("名  称"));
}

void SeriesStyleGridQTest::depthRowsComeXThenYThenResultant()
{
    // The second number is the count of measurements, the third the count of depths: here 2 and 3.
    ChartDialogWorld world(1, 2, 3);
    world.sheet().DepthLines.Resize(3);
    // Indexed by series, then depth, both from 1. Series 2 at depth 1 lands in grid row (2 - 1) *
    // 3 + 1 = 4, the row checked below.
    world.sheet().DepthLines(2, 1) = styled(3, 2, 0xFF, QStringLiteral("△"), 4, 0xFF00);
    FilledGrid filled(world, true);
    frmDataLine& window = filled.window;
    FlexGrid* grid = window.ui().gridDataLine;
    // Three series of three depths and the title row: 3 * 3 + 1 = 10.
    QCOMPARE(grid->rows(), 10);
    QCOMPARE(window.ui().lbl名称->text(), QStringLiteral("測定深度"));
    QCOMPARE(grid->textMatrix(1, 1), QStringLiteral("Ｘ   0.50"));
    QCOMPARE(grid->textMatrix(3, 1), QStringLiteral("Ｘ   1.50"));
    QCOMPARE(grid->textMatrix(4, 1), QStringLiteral("Ｙ   0.50"));
    QCOMPARE(grid->textMatrix(9, 1), QStringLiteral("合成   1.50"));
    QCOMPARE(grid->textMatrix(4, 0), QStringLiteral("4"));
    QCOMPARE(grid->textMatrix(4, 2), QStringLiteral("3"));
    // Line types count from 0 and picture keys from 1, so type 3 has the picture of key(4).
    QCOMPARE(grid->cellPictureKey(4, 2), imlLineType().key(4));
    QCOMPARE(grid->textMatrix(4, 3), QStringLiteral("2"));
    QCOMPARE(grid->cellBackColor(4, 4), 0xFF);
    QCOMPARE(grid->textMatrix(4, 5), QStringLiteral("△"));
    QCOMPARE(grid->cellBackColor(4, 7), 0xFF00);
    QCOMPARE(grid->cellPictureKey(4, 7), QStringLiteral("ColorBtnUP"));
    QCOMPARE(GetStatusPanelValue(window.ui().sbStatusBar, QStringLiteral("調査ID")), 7);
    QCOMPARE(GetStatusPanelValue(window.ui().sbStatusBar, QStringLiteral("図面№")), 1);
    QCOMPARE(GetStatusPanelValue(window.ui().sbStatusBar, QStringLiteral("グラフ№")), 1);
}

void SeriesStyleGridQTest::rowsShowSelectedDepthsOfSwitchedOnSeries()
{
    ChartDialogWorld world(1, 2, 3);
    // Two digits for each depth: "0103" selects depths 1 and 3.
    world.sheet().描画深度 = QStringLiteral("0103");
    world.chart().Series[1].Flag = true;
    world.chart().Series[2].Flag = false;
    world.chart().Series[3].Flag = true;
    FilledGrid filled(world, true);
    frmDataLine& window = filled.window;
    // All nine rows exist and the unselected ones have height 0, so row numbers keep their
    // meaning. Series 1 shows rows 1 and 3, series 2 is off and hides rows 4 to 6, and series 3
    // shows rows 7 and 9.
    QCOMPARE(heights(window.ui().gridDataLine), (QList<double>{360, 0, 360, 0, 0, 0, 360, 0, 360}));
}

void SeriesStyleGridQTest::measurementRowsShowSelectedMeasurements()
{
    ChartDialogWorld world(1, 3, 2);
    // The same two-digit form, here for measurements: of the three rows, row 2 alone keeps its
    // height.
    world.sheet().描画測定日 = QStringLiteral("02");
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    FlexGrid* grid = window.ui().gridDataLine;
    QCOMPARE(window.ui().lbl名称->text(), QStringLiteral("測 定 日"));
    QCOMPARE(grid->rows(), 4);
    QCOMPARE(grid->textMatrix(2, 1), QStringLiteral("2021/04/08"));
    QCOMPARE(heights(grid), (QList<double>{0, 360, 0}));
}

void SeriesStyleGridQTest::hiddenRowsAreWrittenBack()
{
    ChartDialogWorld world(1, 1, 2);
    world.chart().Series[1].Flag = true;  // Ｙ and 合成 stay hidden
    world.sheet().DepthLines.Resize(2);
    // With two depths, series 2 at depth 2 is grid row (2 - 1) * 2 + 2 = 4, which is hidden
    // because its series is not switched on. Its six values must survive the read-back unchanged.
    world.sheet().DepthLines(2, 2) = styled(4, 3, 0x123456, QStringLiteral("◇"), 5, 0x654321);
    // A copy taken before the grid is filled, so that a change made by the load would show up as
    // well as one made by the read-back.
    const DepthLineGrid before = world.sheet().DepthLines;
    FilledGrid filled(world, true);
    frmDataLine& window = filled.window;
    FlexGrid* grid = window.ui().gridDataLine;
    QCOMPARE(grid->rowHeight(4), 0.0);
    grid->setTextMatrix(1, 3, QStringLiteral("6"));
    filled.readBack();
    QCOMPARE(world.sheet().DepthLines(2, 2), before(2, 2));
    // The edited visible row proves that the read-back really ran; without it, an unchanged hidden
    // row would prove nothing.
    QCOMPARE(world.sheet().DepthLines(1, 1).Line.LineWidth, int16_t(6));
}

void SeriesStyleGridQTest::noDepthRowsGiveNoRowsAndStoreNothing()
{
    // A depth count of 0 leaves the title row alone in the grid, while the sheet still holds a
    // table for two depths.
    ChartDialogWorld world(1, 2, 0);
    world.sheet().DepthLines.Resize(2);
    world.sheet().DepthLines(1, 1) = styled(2, 2, 0xFF, QStringLiteral("○"), 2, 0xFF);
    const GraphSheetRecord before = world.sheet();
    FilledGrid filled(world, true);
    frmDataLine& window = filled.window;
    QCOMPARE(window.ui().gridDataLine->rows(), 1);
    filled.readBack();
    // The whole table is compared, so the read-back may neither overwrite a style nor cut the
    // table down to the zero depths of the grid.
    QCOMPARE(world.sheet().DepthLines, before.DepthLines);
}

void SeriesStyleGridQTest::colourZeroIsShownAndStoredAsOne()
{
    QCOMPARE(StyleColorForGrid(0), 1);
    QCOMPARE(StyleColorForGrid(0xFFFFFF), 0xFFFFFF);
    ChartDialogWorld world(1, 2, 1);
    world.sheet().MeasurementLines.Resize(2);
    world.sheet().MeasurementLines[2] = styled(1, 1, 0, QStringLiteral("●"), 2, 0);
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    QCOMPARE(window.ui().gridDataLine->cellBackColor(2, 4), 1);
    // Nothing was edited, and yet the record changes: loading turns 0 into 1 and the read-back
    // stores what the cell holds. A load followed by a read-back is therefore no exact round trip
    // for colour 0.
    filled.readBack();
    QCOMPARE(world.sheet().MeasurementLines[2].Line.LineColor, 1);
    QCOMPARE(world.sheet().MeasurementLines[2].Mark.MarkColor, 1);
}

void SeriesStyleGridQTest::smallTablesAreEnlargedAndStayEnlargedAfterCancel()
{
    ChartDialogWorld world(1, 3, 4);
    // One depth is stored while the world has four, so the load has to enlarge the table before it
    // can fill rows for depths 2 to 4.
    world.sheet().DepthLines.Resize(1);
    world.sheet().DepthLines(3, 1) = styled(5, 2, 0x0000FF, QStringLiteral("★"), 3, 0x00FF00);
    world.sheet().MeasurementLines.Resize(1);
    world.sheet().MeasurementLines[1] = styled(2, 4, 0xFF0000, QStringLiteral("■"), 6, 0x00FFFF);
    auto source = sourceDialog(world);
    // The first pass enlarges the depth table to 4, the second the measurement table to 3. Both go
    // through the same settings dialog.
    for (const bool perDepth : {true, false}) {
        frmDataLine window;
        BindSeriesStyles(1, source.get(), &window, perDepth);
        window.ui().cmdCancel->click();  // the caller reads nothing back
    }
    // The load enlarges the sheet's own table, not a copy, so Cancel does not undo it. Stored
    // styles keep their places and the added entries are default records.
    QCOMPARE(world.sheet().DepthLines.DepthUpperBound(), 4);
    QCOMPARE(world.sheet().DepthLines(3, 1).Mark.MarkChar, QStringLiteral("★"));
    QCOMPARE(world.sheet().DepthLines(3, 4), GraphLineRecord{});
    QCOMPARE(world.sheet().MeasurementLines.UpperBound(), 3);
    QCOMPARE(world.sheet().MeasurementLines[1].Line.LineWidth, int16_t(4));
}

void SeriesStyleGridQTest::readBackKeepsNumbersThatAreNoWholeNumber_data()
{
    QTest::addColumn<QString>("typed");
    // The record starts with 3 in both width and size, so a 3 here means that the typed text was
    // refused and the old number kept.
    QTest::addColumn<int>("stored");
    QTest::newRow("whole") << QStringLiteral("12") << 12;
    QTest::newRow("largest") << QStringLiteral("32767") << 32767;
    // The fields are int16_t and end at 32767; one more must be refused, not wrapped round to a
    // negative number.
    QTest::newRow("beyond 16 bits") << QStringLiteral("32768") << 3;
    // -2 would fit into 16 bits, so this row shows that the sign itself is refused.
    QTest::newRow("negative") << QStringLiteral("-2") << 3;
    QTest::newRow("fraction") << QStringLiteral("2.5") << 3;
    QTest::newRow("letters") << QStringLiteral("abc") << 3;
    QTest::newRow("empty") << QString() << 3;
    QTest::newRow("full width") << QStringLiteral("１２") << 12;
}

void SeriesStyleGridQTest::readBackKeepsNumbersThatAreNoWholeNumber()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    ChartDialogWorld world(1, 1, 1);
    world.sheet().MeasurementLines.Resize(1);
    world.sheet().MeasurementLines[1] = styled(2, 3, 0xFF, QStringLiteral("○"), 3, 0xFF);
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    // Written straight into the cell, past the checks of the grid's editor, so that the read-back
    // has to judge the text by itself.
    window.ui().gridDataLine->setTextMatrix(1, 3, typed);
    window.ui().gridDataLine->setTextMatrix(1, 6, typed);
    filled.readBack();
    QCOMPARE(int(world.sheet().MeasurementLines[1].Line.LineWidth), stored);
    QCOMPARE(int(world.sheet().MeasurementLines[1].Mark.MarkSize), stored);
}

void SeriesStyleGridQTest::fillerColumnSendsTheCursorBack()
{
    ChartDialogWorld world(1, 2, 1);
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    FlexGrid* grid = window.ui().gridDataLine;
    // Column 8 is the filler. The cursor is moved on to column 7 of the same row before setCurrent
    // returns, so no event loop is needed here.
    grid->setCurrent(1, 8);
    QCOMPARE(grid->col(), 7);
    QCOMPARE(grid->row(), 1);
}

void SeriesStyleGridQTest::lineTypeEditorKeys()
{
    ChartDialogWorld world(1, 3, 1);
    world.sheet().MeasurementLines.Resize(3);
    world.sheet().MeasurementLines[2].Line.LineType = 2;
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    QVERIFY(filled.showActive());
    FlexGrid* grid = window.ui().gridDataLine;
    DropList* editor = window.ui().cboLineType;
    grid->setFocus();
    grid->setCurrent(2, 2);
    QVERIFY(!editor->isHidden());
    QCOMPARE(editor->currentIndex(), 2);
    // The tag matches the type the cell held when the list opened, not the row: it is 2 here and 0
    // further down over row 1, whose record was never given a type.
    QCOMPARE(ControlTag(editor), QStringLiteral("2"));

    // Moves the choice in the list without a user's choice being signalled, so the cell still
    // holds 2 and Escape has something to drop.
    editor->setCurrentIndex(4);
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(editor->isHidden());
    QCOMPARE(grid->textMatrix(2, 2), QStringLiteral("2"));
    QCOMPARE(grid->cellPictureKey(2, 2), imlLineType().key(3));

    // The cursor never left (2, 2), so the list is opened again by editCell and not by a move.
    grid->editCell();
    QVERIFY(!editor->isHidden());
    editor->setCurrentIndex(5);
    // Return writes the choice as text and picture together, 5 with key(6), closes the list and
    // moves the cursor one column to the right.
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(editor->isHidden());
    QCOMPARE(grid->textMatrix(2, 2), QStringLiteral("5"));
    QCOMPARE(grid->cellPictureKey(2, 2), imlLineType().key(6));
    QCOMPARE(grid->col(), 3);

    grid->setCurrent(2, 2);
    QVERIFY(!editor->isHidden());
    // Up leaves the list for the row above instead of changing the choice; the type 5 read back at
    // the end shows that row 2 was not altered on the way.
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(grid->row(), 1);
    QCOMPARE(ControlTag(editor), QStringLiteral("0"));  // the list opens again over the cell above

    window.ui().cmdOK->click();
    QCOMPARE(window.pbRetuen, 1);
    filled.readBack();
    QCOMPARE(world.sheet().MeasurementLines[2].Line.LineType, int16_t(5));
}

void SeriesStyleGridQTest::markEditorWritesTheChosenOrTypedMark()
{
    ChartDialogWorld world(1, 2, 1);
    world.sheet().MeasurementLines.Resize(2);
    world.sheet().MeasurementLines[1].Mark.MarkChar = QStringLiteral("○");
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    QVERIFY(filled.showActive());
    FlexGrid* grid = window.ui().gridDataLine;
    DropList* editor = window.ui().cboMarkType;
    grid->setFocus();
    grid->setCurrent(1, 5);
    QVERIFY(!editor->isHidden());
    QCOMPARE(editor->currentText(), QStringLiteral("○"));
    // Index 11 is the twelfth of the 13 marks. Setting it from code does not emit activated, so
    // the next line emits the signal as a user's choice would.
    editor->setCurrentIndex(11);
    emit editor->activated(11);  // a choice in the list is written at once
    QCOMPARE(grid->textMatrix(1, 5), QStringLiteral("★"));
    // The editor is still open after the choice, and its text can be typed over. Return then
    // commits this text in place of the ★ just written.
    editor->setEditText(QStringLiteral("＊"));
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(editor->isHidden());
    QCOMPARE(grid->textMatrix(1, 5), QStringLiteral("＊"));
    QCOMPARE(grid->col(), 6);
    filled.readBack();
    QCOMPARE(world.sheet().MeasurementLines[1].Mark.MarkChar, QStringLiteral("＊"));
}

// 印寸 typed down the rows with Down, past the rows the window shows: each size goes into an editor on its own cell,
// in view, and replaces the size there; a mark typed into the mark editor after a click on it replaces the mark.
void SeriesStyleGridQTest::sizesTypedDownPastTheRowsShownAndATypedMarkReplaceTheCells()
{
    constexpr int measurements = 24;
    ChartDialogWorld world(1, measurements, 1);
    world.sheet().MeasurementLines.Resize(measurements);
    // The old size 12 has two digits and the typed sizes have one. A row that was missed still
    // reads 12, and a digit added to the old text gives a number above 9, so either error shows in
    // the final check.
    for (int m = 1; m <= measurements; ++m)
        world.sheet().MeasurementLines[m] = styled(1, 1, 0, QStringLiteral("○"), 12, 0);
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    QVERIFY(filled.showActive());
    FlexGrid* grid = window.ui().gridDataLine;
    // A hidden row would also count as not visible, so its height is checked first; otherwise the
    // next check could pass without any scrolling being needed.
    QVERIFY(grid->rowHeight(measurements) > 0);
    QVERIFY2(!grid->rowIsVisible(measurements), "the window shows every row: nothing scrolls");
    QStringList faults;
    // Opens the first editor alone. The editors of the rows below have to be opened by the Down
    // key in the loop.
    QVERIFY(filled.openEditor(1, 6));
    for (int row = 1; row <= measurements; ++row) {
        QTRY_VERIFY(grid->isEditing());
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(line && grid->isAncestorOf(line));
        // Misplaced editors are collected and reported together after the loop, so a failure shows
        // the whole pattern and not just the first wrong row.
        if (grid->row() != row || !grid->cellIsWhollyVisible(row, 6))
            faults << QStringLiteral("size %1 typed at (%2, %3), top row %4").arg(row).arg(grid->row()).arg(grid->col()).arg(grid->topRow());
        // No text is selected or deleted first: the digit itself has to replace the 12. The sizes
        // run 2 to 9, then 1, and start over, so neighbouring rows differ and a size that lands
        // one row off is noticed.
        QTest::keyClicks(line, QString::number(row % 9 + 1));
        // The last row has none below it to move to, so Return ends the entry there.
        QTest::keyClick(line, row < measurements ? Qt::Key_Down : Qt::Key_Return);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    grid->setCurrent(measurements, 5);
    DropList* mark = window.ui().cboMarkType;
    QTRY_VERIFY(mark->isVisible());
    // A click in a plain line edit drops the selection and sets the cursor, after which a typed
    // mark would join the ○. The last check of this test expects ◆ alone.
    QTest::mouseClick(mark->lineEdit(), Qt::LeftButton, {}, QPoint(3, mark->lineEdit()->height() / 2));
    typeKeys(QApplication::focusWidget(), QStringLiteral("◆"));
    // Taken before Return, while the mark editor is still open over its cell.
    SaveTestPicture(&window, QStringLiteral("planner"), QStringLiteral("series-style-grid-typed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    filled.readBack();
    for (int m = 1; m <= measurements; ++m)
        QCOMPARE(int(world.sheet().MeasurementLines[m].Mark.MarkSize), m % 9 + 1);
    QCOMPARE(world.sheet().MeasurementLines[measurements].Mark.MarkChar, QStringLiteral("◆"));
}

void SeriesStyleGridQTest::ownEditorRefusesWhatIsNoWholeNumber()
{
    ChartDialogWorld world(1, 1, 1);
    world.sheet().MeasurementLines.Resize(1);
    world.sheet().MeasurementLines[1].Line.LineWidth = 4;
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    QVERIFY(filled.showActive());
    FlexGrid* grid = window.ui().gridDataLine;
    auto* line = filled.openEditor(1, 3);
    QVERIFY(line);
    typeKeys(line, QStringLiteral("9x"));  // the letter is refused as it is typed
    // The 9 stands alone and not as 49, so the first key typed into a freshly opened editor
    // replaces the old width 4.
    QCOMPARE(line->text(), QStringLiteral("9"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(grid->textMatrix(1, 3), QStringLiteral("9"));
    // Return may have moved the cursor, so it is set on the cell again before editCell opens the
    // editor.
    grid->setCurrent(1, 3);
    grid->editCell();
    line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(line);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    typeKeys(line, QStringLiteral("7"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(grid->textMatrix(1, 3), QStringLiteral("7"));
}

void SeriesStyleGridQTest::ownEditorTakesAFullWidthNumber()
{
    ChartDialogWorld world(1, 1, 1);
    world.sheet().MeasurementLines.Resize(1);
    world.sheet().MeasurementLines[1].Line.LineWidth = 4;
    FilledGrid filled(world, false);
    QVERIFY(filled.showActive());
    auto* line = filled.openEditor(1, 3);
    QVERIFY(line);
    // Selects the old 4, so that the typed digit replaces it and the width cannot become a number
    // made of both.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    typeText(line, QStringLiteral("７"));
    QTest::keyClick(line, Qt::Key_Return);
    filled.readBack();
    QCOMPARE(int(world.sheet().MeasurementLines[1].Line.LineWidth), 7);
}

void SeriesStyleGridQTest::colourButtonPicksAtTheCellsLowerRightCorner()
{
    ChartDialogWorld world(1, 2, 1);
    world.sheet().MeasurementLines.Resize(2);
    world.sheet().MeasurementLines[1].Mark.MarkColor = 0x0000FF;
    FilledGrid filled(world, false);
    frmDataLine& window = filled.window;
    QVERIFY(filled.showActive());
    FlexGrid* grid = window.ui().gridDataLine;

    QList<int32_t> started;
    QList<QPointF> places;
    QStringList keysWhilePicking;
    // Stands in for the colour picker: it notes the start colour and the place it is given, and
    // its return value is the colour chosen. The picture key is read inside the call because the
    // button looks pressed only while the picker runs.
    SetColorPickerRunner([&](int32_t color, float left, float top) -> int32_t {
        started << color;
        places << QPointF(left, top);
        keysWhilePicking << grid->cellPictureKey(1, 7);
        return 0x00FF00;
    });
    // Data row 1 is the table's first row; column 7 the mark colour.
    const int left = grid->columnViewportPosition(7);
    // The table view counts data rows from 0, as its title row is the horizontal header; section 0
    // of the vertical header is therefore grid row 1.
    const int right = left + grid->horizontalHeader()->sectionSize(7);
    const int middle = grid->rowViewportPosition(0) + grid->verticalHeader()->sectionSize(0) / 2;
    // A press well left of the button only moves the cursor.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, QPoint(left + 3, middle));
    QCOMPARE(started.size(), 0);
    // Four pixels inside the right edge is on the button. The press alone starts the picker; no
    // release is sent.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, QPoint(right - 4, middle));
    // The runner refers to local variables of this test, so it must be taken out before they go
    // out of scope.
    SetColorPickerRunner(nullptr);
    QCOMPARE(started, QList<int32_t>{0x0000FF});
    QCOMPARE(keysWhilePicking, QStringList{QStringLiteral("ColorBtnDown")});
    QCOMPARE(grid->row(), 1);
    QCOMPARE(grid->col(), 7);
    QCOMPARE(grid->cellBackColor(1, 7), 0x00FF00);
    QCOMPARE(grid->cellPictureKey(1, 7), QStringLiteral("ColorBtnUP"));
    // QRect::bottomRight() is the last pixel inside the cell, so one pixel is added each way to
    // reach the corner itself: a cell from x = 100 with width 43 has its right at 142 and its
    // corner at 143.
    const QPoint corner = grid->mapToGlobal(grid->currentCellRect().bottomRight() + QPoint(1, 1));
    // The picker is placed in twips, so the screen corner is converted from pixels before it is
    // compared.
    QCOMPARE(places.first(), QPointF(PixelsToTwipsX(corner.x()), PixelsToTwipsY(corner.y())));
}

void SeriesStyleGridQTest::styleButtonOfTheSettingsDialogWritesOnOkOnly()
{
    ChartDialogWorld world(1, 2, 2);
    // The graph kind, the overwrite flag and a switched-on series are set before the dialog is
    // filled, since ArrangeForGraphKind must leave the first style button showing.
    world.chart().GraphType = 4;
    world.chart().Overwrite = true;
    world.chart().Series[1].Flag = true;
    auto dialog = sourceDialog(world);
    dialog->ArrangeForGraphKind();
    QVERIFY(!dialog->ui().cmdDataLine_0->isHidden());

    QList<QString> captions;
    int answer = 0;
    // Takes the place of the modal run: the child is edited and answered here, then control goes
    // back to the settings dialog, which decides whether to read the grid back.
    SetModalChildRunner([&](QWidget* owner, QDialog* child) {
        QCOMPARE(owner, static_cast<QWidget*>(dialog.get()));
        auto* grid = dynamic_cast<frmDataLine*>(child);
        QVERIFY(grid);
        captions << grid->ui().lbl名称->text();
        // The same edit is made in both runs, so the answer is the one thing that differs between
        // them.
        grid->ui().gridDataLine->setTextMatrix(1, 3, QStringLiteral("9"));
        (answer == 1 ? grid->ui().cmdOK : grid->ui().cmdCancel)->click();
    });
    dialog->ui().cmdDataLine_0->click();
    // Cancel has left the width at 0 although the cell read 9 when the window closed.
    QCOMPARE(world.sheet().DepthLines(1, 1).Line.LineWidth, int16_t(0));
    answer = 1;
    dialog->ui().cmdDataLine_0->click();
    SetModalChildRunner(nullptr);
    QCOMPARE(captions, (QList<QString>{QStringLiteral("測定深度"), QStringLiteral("測定深度")}));
    QCOMPARE(world.sheet().DepthLines(1, 1).Line.LineWidth, int16_t(9));
}

// Supplies main() with a QApplication for the widgets. The .moc file is included below because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SeriesStyleGridQTest)
#include "SeriesStyleGridQTest.moc"
