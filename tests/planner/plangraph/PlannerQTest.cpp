// The graph-sheet planner with its preparation, driven offscreen on a survey in memory: the
// sheets and charts it edits, the selections, OK and Cancel, values from a damaged file, and its
// output jobs on the recording report control.

#include "CheckListView.h"
#include "DocumentOpener.h"
#include "DateSerial.h"
#include "FlexGrid.h"
#include "GraphPlannerPreparation.h"
#include "InitializeKR.h"
#include "KeyedStatusBar.h"
#include "PictureBoxWidget.h"
#include "PrintJobControl.h"
#include "RecordingReportControl.h"
#include "StringSub01.h"
#include "SurveyWorld.h"
#include "Twips.h"
#include "ValueMarkers.h"
#include "frmPlanGraph.h"
#include "frm傾斜Input.h"
#include "frm歪Input.h"
#include "ui_frmPlanGraph.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Dates are serial day numbers: 30 days on from April 1 is 39569, 31 more is 39600. A fraction is
// the time of day.
constexpr double April1 = 39539;  // 2008/04/01
constexpr double May1 = 39569;
constexpr double June1 = 39600;

// Fills only the depth and the two changes the planner's depth list can show: XY for the tilt
// survey, X for the strain survey. Tests give them different values so that a mix-up shows.
DepthRow depthRow(double depth, double xy, double x)
{
    DepthRow row;
    row.深度 = depth;
    row.変動量XY = xy;
    row.変動量X = x;
    return row;
}

// Three measurements; the last one lacks the deepest of measurement 1's three rows.
void fillSurvey(int32_t kind)
{
    // Empties the survey first, so a test may call this again with another kind without piling up
    // measurements.
    InitSurveyRecord(CurrentSurvey);
    CurrentSurvey.Kind = kind;
    // Differs from the name prepare() types into the window, so a test can tell which of the two
    // was used.
    CurrentSurvey.Head.調査名称 = QStringLiteral("保存された名称");
    for (double date : {April1, May1, June1}) {
        MeasurementRecord m;
        m.測定日時 = date;
        // Only the last measurement has 1.25, which makes its row in the date list recognisable.
        m.変動量 = date == June1 ? 1.25 : 0.5;
        m.孔内水位 = 3.4;
        // The shallowest row exists in each measurement but has no change values, a different case
        // from the row June lacks.
        m.Rows.Append(depthRow(0.5, MissingValue, MissingValue));
        m.Rows.Append(depthRow(1.0, 0.125, 0.25));
        if (date != June1) m.Rows.Append(depthRow(1.5, 0.75, 1.5));
        CurrentSurvey.MeasurementList.Append(m);
    }
}

// Makes a sheet whose charts and other fields are as the Init functions leave them; a test then
// changes just the fields it is about. Appended entries are numbered from 1, as in Charts[1].
GraphSheetRecord sheetWithCharts(const QString& title, int charts)
{
    GraphSheetRecord sheet;
    InitGraphSheetRecord(sheet);
    sheet.Title = title;
    for (int i = 1; i <= charts; ++i) {
        GraphChartRecord chart;
        InitGraphChartRecord(chart);
        sheet.Charts.Append(chart);
    }
    return sheet;
}

// Records the files a job hands to the desktop instead of opening them.
class RecordingOpener final : public DocumentOpener {
public:
    // Registers itself for as long as it lives. The test object holds one opener for the whole run
    // and neither init() nor cleanup() empties its list, so a test that counts opened files needs
    // to start from an empty list.
    RecordingOpener() { SetDocumentOpener(this); }
    ~RecordingOpener() override { SetDocumentOpener(nullptr); }
    bool open(const QString& filePath) override
    {
        // The path is recorded before the hook runs, so a job started from inside the hook would
        // show up as a further entry.
        opened << filePath;
        if (during) during();
        return true;
    }
    QStringList opened;
    std::function<void()> during;  // runs while the job waits on the desktop
};

// Collects one row of a check list for comparison in one go. Items count from 1, columns from 0.
QStringList itemTexts(const CheckListView* list, int item)
{
    QStringList texts;
    for (int column = 0; column < list->columnCount(); ++column) texts << list->itemText(item, column);
    return texts;
}

} // namespace

// Drives the real planner window against global survey data. A test puts its sheets into
// CurrentSurvey, calls prepare() to build the window, works the controls, then looks at
// PlannerSheets, the list the planner edits. CurrentSurvey.SheetList takes over the result only
// when RunGraphPlanner ends with OK.
class PlannerQTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void preparesFromTheOpenSurvey();
    void strainDepthListShowsXChanges();
    void surveyWithoutSheetsOrMeasurements();
    void copyingSheetTwoOfThree();
    void deletingTheOnlySheetOrChartLeavesADefault();
    void deletingWithNoSheetChosenDeletesNothing();
    void selectionStringsBothWays();
    void editsAreWrittenBeforeTheSheetChanges();
    void chartListEditsAreKept();
    void valuesFromADamagedFileShowAsDefaults();
    void cancelAndOK();
    void periodPickersKeepTimeAndShowBlank();
    void outputJobsPerButton_data();
    void outputJobsPerButton();
    void failingStepsAbortTheJob();
    void drawingFailureIsContained();
    void chartListTimerRules();
    void doubleClickInTheChartListOpensTheSettings();
    void userPaperPickMovesThePicture();
    void noSecondJobOrCloseWhileAnOutputRuns();
    void previewFollowsTheChartListAtTheNextPaint();

private:
    // Prepares a planner of the kind over a survey window whose name box holds typedName.
    void prepare(int32_t kind, const QString& typedName = QStringLiteral("入力中の名称"));

    // The order follows the dependence: the planner is built on the window, and the window on the
    // world. cleanup() releases them the other way round.
    std::unique_ptr<SurveyWorld> m_world;
    RecordingOpener m_opener;
    std::unique_ptr<SurveyWindow> m_window;
    std::unique_ptr<frmPlanGraph> m_planner;
};

// Runs before each test function and each data row. If the world has not started, the check fails
// here and the test function is not run.
void PlannerQTest::init()
{
    m_world = std::make_unique<SurveyWorld>();
    QVERIFY(m_world->started);
    CurrentSurveyId = 7;
    fillSurvey(1);
}

// The planner goes before the window whose pointer it was given. The report controls are locals of
// the test functions, so the registered pointer is cleared to keep the next test from reaching one
// that no longer exists.
void PlannerQTest::cleanup()
{
    m_planner.reset();
    m_window.reset();
    m_world.reset();
    SetPrintJobControl(nullptr);
}

// Kind 1 takes the tilt window and its preparation, any other kind the strain pair. The survey
// must already be of the same kind, and sheets must already be in it. The name is typed before the
// preparation runs because the preparation reads it from the window.
void PlannerQTest::prepare(int32_t kind, const QString& typedName)
{
    if (kind == 1) m_window = std::make_unique<frm傾斜Input>();
    else m_window = std::make_unique<frm歪Input>();
    m_window->controls().txt調査名称->setText(typedName);
    m_planner = std::make_unique<frmPlanGraph>(m_window.get());
    if (kind == 1) PrepareTiltGraphPlanner(1, m_window.get(), m_planner.get());
    else PrepareStrainGraphPlanner(1, m_window.get(), m_planner.get());
}

void PlannerQTest::preparesFromTheOpenSurvey()
{
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("傾斜計グラフ"));
    QCOMPARE(ui.lbl観測地域->text(), QStringLiteral("入力中の名称"));
    // The typed name reaches the survey's head before the planner opens.
    QCOMPARE(CurrentSurvey.Head.調査名称, QStringLiteral("入力中の名称"));
    QCOMPARE(ui.sbStatusBar->panelText(QStringLiteral("調査ID")), QStringLiteral("調査ID: 7"));
    QCOMPARE(PlannerKind, 1);
    QCOMPARE(PlannerMeasurementCount, int16_t(3));
    QCOMPARE(PlannerDepthCount, int16_t(3));
    QCOMPARE(PlannerFirstDate, April1);
    QCOMPARE(PlannerLastDate, June1);

    QCOMPARE(ui.lsv測定日->itemCount(), 3);
    // Numbers are padded to three characters, the change has three decimals and the water level
    // two.
    QCOMPARE(itemTexts(ui.lsv測定日, 1), (QStringList{"  1", "2008/04/01", "0.500", "3.40"}));
    QCOMPARE(itemTexts(ui.lsv測定日, 3), (QStringList{"  3", "2008/06/01", "1.250", "3.40"}));
    // Depths of measurement 1, resultant changes of the last; a row it lacks is blank.
    QCOMPARE(ui.lsv測定深度->itemCount(), 3);
    // Blank for another reason than row 3: June has this row, but its change is MissingValue.
    QCOMPARE(itemTexts(ui.lsv測定深度, 1), (QStringList{"  1", "0.50", ""}));
    QCOMPARE(itemTexts(ui.lsv測定深度, 2), (QStringList{"  2", "1.00", "0.125"}));
    QCOMPARE(itemTexts(ui.lsv測定深度, 3), (QStringList{"  3", "1.50", ""}));
}

void PlannerQTest::strainDepthListShowsXChanges()
{
    // init() has made a survey of kind 1, so it is filled again as kind 2 before the strain window
    // is built.
    fillSurvey(2);
    prepare(2);
    QCOMPARE(m_planner->windowTitle(), QStringLiteral("歪計グラフ"));
    QCOMPARE(PlannerKind, 2);
    // Row 2 has XY 0.125 and X 0.25; the strain list shows the latter.
    QCOMPARE(itemTexts(m_planner->ui().lsv測定深度, 2), (QStringList{"  2", "1.00", "0.250"}));
}

void PlannerQTest::surveyWithoutSheetsOrMeasurements()
{
    // Throws away the three measurements from init().
    InitSurveyRecord(CurrentSurvey);
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    QCOMPARE(PlannerDepthCount, int16_t(0));
    // Without measurements both ends of the period fall back to today.
    QCOMPARE(PlannerFirstDate, Runtime::TodayDate());
    QCOMPARE(PlannerLastDate, Runtime::TodayDate());
    // The planner does not open without a sheet: it adds one with a single default chart. The
    // grid's 2 rows are the header and that chart.
    QCOMPARE(ui.cobSheetNo->count(), 1);
    QCOMPARE(ui.cobSheetNo->itemText(0), QStringLiteral(" 1"));
    QCOMPARE(ui.txt図面名->text(), QStringLiteral("図面番号№ 1"));
    QCOMPARE(ui.sbStatusBar->panelText(QStringLiteral("図面№")), QStringLiteral("図面№:  1"));
    QCOMPARE(ui.gridGraphList->rows(), 2);
    QCOMPARE(ui.gridGraphList->textMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(ui.gridGraphList->textMatrix(1, 1), QStringLiteral(" ------ "));
    QCOMPARE(ui.gridGraphList->textMatrix(1, 2), QString());
    QCOMPARE(PlannerSheets.UpperBound(), 1);
    // The survey had no measurement: the new sheet's period stays unset.
    QVERIFY(IsMissing(PlannerSheets[1].開始日時));
}

void PlannerQTest::copyingSheetTwoOfThree()
{
    for (const char* title : {"一", "二", "三"}) CurrentSurvey.SheetList.Append(sheetWithCharts(title, 2));
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    ui.cobSheetNo->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so the
    // test emits it. Index 1 is sheet 2.
    emit ui.cobSheetNo->activated(1);
    ui.mnuEdit_CopySheet->trigger();
    QCOMPARE(PlannerSheets.UpperBound(), 4);
    // The copy goes to the end of the list as sheet 4, not behind its original, and becomes the
    // current sheet at index 3.
    QCOMPARE(PlannerSheets[4], PlannerSheets[2]);
    QCOMPARE(ui.cobSheetNo->currentIndex(), 3);
    QCOMPARE(ui.txt図面名->text(), QStringLiteral("二"));
    QCOMPARE(m_planner->CurrentSheetNo(), int16_t(4));
}

void PlannerQTest::deletingTheOnlySheetOrChartLeavesADefault()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("唯一", 1));
    // Type 3 marks the chart: after the deletion the count is 1 again, and only the type going
    // back to 0 shows that a new chart took its place.
    CurrentSurvey.SheetList[1].Charts[1].GraphType = 3;
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    RecordingUi boxes;
    // One answer for each question, used in order: first for the chart, then for the sheet.
    boxes.answers = {vbYes, vbYes};
    ui.mnuEdit_DeleteChart->trigger();
    QCOMPARE(PlannerSheets[1].Charts.UpperBound(), 1);
    QCOMPARE(PlannerSheets[1].Charts[1].GraphType, 0);
    ui.mnuEdit_DeleteSheet->trigger();
    QCOMPARE(PlannerSheets.UpperBound(), 1);
    QCOMPARE(PlannerSheets[1].Title, QString());
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("グラフを削除しますか？。"));
    QCOMPARE(boxes.boxes[0].style, vbYesNo | vbQuestion);
    QCOMPARE(boxes.boxes[0].title, QStringLiteral("確認"));
    QCOMPARE(boxes.boxes[1].text, QStringLiteral("図面を削除しますか？。"));
    // No keeps everything.
    boxes.answers = {vbNo};
    ui.mnuEdit_DeleteSheet->trigger();
    QCOMPARE(PlannerSheets.UpperBound(), 1);
}

void PlannerQTest::deletingWithNoSheetChosenDeletesNothing()
{
    for (const char* title : {"一", "二"}) CurrentSurvey.SheetList.Append(sheetWithCharts(title, 1));
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    // Leaves the sheet box without a choice, so there is no sheet number to delete.
    ui.cobSheetNo->setCurrentIndex(-1);
    RecordingUi boxes;
    // Yes is ready as an answer, so it is not a refusal that keeps both sheets.
    boxes.answers = {vbYes};
    ui.mnuEdit_DeleteSheet->trigger();
    QCOMPARE(PlannerSheets.UpperBound(), 2);
    QCOMPARE(PlannerSheets[1].Title, QStringLiteral("一"));
}

void PlannerQTest::selectionStringsBothWays()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("全部", 1));
    CurrentSurvey.SheetList.Append(sheetWithCharts("一部", 1));
    // A selection is stored as two digits for each ticked item: "0103" means items 1 and 3.
    CurrentSurvey.SheetList[2].描画測定日 = QStringLiteral("0103");
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    // Sheet 1 has the selection InitGraphSheetRecord gives, which shows as every item ticked.
    for (int item = 1; item <= 3; ++item) QVERIFY(ui.lsv測定日->isChecked(item));
    ui.cobSheetNo->setCurrentIndex(1);
    emit ui.cobSheetNo->activated(1);
    QVERIFY(ui.lsv測定日->isChecked(1));
    QVERIFY(!ui.lsv測定日->isChecked(2));
    QVERIFY(ui.lsv測定日->isChecked(3));
    // "すべて全選択" ticks every item and gives the list the focus; the selection reaches the sheet
    // as the empty string (here when the next sheet is made).
    ui.cmdAll測定日->click();
    QVERIFY(ui.lsv測定日->isChecked(2));
    // Making a new sheet first writes the controls back to sheet 2. All three items are ticked by
    // then, so the list of numbers is replaced by the empty string.
    ui.mnuEdit_NewSheet->trigger();
    QCOMPARE(PlannerSheets[2].描画測定日, QString());
    // The new sheet 3: untick depth 2 of 3, and the sheet stores "0103".
    QCOMPARE(m_planner->CurrentSheetNo(), int16_t(3));
    ui.lsv測定深度->setChecked(2, false);
    // OK writes back the sheet on show, which is now sheet 3.
    ui.cmdOK->click();
    QCOMPARE(PlannerSheets[3].描画深度, QStringLiteral("0103"));
}

void PlannerQTest::editsAreWrittenBeforeTheSheetChanges()
{
    for (const char* title : {"", "二"}) CurrentSurvey.SheetList.Append(sheetWithCharts(title, 1));
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    // An untouched default title is not stored.
    ui.cobSheetNo->setCurrentIndex(1);
    // Leaves sheet 1, whose title box shows a default text made from the sheet number although its
    // stored title is empty.
    emit ui.cobSheetNo->activated(1);
    QCOMPARE(PlannerSheets[1].Title, QString());
    // A typed title and a paper picked reach the sheet when another sheet is picked.
    ui.txt図面名->clear();
    // keyClicks() sends key events for Latin characters only, so the Japanese part follows with
    // insert(), which also goes in at the cursor.
    QTest::keyClicks(ui.txt図面名, QStringLiteral("A3 "));
    ui.txt図面名->insert(QStringLiteral("図面"));
    ui.cboPrintType->setCurrentIndex(6);
    // As with the sheet box, the signal of a user's choice has to be sent by hand after
    // setCurrentIndex().
    emit ui.cboPrintType->activated(6);
    ui.cobSheetNo->setCurrentIndex(0);
    emit ui.cobSheetNo->activated(0);
    QCOMPARE(PlannerSheets[2].Title, QStringLiteral("A3 図面"));
    QCOMPARE(PlannerSheets[2].SheetType, 6);
    // Sheet 1 shows its own paper type again, not the 6 just picked for sheet 2.
    QCOMPARE(ui.cboPrintType->currentIndex(), 1);
    // And before OK.
    QTest::keyClicks(ui.txt図面名, QStringLiteral("x"));
    ui.cmdOK->click();
    QCOMPARE(PlannerSheets[1].Title, QStringLiteral("図面番号№ 1x"));
}

void PlannerQTest::chartListEditsAreKept()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("表", 1));
    // Refers to the survey's own record, not the planner's, so it still has the values from before
    // the edits when SizeY is compared at the end.
    GraphChartRecord& chart = CurrentSurvey.SheetList[1].Charts[1];
    chart.GraphType = 2;
    chart.OffsetX = 10;
    chart.SizeX = 100;
    prepare(1);
    FlexGrid* grid = m_planner->ui().gridGraphList;
    // Columns 2 to 6 are title, X offset, Y offset, width and height. The inputs cover a plain
    // number, one with a leading blank, an empty cell and a text that is no number.
    struct Edit { int col; QString text; } edits[] = {
        {2, "雨量グラフ"}, {3, "25.5"}, {4, " 40"}, {5, ""}, {6, "abc"}};
    for (const Edit& edit : edits) {
        grid->setTextMatrix(1, edit.col, edit.text);
        // Setting the text changes only the cell; afterEdit is what makes the planner take the
        // value into the chart.
        emit grid->afterEdit(1, edit.col);
    }
    const GraphChartRecord& edited = PlannerSheets[1].Charts[1];
    QCOMPARE(edited.Title, QStringLiteral("雨量グラフ"));
    QCOMPARE(edited.OffsetX, 25.5);
    QCOMPARE(edited.OffsetY, 40.0);
    QCOMPARE(edited.SizeX, 100.0);  // emptied: kept
    QCOMPARE(edited.SizeY, chart.SizeY);  // unreadable: kept
}

void PlannerQTest::valuesFromADamagedFileShowAsDefaults()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("壊れた", 1));
    // 12 and 9 have no entry to show in the paper box and the type column, so the window falls
    // back to paper 1 and to dashes.
    CurrentSurvey.SheetList[1].SheetType = 12;
    CurrentSurvey.SheetList[1].Charts[1].GraphType = 9;
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    QCOMPARE(ui.cboPrintType->currentIndex(), 1);
    QCOMPARE(m_planner->CurrentPaperType, 1);
    QCOMPARE(ui.gridGraphList->textMatrix(1, 1), QStringLiteral(" ------ "));
    ui.cmdOK->click();
    // The fallback is for display only. OK without a change by the user leaves the unknown numbers
    // as they were read.
    QCOMPARE(PlannerSheets[1].SheetType, 12);
    QCOMPARE(PlannerSheets[1].Charts[1].GraphType, 9);
}

void PlannerQTest::cancelAndOK()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("元", 1));
    // A full copy, so that the Cancel run can be compared with the list as it was before.
    const EntryList<GraphSheetRecord> stored = CurrentSurvey.SheetList;
    ScriptedChildren children;
    // RunGraphPlanner opens its own planner as a dialog, so the steps are queued beforehand and
    // run when it opens. Each script has to end by closing the dialog for the call to return.
    children.then([](QDialog* child) {
        auto* planner = as<frmPlanGraph>(child);
        planner->ui().mnuEdit_NewSheet->trigger();
        planner->ui().cmdCancel->click();
    });
    m_window = std::make_unique<frm傾斜Input>();
    RunGraphPlanner(m_window.get(), 1);
    // The new sheet was made in the planner's list only, so Cancel drops it.
    QCOMPARE(CurrentSurvey.SheetList, stored);
    QCOMPARE(CurrentSurvey.Modified, int16_t(0));

    children.then([](QDialog* child) {
        auto* planner = as<frmPlanGraph>(child);
        planner->ui().mnuEdit_NewSheet->trigger();
        planner->ui().cmdOK->click();
    });
    RunGraphPlanner(m_window.get(), 1);
    QCOMPARE(CurrentSurvey.SheetList.UpperBound(), 2);
    // Modified is a 16-bit truth value, with -1 for true and 0 for false.
    QCOMPARE(CurrentSurvey.Modified, int16_t(-1));
    QCOMPARE(children.opened, (QStringList{"frmPlanGraph", "frmPlanGraph"}));

    // The close box counts as Cancel.
    CurrentSurvey.Modified = 0;
    children.then([](QDialog* child) {
        // QDialog turns a close into a rejection only while it is visible, so it is shown first.
        child->show();
        child->close();
    });
    RunGraphPlanner(m_window.get(), 1);
    QCOMPARE(CurrentSurvey.SheetList.UpperBound(), 2);
    // Modified was set back to 0 before this run, so a value left by the OK run cannot decide the
    // check.
    QCOMPARE(CurrentSurvey.Modified, int16_t(0));
}

void PlannerQTest::periodPickersKeepTimeAndShowBlank()
{
    CurrentSurvey.MeasurementList[3].測定日時 = June1 + 0.5;  // 12:00
    CurrentSurvey.SheetList.Append(sheetWithCharts("期間", 1));
    // A period end without a date appears as a single blank in the picker.
    CurrentSurvey.SheetList[1].開始日時 = MissingValue;
    CurrentSurvey.SheetList[1].終了日時 = June1 + 0.5;
    prepare(1);
    Ui::frmPlanGraph& ui = m_planner->ui();
    QCOMPARE(ui.date開始日時->text(), QStringLiteral(" "));
    ui.cmdOK->click();
    // OK must store the blank as missing again, not as some date, and must keep the noon part of
    // the other end.
    QVERIFY(IsMissing(PlannerSheets[1].開始日時));
    QCOMPARE(PlannerSheets[1].終了日時, June1 + 0.5);
    // A new sheet takes the last measurement's time with its date.
    ui.mnuEdit_NewSheet->trigger();
    QCOMPARE(ui.date終了日時->value(), June1 + 0.5);
}

// Each row names the button's object and the call its job has to begin with: startDocument for the
// printer, startOption for the PDF.
void PlannerQTest::outputJobsPerButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("start");
    QTest::newRow("印刷出力") << "cmdPreview" << QStringList{"startDocument"};
    QTest::newRow("PDF出力") << "cmdPDF" << QStringList{"startOption"};
}

void PlannerQTest::outputJobsPerButton()
{
    QFETCH(QString, button);
    QFETCH(QStringList, start);
    CurrentSurvey.SheetList.Append(sheetWithCharts("出力", 1));
    // Paper type 0 leads to the form file SheetA4.crf, checked below.
    CurrentSurvey.SheetList[1].SheetType = 0;
    prepare(1);
    RecordingReportControl control;
    SetPrintJobControl(&control);
    RecordingUi boxes;
    m_planner->findChild<QPushButton*>(button)->click();
    // Reduces the log to the steps that frame a job, so that the drawing calls between them do not
    // disturb the checks on order and count. The entries carry their arguments, hence startsWith
    // and endsWith.
    const QStringList calls = control.log->only({"startDocument", "startOption", "openForm", "printPage", "endDocument",
                                                 "endOption", "abortDocument", "abortOption"});
    QVERIFY2(!calls.isEmpty(), qPrintable(control.log->calls.join('\n')));
    QVERIFY2(calls.first().startsWith(start.first()), qPrintable(calls.join('\n')));
    QVERIFY2(calls.filter("openForm").first().endsWith("SheetA4.crf)"), qPrintable(calls.join('\n')));
    // One sheet gives one page, and a job that went through has no abort call.
    QVERIFY(calls.filter("printPage").size() == 1);
    QVERIFY(calls.filter("abort").isEmpty());
    // Only the PDF job hands its file to the desktop.
    if (button == "cmdPDF") QCOMPARE(m_opener.opened.size(), 1);
    QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.boxes.isEmpty() ? QString() : boxes.boxes[0].text));
    // The window is disabled during a job and has to be usable again afterwards.
    QVERIFY(m_planner->isEnabled());
}

void PlannerQTest::failingStepsAbortTheJob()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("失敗", 1));
    prepare(1);
    {
        RecordingReportControl control;
        // A negative result stands for failure. The job must then tell the user once and be
        // aborted: one abortOption and no endOption.
        control.printPageResult = -5;
        SetPrintJobControl(&control);
        RecordingUi boxes;
        m_planner->ui().cmdPDF->click();
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY2(boxes.boxes[0].text.startsWith(QStringLiteral("Err:PrintOut(")), qPrintable(boxes.boxes[0].text));
        QVERIFY(control.log->only({"endOption"}).isEmpty());
        QCOMPARE(control.log->only({"abortOption"}).size(), 1);
    }
    {
        // A failing start: the drawing class says why; the planner adds no box of its own.
        RecordingReportControl control;
        // Fails one step earlier than the block above. The same planner is used again, so this
        // also shows that a failed job does not block the next one.
        control.startOptionResult = -3;
        SetPrintJobControl(&control);
        RecordingUi boxes;
        m_planner->ui().cmdPDF->click();
        QVERIFY(boxes.boxes.size() <= 1);
        for (const RecordedBox& box : boxes.boxes) QVERIFY(!box.text.startsWith(QStringLiteral("Err:PrintGraphSheet(")));
        // After a failed start the job must not go on to open a form.
        QVERIFY(control.log->only({"openForm"}).isEmpty());
    }
}

void PlannerQTest::drawingFailureIsContained()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("描画", 1));
    GraphChartRecord& chart = CurrentSurvey.SheetList[1].Charts[1];
    // The chart gets a type and a size so that drawing it reaches a line call, the one made to
    // fail below.
    chart.GraphType = 1;
    chart.SizeX = 100;
    chart.SizeY = 60;
    prepare(1);
    // A copy to show that a failed drawing leaves the sheets as they were.
    const EntryList<GraphSheetRecord> before = PlannerSheets;
    RecordingReportControl control;
    // Makes the control's line call fail in the middle of the page, after the job has started. The
    // planner has to catch that itself: one message, one abort, and the window enabled again.
    control.log->failOn.insert(QStringLiteral("line"));
    SetPrintJobControl(&control);
    RecordingUi boxes;
    m_planner->ui().cmdPDF->click();
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY2(boxes.boxes[0].text.startsWith(QStringLiteral("Err:PrintGraphSheet(")), qPrintable(boxes.boxes[0].text));
    QVERIFY(boxes.boxes[0].text.endsWith(u')'));
    QCOMPARE(control.log->only({"abortOption"}).size(), 1);
    QVERIFY(control.log->only({"endOption"}).isEmpty());
    QCOMPARE(PlannerSheets, before);
    QVERIFY(m_planner->isEnabled());
}

void PlannerQTest::chartListTimerRules()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("一", 1));
    CurrentSurvey.SheetList.Append(sheetWithCharts("二", 2));
    prepare(1);
    m_planner->show();
    // The rules tested here depend on the keyboard focus, which a widget gets only in an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(m_planner.get()));
    FlexGrid* grid = m_planner->ui().gridGraphList;
    grid->setFocus();
    // One chart: no chart row current leaves the header row current.
    grid->setRow(0);
    // Nothing is expected to happen, so there is no condition to wait for; 20 ms give the timer
    // the chance to act.
    QTest::qWait(20);
    QCOMPARE(grid->row(), 0);
    m_planner->ui().cobSheetNo->setCurrentIndex(1);
    emit m_planner->ui().cobSheetNo->activated(1);
    grid->setFocus();
    grid->setRow(0);
    // With two charts the header row does not stay current: the timer moves it to row 1. The
    // change comes later, so the check is repeated until it holds.
    QTRY_COMPARE(grid->row(), 1);
    // The type column stays closed; the title column opens for typing as soon as it is current.
    grid->setCurrent(2, 1);
    QTest::qWait(20);
    QVERIFY(!grid->isEditing());
    QCOMPARE(m_planner->CurrentChartNo(), 2);
    grid->setCurrent(2, 2);
    // Column 2 is the title, and here the editor opens without a key or click.
    QTRY_VERIFY(grid->isEditing());
}

void PlannerQTest::doubleClickInTheChartListOpensTheSettings()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("設定", 2));
    CurrentSurvey.SheetList[1].Charts[2].GraphType = 1;
    prepare(1);
    m_planner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_planner.get()));
    ScriptedChildren children;
    // The settings dialog opens inside the double-click below and holds it until closed, so its
    // steps are queued first.
    children.then([](QDialog* child) {
        QCOMPARE(child->objectName(), QStringLiteral("frmGraphSetting"));
        child->findChild<QLineEdit*>(QStringLiteral("txtグラフタイトル"))->setText(QStringLiteral("水位"));
        child->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    FlexGrid* grid = m_planner->ui().gridGraphList;
    // The model leaves out the header row, so model row 1 is grid row 2.
    const QPoint cell = grid->visualRect(grid->model()->index(1, 1)).center();  // chart 2, type column
    // A user's double-click: press, release, then the second press that the system reports as a double-click.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(children.opened, QStringList{"frmGraphSetting"});
    // The first press already makes chart 2 current, and the dialog's new title must reach both
    // the record and the grid cell.
    QCOMPARE(m_planner->CurrentChartNo(), 2);
    QCOMPARE(PlannerSheets[1].Charts[2].Title, QStringLiteral("水位"));
    QCOMPARE(grid->textMatrix(2, 2), QStringLiteral("水位"));
}

void PlannerQTest::userPaperPickMovesThePicture()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("用紙", 1));
    prepare(1);
    m_planner->show();
    QVERIFY(QTest::qWaitForWindowActive(m_planner.get()));
    Ui::frmPlanGraph& ui = m_planner->ui();
    // The sheet starts with paper type 1, which has the wide picture.
    QCOMPARE(ui.picLayout->width(), TwipsToPixelsX(5664));
    // A pick through the keyboard, as a user makes it: the handler runs and the sheet takes it on focus loss.
    ui.cboPrintType->setFocus();
    // From index 1, six steps down end at 7, a type with the narrow picture. Real key events make
    // the box emit its signals itself.
    for (int i = 0; i < 6; ++i) QTest::keyClick(ui.cboPrintType, Qt::Key_Down);
    QCOMPARE(ui.cboPrintType->currentIndex(), 7);
    QCOMPARE(m_planner->CurrentPaperType, 7);
    QCOMPARE(ui.picLayout->width(), TwipsToPixelsX(2831));
    QCOMPARE(ui.picLayout->x(), TwipsToPixelsX(2007));
    // Moving the focus away is what stores the paper type, so the record is checked only after
    // this.
    ui.txt図面名->setFocus();
    QTRY_COMPARE(PlannerSheets[1].SheetType, 7);
    // The title box and a check list store theirs when they lose the focus too.
    QTest::keyClicks(ui.txt図面名, QStringLiteral("-2"));
    ui.lsv測定日->setFocus();
    QTRY_COMPARE(PlannerSheets[1].Title, QStringLiteral("用紙-2"));
    // Unticking item 2 of 3 leaves 1 and 3, stored as "0103" once the list loses the focus.
    ui.lsv測定日->setChecked(2, false);
    ui.txt図面名->setFocus();
    QTRY_COMPARE(PlannerSheets[1].描画測定日, QStringLiteral("0103"));
}

void PlannerQTest::noSecondJobOrCloseWhileAnOutputRuns()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("実行中", 1));
    prepare(1);
    m_planner->show();
    RecordingReportControl control;
    SetPrintJobControl(&control);
    RecordingUi boxes;
    m_opener.opened.clear();
    bool disabledDuring = false;
    // Runs inside open(), while the PDF job is still in progress, and tries what could disturb it:
    // another job, closing the window, and Cancel.
    m_opener.during = [&] {
        disabledDuring = !m_planner->isEnabled();
        m_planner->StartGraphSheetOutput(5);  // a second job asked for while the first waits
        m_planner->close();
        m_planner->ui().cmdCancel->click();
    };
    m_planner->ui().cmdPDF->click();
    // The hook refers to locals of this test, while the opener lives on into the next ones.
    m_opener.during = nullptr;
    QVERIFY(disabledDuring);
    QCOMPARE(m_opener.opened.size(), 1);
    // One start and one opened file: the second request was dropped, not queued.
    QCOMPARE(control.log->only({"startOption"}).size(), 1);
    QVERIFY(m_planner->isVisible());
    QVERIFY(m_planner->isEnabled());
    // Still 0, so neither the close nor the Cancel click took effect.
    QCOMPARE(m_planner->pbRetuen, 0);
}

void PlannerQTest::previewFollowsTheChartListAtTheNextPaint()
{
    CurrentSurvey.SheetList.Append(sheetWithCharts("プレビュー", 1));
    CurrentSurvey.SheetList[1].SheetType = 0;
    GraphChartRecord& chart = CurrentSurvey.SheetList[1].Charts[1];
    chart.GraphType = 3;
    // The size of the whole A4 landscape sheet in millimetres, which puts the crossing of the
    // diagonals at the middle of the paper.
    chart.SizeX = 297;
    chart.SizeY = 210;
    prepare(1);
    m_planner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_planner.get()));
    Ui::frmPlanGraph& ui = m_planner->ui();
    // repaint() does nothing on a hidden widget, so this page is brought to the front first.
    ui.sstChartSetting->setCurrentIndex(2);
    PictureBoxWidget* picture = ui.picLayout;
    // The whole paper is the chart: its diagonals and "①" cross the picture's centre.
    const QPoint centre(TwipsToPixelsX(100 + 5464 / 2.0), TwipsToPixelsY(100 + 3805 / 2.0));
    // Counts dark pixels in a 5 x 5 block, since rounding from twips can shift the lines by a
    // pixel.
    const auto darkPixelsNearCentre = [&] {
        int dark = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) dark += qGray(picture->image().pixel(centre + QPoint(dx, dy))) < 128;
        return dark;
    };
    picture->repaint();
    QVERIFY(darkPixelsNearCentre() > 0);
    // A width cell emptied in the list (not yet committed): the next paint leaves the chart out.
    ui.gridGraphList->setTextMatrix(1, 5, QString());
    picture->repaint();
    QCOMPARE(darkPixelsNearCentre(), 0);
}

// Supplies main() with an application object and one PlannerQTest. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PlannerQTest)
#include "PlannerQTest.moc"
