// The entry windows driven directly over a survey in memory: layouts, the fill and the store,
// OK, Shift+OK, Cancel and the frame's close, input method and edit modes, activation, the
// cursor keeper, copy, the reference choice, the auto-OK and the depth-column dialog.

#include "DatePicker.h"
#include "DepthGeneration.h"
#include "EntryBinders.h"
#include "EntryGridColumns.h"
#include "EntryWindowFixture.h"
#include "EntryWindowPlaces.h"
#include "EntryWindowRun.h"
#include "KeyedStatusBar.h"
#include "ModuleSub.h"
#include "NumberBox.h"
#include "OwnSettingsFolder.h"
#include "RecordingUi.h"
#include "Twips.h"
#include "frmCreateDepth.h"
#include "TypedText.h"
#include "KeyboardLayer.h"
#include "frm傾斜Experiment.h"
#include "frm歪Experiment.h"

#include "TestPictures.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

QString shotFolder()
{
    return TestPictureFolder(QStringLiteral("entry"));
}

// Leaves out the header row; in the first-measurement layout the spare row appears as a final
// empty text.
QStringList column(FlexGrid* grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid->rows(); ++r) texts << grid->textMatrix(r, col);
    return texts;
}

// The pending events are run so that the tidying on first activation is done before the caller
// looks at the grid. A QVERIFY that fails here leaves this helper only; the calling test goes on,
// though it is already marked as failed.
void showAndActivate(QWidget* w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs the private slots in the order declared, with init before each one and a _data slot
// supplying the rows for its namesake. The tests share the global survey, the settings folder and
// the clipboard, so whatever init does not reset has to be put back by the test that changed it.
class EntryWindowQTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newFirstMeasurementOfAnEmptySurvey();
    void laterLayoutShowsTheDepthsOfMeasurementOne_data();
    void laterLayoutShowsTheDepthsOfMeasurementOne();
    void newLaterMeasurementTakesReferencesOfMeasurementOne();
    void readingsKeepTheInputDigits();
    void timeBoxNormalisesAndStores();
    void aMissingDateShowsToday();
    void answersAndTheModifiedFlag_data();
    void answersAndTheModifiedFlag();
    void inputMethodIsRestoredPerKind();
    void activationTidiesOnFirstShowAndAfterAChildOnly();
    void keeperSlidesOffLockedCellsAndOpensTheEditor();
    void typedDepthsMoveToTheirPlace();
    void selectModeCopiesARange();
    void referenceChangeRecomputes();
    void autoOkPressesOkAfterItsInterval();
    void autoOkWaitsForAnOpenChild();
    void depthDialogPlacePresetAndGeneration_data();
    void depthDialogPlacePresetAndGeneration();
    void depthDialogTakesFullWidthNumbers();
    void chartExchangeTakesRowsBackOnlyAfterOk_data();
    void chartExchangeTakesRowsBackOnlyAfterOk();
    void screenshots();

private:
    // Declared before m_settings so that it is destroyed after it: the settings object goes while
    // its folder still exists. The optional lets initTestCase check the folder first.
    QTemporaryDir m_config;
    std::optional<OwnSettingsFolder> m_settings;
};

void EntryWindowQTest::initTestCase()
{
    QVERIFY(m_config.isValid());
    m_settings.emplace(m_config.path());
    InstallKeyboardLayer(); // the program's keys: Escape closes no window
}

// A failed check returns from its test at once, so the globals are reset here and not at the end
// of each test. Measurement number -1 stands for a new measurement, and with an empty survey that
// makes it the first one.
void EntryWindowQTest::init()
{
    CurrentSurveyId = 12;
    CurrentMeasurementNo = -1;
    CurrentSurvey = SurveyWithRows(InclinometerKind, {});
    OverrideShiftDown(false);
    SetAutoResistIntervalMs(2000);
}

void EntryWindowQTest::newFirstMeasurementOfAnEmptySurvey()
{
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    QCOMPARE(w->windowTitle(), QStringLiteral("傾斜計測定"));
    QVERIFY(w->state.firstMeasurement);
    // The header and one spare row to type the first depth into.
    QCOMPARE(w->grid()->rows(), 2);
    QCOMPARE(w->grid()->fixedCols(), 1);
    QVERIFY(w->cmd深度作成->isVisible());
    QVERIFY(!w->cbo初期日時->isVisible());
    QVERIFY(!w->lbl初期値->isVisible());
    QCOMPARE(DatePicker::fromSerial(w->date試験日->value()), QDate::currentDate());
    QCOMPARE(w->txt測定者->text(), QString());
    QCOMPARE(w->sbStatusBar->panelText(QStringLiteral("測定No")), QStringLiteral("測定No:New"));
    // Numbers are padded to four places, so 12 gets two blanks and measurement 3, in the later
    // layout, gets three. The word New takes no padding.
    QCOMPARE(w->sbStatusBar->panelText(QStringLiteral("調査ID")), QStringLiteral("調査ID:  12"));
    QCOMPARE(w->lbl調査名称->text(), QStringLiteral("地すべり観測"));
    QCOMPARE(w->lbl測点名->text(), QStringLiteral("BV-1"));
    QCOMPARE(w->cmdOK->text(), QStringLiteral("ＯＫ"));
    // The button follows EntryPlaces().RunProfileChart, which is unset here; the chart test below
    // sets it before loading and finds the button enabled.
    QVERIFY2(!w->cmdViewGraph->isEnabled(), "no chart is installed");
}

void EntryWindowQTest::laterLayoutShowsTheDepthsOfMeasurementOne_data()
{
    QTest::addColumn<int>("ownRows");
    QTest::addColumn<int>("shownRows");
    // Whether the measurement has 18 or 22 rows of its own, the window ends up with the 20 depths
    // of measurement 1.
    QTest::newRow("fewer rows than measurement 1") << 18 << 20;
    QTest::newRow("more rows than measurement 1") << 22 << 20;
}

void EntryWindowQTest::laterLayoutShowsTheDepthsOfMeasurementOne()
{
    QFETCH(int, ownRows);
    QFETCH(int, shownRows);
    // The load brings every measurement to measurement 1's rows; the list changed afterwards.
    CurrentSurvey = SurveyWithRows(InclinometerKind, {20, 20, 20});
    auto& rows = CurrentSurvey.MeasurementList[3].Rows;
    rows.Resize(ownRows);
    // Resizing to 22 adds rows 21 and 22 without readings of their own, so they are copied from
    // row 20. With 18 rows the loop does not run.
    for (int i = 21; i <= ownRows; ++i) rows[i] = rows[20];
    CurrentMeasurementNo = 3;
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    // Before the first activation the grid still has room for the longer of the two measurements
    // plus header and spare row: 22 rows for 18 of its own, 24 for 22. Tidying then leaves 21, the
    // header and 20 depths.
    QCOMPARE(w->grid()->rows(), std::max(20, ownRows) + 2);
    showAndActivate(w.get());
    QVERIFY(!w->state.firstMeasurement);
    QCOMPARE(w->grid()->fixedCols(), 2);
    QVERIFY(!w->cmd深度作成->isVisible());
    QVERIFY(w->cbo初期日時->isVisible());
    QCOMPARE(w->sbStatusBar->panelText(QStringLiteral("測定No")), QStringLiteral("測定No:   3"));
    QCOMPARE(w->grid()->rows(), shownRows + 1);
    QCOMPARE(w->grid()->textMatrix(20, 1), QStringLiteral("10.00"));
    // Row 1: readings 31 and -29 give 30; reference 10 (measurement 1), change 20, and the
    // cumulative change sums the changes of the rows with readings below.
    QCOMPARE(w->grid()->textMatrix(1, 2), QStringLiteral("31.00"));
    QCOMPARE(w->grid()->textMatrix(1, 6), QStringLiteral("30"));
    QCOMPARE(w->grid()->textMatrix(1, 8), QStringLiteral("10.000"));
    QCOMPARE(w->grid()->textMatrix(1, 10), QStringLiteral("20"));
    // In each row with readings the X change is 20, since measured X is 10 k + i - 1 for row i of
    // measurement k. With 18 rows the sum at row 1 is 360; with 22 it is 400, as the two extra
    // rows do not count.
    const int withReadings = std::min(ownRows, 20);
    QCOMPARE(w->grid()->textMatrix(1, 12), QString::number(20 * withReadings));
    // The reading X1 is 10 k + i, so 50 for row 20 of measurement 3. With 18 rows the depth is
    // shown and the reading stays blank.
    QCOMPARE(w->grid()->textMatrix(20, 2), ownRows >= 20 ? QStringLiteral("50.00") : QString());
}

void EntryWindowQTest::newLaterMeasurementTakesReferencesOfMeasurementOne()
{
    CurrentSurvey = SurveyWithRows(InclinometerKind, {20, 20});
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    QCOMPARE(w->cbo初期日時->currentIndex(), 0);
    QCOMPARE(w->cbo初期日時->currentText(), QStringLiteral("初回測定日"));
    // The header and 20 depths: the later layout has no spare row, because its depths are fixed by
    // measurement 1.
    QCOMPARE(w->grid()->rows(), 21);
    // Row 20 of measurement 1 has readings 30 and -28, which give (30 + 28) / 2 = 29. Its Y
    // readings 1 and -1 give 1.
    QCOMPARE(w->grid()->textMatrix(20, 8), QStringLiteral("29.000"));
    QCOMPARE(w->grid()->textMatrix(20, 9), QStringLiteral("1.000"));
    // Depths and references are filled in for a new measurement, the readings are left for the
    // user.
    QCOMPARE(w->grid()->textMatrix(20, 2), QString());
}

void EntryWindowQTest::readingsKeepTheInputDigits()
{
    // With the third argument at 3 the reading shows three decimals, where the other tests see
    // two, as in 31.00.
    DigitSettingsGuard digits(false, 3, 3);
    CurrentSurvey = SurveyWithRows(InclinometerKind, {2});
    CurrentSurvey.MeasurementList[1].Rows[1].指示値X1 = 1.234;
    CurrentMeasurementNo = 1;
    SurveyWindowStandIn survey(InclinometerKind);
    // Runs in place of the modal loop: RunEntryWindow hands the window to this script and goes on
    // when it returns, so the click on OK has to happen in here.
    ScriptedChildren answer([](QDialog* child) {
        child->show();
        static_cast<MeasurementEntryWindow*>(child)->cmdOK->click();
    });
    auto w = LoadTiltEntryWindow(&survey);
    QCOMPARE(w->grid()->textMatrix(1, 2), QStringLiteral("1.234"));
    QCOMPARE(RunEntryWindow(&survey, w.get()), 1);
    // Compared exactly: the trip from record to cell and back must not cost the third decimal.
    QCOMPARE(CurrentSurvey.MeasurementList[1].Rows[1].指示値X1, 1.234);
}

void EntryWindowQTest::timeBoxNormalisesAndStores()
{
    CurrentSurvey = SurveyWithRows(InclinometerKind, {2});
    CurrentMeasurementNo = 1;
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    QCOMPARE(w->txt開始時間->text(), QStringLiteral("9:30"));
    // The stored value 38444 + 9.5 / 24 is split between two boxes, the whole day in the date box
    // and the fraction in the time box.
    QCOMPARE(w->date試験日->value(), 38444.0);
    const struct {
        const char* typed;
        const char* shown;
        double stored;
    } cases[] = {{"9", "9:00", 38444.0 + 9.0 / 24}, {"9.30", "9:30", 38444.0 + 9.5 / 24}, {"", "", 38444.0}};
    for (const auto& c : cases) {
        w->txt開始時間->setText(QString::fromUtf8(c.typed));
        // QLineEdit does not emit editingFinished for setText, so the signal that makes the box
        // tidy its text is sent by hand.
        emit w->txt開始時間->editingFinished();
        QCOMPARE(w->txt開始時間->text(), QString::fromUtf8(c.shown));
        // Direction 0 moves the values from the window into the current measurement. It runs
        // within the loop so that each typed time is checked in the record as well as in the box.
        BindTiltMeasurement(0, &survey, w.get());
        // The tolerance is in days: 1e-9 of a day is under a tenth of a millisecond.
        QVERIFY(qAbs(CurrentSurvey.MeasurementList[1].測定日時 - c.stored) < 1e-9);
    }
}

void EntryWindowQTest::aMissingDateShowsToday()
{
    CurrentSurvey = SurveyWithRows(InclinometerKind, {2});
    CurrentSurvey.MeasurementList[1].測定日時 = MissingValue;
    CurrentMeasurementNo = 1;
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    QCOMPARE(DatePicker::fromSerial(w->date試験日->value()), QDate::currentDate());
    // Today's date is offered as a start, but no time is made up for it.
    QCOMPARE(w->txt開始時間->text(), QString());
}

void EntryWindowQTest::answersAndTheModifiedFlag_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("measurements");
    // The Modified flag uses -1 for true, and it must remain 0 when nothing was stored.
    QTest::addColumn<int>("modified");
    QTest::newRow("OK stores into the opened measurement") << "ok" << 1 << 2 << -1;
    QTest::newRow("Shift+OK appends a new one") << "shift" << 2 << 3 << -1;
    QTest::newRow("Cancel stores nothing") << "cancel" << 0 << 2 << 0;
    QTest::newRow("the frame's close is a cancel") << "close" << 0 << 2 << 0;
    QTest::newRow("Escape leaves the window open, then Cancel") << "escape" << 0 << 2 << 0;
}

void EntryWindowQTest::answersAndTheModifiedFlag()
{
    QFETCH(QString, gesture);
    QFETCH(int, answer);
    QFETCH(int, measurements);
    QFETCH(int, modified);
    CurrentSurvey = SurveyWithRows(InclinometerKind, {3, 3});
    CurrentSurvey.Modified = 0;
    // A copy taken before the window opens, so that the untouched measurement can be compared as a
    // whole after Cancel and after Shift+OK.
    const MeasurementRecord opened = CurrentSurvey.MeasurementList[2];
    CurrentMeasurementNo = 2;
    SurveyWindowStandIn survey(InclinometerKind);
    // A marker in the survey window's list: refilling the list overwrites it, so it survives only
    // if the list was left alone.
    survey.list.setTextMatrix(1, 1, QStringLiteral("stale"));
    ScriptedChildren script([&](QDialog* child) {
        auto* w = static_cast<MeasurementEntryWindow*>(child);
        child->show();
        // Changed for each gesture, so a cancel that stored something would show up in the
        // comparison with the copy.
        w->txt測定者->setText(QStringLiteral("新しい測定者"));
        if (gesture == "close") {
            child->close();
            return;
        }
        // The keyboard layer installed in initTestCase keeps Escape from closing the dialog. The
        // gesture then ends through Cancel, as the script has to leave the window answered.
        if (gesture == "escape") {
            QTest::keyClick(child, Qt::Key_Escape);
            QVERIFY(child->isVisible());
        }
        // A click made by the program carries no key state, so Shift is simulated through the
        // override. It is set just around the click and released at once, or it would reach
        // whatever runs next.
        OverrideShiftDown(gesture == "shift");
        (gesture == "cancel" || gesture == "escape" ? w->cmdCancel : w->cmdOK)->click();
        OverrideShiftDown(false);
    });
    QCOMPARE(OpenTiltMeasurement(&survey), answer);
    const auto& list = CurrentSurvey.MeasurementList;
    QCOMPARE(list.UpperBound(), measurements);
    QCOMPARE(int(CurrentSurvey.Modified), modified);
    QCOMPARE(survey.list.textMatrix(1, 1) == QStringLiteral("stale"), answer == 0);
    // The header plus one line per measurement: 3 rows for two measurements, 4 once Shift+OK has
    // appended the third.
    QCOMPARE(survey.list.rows(), answer == 2 ? 4 : 3);
    // With answer 2 the opened measurement must equal its copy, because the edited values belong
    // to the appended one alone.
    if (answer == 1) QCOMPARE(list[2].測定者, QStringLiteral("新しい測定者"));
    else QCOMPARE(list[2], opened);
    if (answer == 2) {
        QCOMPARE(list[3].測定者, QStringLiteral("新しい測定者"));
        QCOMPARE(list[3].Rows.UpperBound(), 3);
        // The appended measurement becomes the current one and its line is selected in the list.
        QCOMPARE(CurrentMeasurementNo, int16_t(3));
        QCOMPARE(survey.list.row(), 3);
    }
}

void EntryWindowQTest::inputMethodIsRestoredPerKind()
{
    SurveyWindowStandIn survey(InclinometerKind);
    {
        // Both windows are destroyed at the end of this block, so the pair loaded afterwards can
        // know the choice only from what was remembered outside them. Tilt takes method 2 and
        // strain method 1, which would expose a value shared by the two kinds.
        auto tilt = LoadTiltEntryWindow(&survey);
        tilt->mnuInputType[2]->trigger();
        auto strain = LoadStrainEntryWindow(&survey);
        QCOMPARE(strain->mnuInputType0->actions().size(), 2);
        strain->mnuInputType[1]->trigger();
    }
    auto tilt = LoadTiltEntryWindow(&survey);
    auto strain = LoadStrainEntryWindow(&survey);
    QCOMPARE(tilt->state.inputType, int16_t(2));
    QVERIFY(tilt->mnuInputType[2]->isChecked());
    QVERIFY(!tilt->mnuInputType[0]->isChecked());
    QCOMPARE(strain->state.inputType, int16_t(1));
    QVERIFY(strain->mnuInputType[1]->isChecked());
    // The choice outlives the windows and init does not reset it. The typing tests further down
    // count on method 0, so both kinds are set back.
    tilt->mnuInputType[0]->trigger();
    strain->mnuInputType[0]->trigger();
}

void EntryWindowQTest::activationTidiesOnFirstShowAndAfterAChildOnly()
{
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    FlexGrid* grid = w->grid();
    // Three rows under the header, with the depths deliberately out of order and the last one left
    // blank as the spare row.
    grid->setRows(4);
    grid->setTextMatrix(1, 1, QStringLiteral("2.00"));
    grid->setTextMatrix(2, 1, QStringLiteral("1.00"));
    showAndActivate(w.get());
    QCOMPARE(column(grid, 1), (QStringList{"1.00", "2.00", ""}));
    // A reading typed into the spare row before its depth survives a return from elsewhere.
    grid->setTextMatrix(3, 2, QStringLiteral("5"));
    // Sent by hand so that the test does not depend on the window system switching windows.
    // Neither this round nor the hide and show after it may tidy: row 3 has no depth yet, so
    // tidying would drop it together with its reading 5.
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w.get(), &deactivate);
    QCoreApplication::sendEvent(w.get(), &activate);
    w->hide();
    w->show();
    QCoreApplication::processEvents();
    QCOMPARE(grid->rows(), 4);
    QCOMPARE(grid->textMatrix(3, 2), QStringLiteral("5"));
    // Back from a child of its own (the depth dialog, cancelled): tidied again.
    ScriptedChildren cancel([](QDialog* child) { static_cast<frmCreateDepth*>(child)->pbRetuen = 0; });
    w->cmd深度作成->click();
    QCOMPARE(column(grid, 1), (QStringList{"1.00", "2.00", ""}));
    // The old spare row went with its reading, and the empty row now seen is a fresh one.
    QCOMPARE(grid->textMatrix(3, 2), QString());
}

void EntryWindowQTest::keeperSlidesOffLockedCellsAndOpensTheEditor()
{
    CurrentSurvey = SurveyWithRows(InclinometerKind, {3, 3});
    CurrentMeasurementNo = 2;
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    // QApplication::focusWidget, used below to find the editor, finds one only in the active
    // window, so the window is activated and the grid focused before the cursor moves.
    QApplication::setActiveWindow(w.get());
    w->grid()->setFocus();
    // Column 9 holds a reference value and is locked. The keeper moves back along the row to
    // column 7, measured Y, the nearest cell that can be edited.
    w->grid()->setCurrent(2, 9);
    // The editor is opened through the event loop and not within setCurrent, so the test has to
    // wait for it.
    QTRY_VERIFY(w->grid()->isEditing());
    QCOMPARE(w->grid()->col(), 7);
    QCOMPARE(w->grid()->row(), 2);
    // Typing into the open editor and Enter: method 0 moves from measured Y to measured X of the
    // next row, and the back-solved readings give the typed value.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && w->grid()->isAncestorOf(editor));
    // Selects the old text so that the 4 replaces it and is not added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(w->grid()->row(), 3);
    QCOMPARE(w->grid()->col(), 6);
    QCOMPARE(w->grid()->textMatrix(2, 7), QStringLiteral("4"));
    // The first Y reading is kept and the second is solved from it: 2 - 2 * 4 = -6, and (2 - (-6))
    // / 2 gives back the typed 4.
    QCOMPARE(w->grid()->textMatrix(2, 3), QStringLiteral("2"));
    QCOMPARE(w->grid()->textMatrix(2, 5), QStringLiteral("-6"));
}

void EntryWindowQTest::typedDepthsMoveToTheirPlace()
{
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    QApplication::setActiveWindow(w.get());
    w->grid()->setFocus();
    // Method 0 in the first layout: depth, four readings, then the depth of the next row.
    const QStringList typed{"1.5", "3", "1", "-1", "-3", "0.5", "8"};
    for (const QString& text : typed) {
        QTRY_VERIFY(w->grid()->isEditing());
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && w->grid()->isAncestorOf(editor));
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // 0.5 went above 1.5 with its row, the cursor followed it to X1 and a spare row was added; what was typed shows
    // through its column's pattern.
    QTRY_COMPARE(column(w->grid(), 1), (QStringList{"0.50", "1.50", ""}));
    // The 8 was typed after the sort, so it must be in row 1 beside depth 0.50. Had the cursor
    // stayed on row 2 it would have overwritten the 3 of depth 1.50.
    QCOMPARE(w->grid()->textMatrix(1, 2), QStringLiteral("8.00"));
    QCOMPARE(w->grid()->row(), 1);
    QCOMPARE(w->grid()->col(), 3);
    // The row of depth 1.50 kept its readings 3, 1, -1 and -3 on the way down: X is (3 + 1) / 2
    // and Y is (1 + 3) / 2.
    QCOMPARE(w->grid()->textMatrix(2, 6), QStringLiteral("2"));
    QCOMPARE(w->grid()->textMatrix(2, 7), QStringLiteral("2"));
}

void EntryWindowQTest::selectModeCopiesARange()
{
    CurrentSurvey = SurveyWithRows(InclinometerKind, {3, 3});
    CurrentMeasurementNo = 2;
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    w->mnuEditModeSelect->trigger();
    QVERIFY(w->mnuEditModeSelect->isChecked());
    QVERIFY(!w->mnuEditModeInput->isChecked());
    // Select mode closes the cell editor, so Ctrl+C and Ctrl+V reach the grid and not a text box.
    QVERIFY(!w->grid()->isEditing());
    w->grid()->selectRange(1, 2, 2, 3);
    QTest::keyClick(w->grid(), Qt::Key_C, Qt::ControlModifier);
    // Cells are parted by tabs and rows by CR LF, with none after the last row. The texts are
    // copied as shown, decimals included.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("21.00\t2.00\r\n22.00\t2.00"));
    // Paste it two rows lower: the block is cut at the last row, and its cells hold what a typed 7 would.
    QGuiApplication::clipboard()->setText(QStringLiteral("7\t1\r\n8\t1\r\n"));
    // Two rows are pasted starting at the last one: the 7 goes into row 3, and the row with the 8
    // has no place and must not lengthen the grid.
    w->grid()->setCurrent(3, 2);
    QTest::keyClick(w->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->grid()->textMatrix(3, 2), QStringLiteral("7.00"));
    QCOMPARE(w->grid()->rows(), 4);
    w->mnuEditModeInput->trigger();
    QVERIFY(w->mnuEditModeInput->isChecked());
}

void EntryWindowQTest::referenceChangeRecomputes()
{
    CurrentSurvey = SurveyWithRows(InclinometerKind, {3, 3, 3});
    CurrentMeasurementNo = 3;
    SurveyWindowStandIn survey(InclinometerKind);
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    QCOMPARE(w->grid()->textMatrix(1, 10), QStringLiteral("20"));  // against measurement 1
    w->cbo初期日時->setCurrentIndex(1);                             // 前回測定日: measurement 2
    QCOMPARE(w->state.referenceNo, int16_t(2));
    QCOMPARE(w->grid()->textMatrix(1, 8), QStringLiteral("20.000"));
    // Measured X in row 1 is 30, 20 and 10 for measurements 3, 2 and 1, so the change falls from
    // 20 to 10 when the reference moves from measurement 1 to measurement 2.
    QCOMPARE(w->grid()->textMatrix(1, 10), QStringLiteral("10"));
    QCOMPARE(w->grid()->cellBackColor(1, 8), LockedCellColor);
    w->cbo初期日時->setCurrentIndex(2);                             // 入力: the cells become editable
    QCOMPARE(w->grid()->cellBackColor(1, 8), WindowBackgroundColor());
    // Choosing measurement 1 overwrites this text with 10.000. On the way back to typed input the
    // cells keep what they show, so the earlier 1.2345 is gone and not restored.
    w->grid()->setTextMatrix(1, 8, QStringLiteral("1.2345"));
    w->cbo初期日時->setCurrentIndex(0);
    w->cbo初期日時->setCurrentIndex(2);
    QCOMPARE(w->grid()->textMatrix(1, 8), QStringLiteral("10.000"));
}

void EntryWindowQTest::autoOkPressesOkAfterItsInterval()
{
    // Set before the window is loaded, which takes the interval over into its timer. Loading does
    // not start the timer; the test does that itself.
    SetAutoResistIntervalMs(40);
    CurrentSurvey = SurveyWithRows(StrainGaugeKind, {3});
    CurrentMeasurementNo = -1;
    SurveyWindowStandIn survey(StrainGaugeKind);
    bool hiddenByItself = false;
    ScriptedChildren script([&](QDialog* child) {
        child->show();
        // The script presses nothing. It only keeps events running for up to three seconds, so the
        // window can be hidden by the timer alone.
        hiddenByItself = QTest::qWaitFor([child] { return !child->isVisible(); }, 3000);
    });
    auto w = LoadStrainEntryWindow(&survey);
    QCOMPARE(w->tmrAutoResist->interval(), 40);
    QVERIFY(!w->tmrAutoResist->isActive());
    w->tmrAutoResist->start();
    QCOMPARE(RunEntryWindow(&survey, w.get()), 1);
    QVERIFY(hiddenByItself);
    // The window was opened for a new measurement, so a plain OK appends one here and does not
    // overwrite measurement 1. Its three rows come from the depths of measurement 1.
    QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), 2);
    QCOMPARE(CurrentSurvey.MeasurementList[2].Rows.UpperBound(), 3);
}

void EntryWindowQTest::autoOkWaitsForAnOpenChild()
{
    SetAutoResistIntervalMs(20);
    CurrentSurvey = SurveyWithRows(StrainGaugeKind, {});
    SurveyWindowStandIn survey(StrainGaugeKind);
    auto w = LoadStrainEntryWindow(&survey);
    showAndActivate(w.get());
    // Starts as true so that the test also fails if the script is never run.
    bool okWhileChildOpen = true;
    ScriptedChildren script([&](QDialog* child) {
        // At 150 ms against an interval of 20 ms the timer comes due several times while the child
        // is open. The window must still be unanswered and visible after that.
        QTest::qWait(150);  // the timer fires meanwhile
        okWhileChildOpen = w->pbRetuen != 0 || !w->isVisible();
        static_cast<frmCreateDepth*>(child)->pbRetuen = 0;
    });
    w->tmrAutoResist->start();
    w->cmd深度作成->click();
    QVERIFY(!okWhileChildOpen);
    // No events are run between the click and this check, so the delayed OK has to be carried out
    // on the way back from the child and not at some later tick.
    QCOMPARE(w->pbRetuen, 1);
    QVERIFY(!w->isVisible());
}

void EntryWindowQTest::depthDialogTakesFullWidthNumbers()
{
    CurrentSurvey.Detail.削孔深度 = 0;
    SurveyWindowStandIn survey(InclinometerKind);
    // Collects message boxes instead of showing them; the empty list at the end proves that the
    // numbers were accepted without a complaint.
    RecordingUi ui;
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    ScriptedChildren script([&](QDialog* child) {
        auto* d = static_cast<frmCreateDepth*>(child);
        d->show();
        // The keys below go through focus and the Tab order, so the dialog must really be active,
        // not merely visible.
        QVERIFY(QTest::qWaitForWindowActive(d));
        const std::pair<NumberBox*, QString> typed[] = {{d->txt削孔深度, QStringLiteral("２")},
                                                        {d->txt測定開始深度, QStringLiteral("０．５")},
                                                        {d->txt測定間隔, QStringLiteral("０．５")}};
        for (const auto& [box, text] : typed) {
            // Click, select the contents, type, then Tab: leaving the box by Tab ends the input as
            // a user would end it.
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            typeText(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        SaveTestPicture(d, QStringLiteral("entry"), QStringLiteral("create-depth-typed"));
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->cmd深度作成->click();
    // 0.5 to 2 in steps of 0.5 gives four depths; the spare row after them is left out of the
    // comparison.
    QCOMPARE(column(w->grid(), 1).mid(0, 4), (QStringList{"0.50", "1.00", "1.50", "2.00"}));
    QCOMPARE(ui.texts(), QStringList{});
}

void EntryWindowQTest::depthDialogPlacePresetAndGeneration_data()
{
    QTest::addColumn<double>("surveyDrilled");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<double>("drilled");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("answer");
    // An empty list means that the result is compared with GenerateDepths; a filled one is the
    // exact column expected, spare row included.
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<QString>("box");
    // The two depths the test writes first, followed by the spare row.
    const QStringList untouched{"5.00", "7.00", ""};
    QTest::newRow("10 from 0.5 by 0.5") << 12.346 << "12.35" << 10.0 << 0.5 << 0.5 << 1 << QStringList{} << "";
    // Checks the end of a long run: 0.1 has no exact binary form, and repeated adding could miss
    // the final 20.00.
    QTest::newRow("20 by 0.1 ends at 20.00") << 0.0 << "0.00" << 20.0 << 0.0 << 0.1 << 1 << QStringList{} << "";
    // Nothing lies between a start of 6 and a drilled depth of 5, so the old depths go and the
    // spare row alone remains. With a drilled depth of 0.01, in contrast, OK leaves the grid as it
    // was.
    QTest::newRow("start below the drilled depth") << 0.0 << "0.00" << 5.0 << 6.0 << 1.0 << 1 << QStringList{""} << "";
    QTest::newRow("cancel") << 0.0 << "0.00" << 10.0 << 0.0 << 1.0 << 0 << untouched << "";
    QTest::newRow("drilled depth 0.01") << 0.0 << "0.00" << 0.01 << 0.0 << 0.01 << 1 << untouched << "";
    // 9999 in steps of 0.01 would be close to a million depths. It is refused with a message, and
    // the grid stays untouched.
    QTest::newRow("too many depths") << 0.0 << "0.00" << 9999.0 << 0.0 << 0.01 << 1 << untouched
                                     << "作成する深度が多すぎます。\n測定間隔を大きくして下さい。";
}

void EntryWindowQTest::depthDialogPlacePresetAndGeneration()
{
    QFETCH(double, surveyDrilled);
    QFETCH(QString, preset);
    QFETCH(double, drilled);
    QFETCH(double, start);
    QFETCH(double, interval);
    QFETCH(int, answer);
    QFETCH(QStringList, depths);
    QFETCH(QString, box);
    CurrentSurvey.Detail.削孔深度 = surveyDrilled;
    SurveyWindowStandIn survey(InclinometerKind);
    RecordingUi ui;
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    w->grid()->setRows(3);
    w->grid()->setTextMatrix(1, 1, QStringLiteral("5.00"));
    w->grid()->setTextMatrix(2, 1, QStringLiteral("7.00"));
    // A reading beside the first depth, to show that generation rewrites the depth column and
    // leaves the readings in place.
    w->grid()->setTextMatrix(1, 2, QStringLiteral("3"));
    QPoint place;
    QString presetShown;
    ScriptedChildren script([&](QDialog* child) {
        auto* d = static_cast<frmCreateDepth*>(child);
        // Read before the script shows anything, so the caller must have placed and preset the
        // dialog before handing it over.
        place = d->pos();
        presetShown = d->txt削孔深度->text();
        QCOMPARE(d->windowTitle(), QStringLiteral("深度作成"));
        QCOMPARE(d->txt測定間隔->text(), QStringLiteral("1.00"));
        d->txt削孔深度->setText(QString::number(drilled));
        d->txt測定開始深度->setText(QString::number(start));
        d->txt測定間隔->setText(QString::number(interval));
        d->findChild<QPushButton*>(answer == 1 ? "cmdOK" : "cmdCancel")->click();
    });
    // The grid is tidied when the dialog closes; compare what the generation left before that.
    QStringList written;
    w->cmd深度作成->click();
    written = column(w->grid(), 1);
    const QPoint origin = w->frameGeometry().topLeft();
    // The place is measured from the window's outer frame, title bar included, and given in twips,
    // 1440 to the inch. At 15 twips to the pixel it is 40 to the right and 220 down.
    QCOMPARE(place, origin + QPoint(TwipsToPixelsX(600), TwipsToPixelsY(3300)));
    QCOMPARE(presetShown, preset);
    if (!depths.isEmpty()) {
        QCOMPARE(written, depths);
    } else {
        const DepthGeneration expected = GenerateDepths(drilled, start, interval);
        // One more than the generated depths, for the spare row that tidying adds at the end. The
        // last depth is therefore the entry before it.
        QCOMPARE(written.size(), expected.depths.size() + 1);
        QCOMPARE(written.first(), expected.depths.first());
        QCOMPARE(written.at(written.size() - 2), interval == 0.1 ? QStringLiteral("20.00") : QStringLiteral("10.00"));
        QCOMPARE(w->grid()->textMatrix(1, 2), QStringLiteral("3"));
    }
    QCOMPARE(ui.texts(), box.isEmpty() ? QStringList{} : QStringList{box});
    if (!box.isEmpty()) {
        QCOMPARE(ui.boxes.first().style, int(vbExclamation));
        QCOMPARE(ui.boxes.first().title, QStringLiteral("エラー"));
    }
}

void EntryWindowQTest::chartExchangeTakesRowsBackOnlyAfterOk_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << 1;
    QTest::newRow("Cancel") << 0;
}

void EntryWindowQTest::chartExchangeTakesRowsBackOnlyAfterOk()
{
    QFETCH(int, answer);
    CurrentSurvey = SurveyWithRows(InclinometerKind, {3, 3});
    CurrentMeasurementNo = 2;
    SurveyWindowStandIn survey(InclinometerKind);
    int handedRows = 0;
    QWidget* owner = nullptr;
    // Has to be set before the window is loaded, as the chart button is enabled from it. The
    // lambda captures locals of this test by reference, so it must not stay installed after the
    // test.
    EntryPlaces().RunProfileChart = [&](QWidget* entryWindow) {
        owner = entryWindow;
        handedRows = ChartDepthRows.UpperBound();
        // ChartDepthRows is the table through which window and chart exchange rows. It is changed
        // here whatever the answer, so in the Cancel case the edit exists and the window has to
        // ignore it.
        ChartDepthRows[2].指示値X1 = 40;  // the chart moved a reading: measured X (40 + 20) / 2
        return int32_t(answer);
    };
    auto w = LoadTiltEntryWindow(&survey);
    showAndActivate(w.get());
    QVERIFY(w->cmdViewGraph->isEnabled());
    w->cmdViewGraph->click();
    // EntryPlaces is shared by the whole program and init does not clear it.
    EntryPlaces().RunProfileChart = nullptr;
    QCOMPARE(owner, w.get());
    QCOMPARE(handedRows, 3);
    QCOMPARE(w->grid()->textMatrix(2, 2), answer == 1 ? QStringLiteral("40.00") : QStringLiteral("22.00"));
    // Row 2 opens with readings 22 and -20, so measured X is 21. Moving X1 to 40 gives 30, which
    // also shows that the rows are recomputed when taken back.
    QCOMPARE(w->grid()->textMatrix(2, 6), answer == 1 ? QStringLiteral("30") : QStringLiteral("21"));
}

void EntryWindowQTest::screenshots()
{
    const QString folder = shotFolder();
    const struct {
        int32_t kind;
        int measurements;
        int no;
        const char* name;
    } shots[] = {{InclinometerKind, 0, -1, "tilt-first"},
                 {InclinometerKind, 2, 2, "tilt-later"},
                 {StrainGaugeKind, 0, -1, "strain-first"},
                 {StrainGaugeKind, 2, 2, "strain-later"}};
    for (const auto& s : shots) {
        // Without measurements the window takes the first layout. With two of twelve rows, and the
        // second opened, it takes the later one.
        CurrentSurvey = s.measurements ? SurveyWithRows(s.kind, {12, 12}) : SurveyWithRows(s.kind, {});
        CurrentMeasurementNo = int16_t(s.no);
        // Declared before the window so that it outlives it: the window reads names from it and is
        // destroyed first at the end of each round.
        SurveyWindowStandIn survey(s.kind);
        std::unique_ptr<MeasurementEntryWindow> w;
        if (s.kind == InclinometerKind) w = LoadTiltEntryWindow(&survey);
        else w = LoadStrainEntryWindow(&survey);
        showAndActivate(w.get());
        // Checks that the picture could be written, not what it shows; the pictures are for
        // looking at.
        QVERIFY(w->grab().save(folder + "/" + s.name + ".png"));
    }
    frmCreateDepth dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(folder + "/depth-dialog.png"));
}

// Creates the QApplication that widgets need and runs the slots. The moc include below it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EntryWindowQTest)
#include "EntryWindowQTest.moc"
