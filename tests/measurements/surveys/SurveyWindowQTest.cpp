// The survey window on the samples: a new survey's commands with the places empty and filled,
// the places run in order with what they need, deleting a measurement, the selected measurement,
// and the names between the window and the header dialog.

#include "SurveyWorld.h"

#include "CtrlSub01.h"
#include "DataBaseAccessRainfall.h"
#include "FlexGrid.h"
#include "KeyedStatusBar.h"
#include "ModifierButton.h"
#include "StringSub01.h"
#include "SurveyProcedures.h"
#include "frm傾斜Detail.h"
#include "frm傾斜Input.h"
#include "frm歪Detail.h"
#include "frm歪Input.h"
#include "ui_frm傾斜Detail.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm歪Input.h"

#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>

namespace {

// The enabled state of every command of a survey window, as "name=0/1" in a fixed order.
template <typename Ui>
QStringList commandStates(const Ui& ui, QAction* import) {
    // Pass null for import when the window has no such item; the list then has no entry for it,
    // and the expected string must leave it out too.
    QStringList states;
    const auto add = [&](const char* name, bool on) { states << QStringLiteral("%1=%2").arg(name).arg(int(on)); };
    // The button and the menu item share one entry, which is 1 only if both are enabled. The other
    // commands have an entry for each control.
    add("詳細", ui.cmdDetail->isEnabled() && ui.mnuEditDetail->isEnabled());
    add("新規", ui.cmdNewExperiment->isEnabled());
    add("新規入力", ui.mnuDataNew->isEnabled());
    add("既存", ui.cmdEditExperiment->isEnabled());
    add("修正", ui.mnuDataEdit->isEnabled());
    add("削除", ui.mnuDataDelete->isEnabled());
    add("測定表", ui.cmdPrint->isEnabled());
    add("計算表", ui.mnuPrint01->isEnabled());
    add("図面", ui.cmdGraph->isEnabled());
    add("図面印刷", ui.mnuPrint02->isEnabled());
    if (import) add("インポート", import->isEnabled());
    return states;
}

// Fills every place with a double that records its calls; the measurement place appends a new
// measurement for -1 and refills the list, as the entry window's binder does.
struct PlaceDoubles {
    // Holds the calls in the order they were made. The functions put into the places keep a
    // pointer to this object, so it must outlive the window that may call them; the tests
    // therefore declare it before the window.
    QStringList calls;
    explicit PlaceDoubles(int32_t kind) {
        SurveyWindowPlaces& places = SurveyPlaces();
        auto entry = [this, kind](QWidget* window) {
            // Recorded before the number changes below, so a new measurement appears as "entry -1"
            // and an existing one under its own number.
            calls << QStringLiteral("entry %1").arg(CurrentMeasurementNo);
            if (CurrentMeasurementNo != -1) return;
            MeasurementRecord m;
            InitMeasurementRecord(m);
            // The upper bound before the append is added to the date, so measurements appended one
            // after another get dates one day apart.
            m.測定日時 = 39000 + CurrentSurvey.MeasurementList.UpperBound();
            // The new position replaces the -1, so that the window can select the row of the
            // measurement just entered.
            CurrentMeasurementNo = int16_t(CurrentSurvey.MeasurementList.Append(m));
            CurrentSurvey.Modified = -1;
            // The entry place receives a plain widget. The cast reaches the interface that both
            // survey windows share, whose controls give the grid to refill.
            auto* survey = dynamic_cast<SurveyWindow*>(window);
            if (kind == InclinometerKind)
                FillTiltMeasurementList(survey->controls().grid, window);
            else
                FillStrainMeasurementList(survey->controls().grid, window);
        };
        places.OpenTiltMeasurement = entry;
        places.OpenStrainMeasurement = entry;
        places.PrintMeasurementTables = [this](QWidget* w, int32_t k) { record("print", w, k); };
        places.PlanGraphSheets = [this](QWidget* w, int32_t k) { record("plan", w, k); };
        // This place is given no kind, so the strain kind is filled in here to keep the recorded
        // text in the same form as the others.
        places.ImportLoggerCsv = [this](QWidget* w) { record("import", w, StrainGaugeKind); };
    }
    // Writes the place, the window's object name and the kind, as in "print frm傾斜Input 1". A null
    // window leaves the name empty.
    void record(const char* what, QWidget* window, int32_t kind) {
        calls << QStringLiteral("%1 %2 %3").arg(what).arg(window ? window->objectName() : QString()).arg(kind);
    }
};

// A survey without measurements offers just its details and the entry of a new measurement;
// everything that works on a measurement is off.
const QString NewSurveyOn = QStringLiteral("詳細=1 新規=1 新規入力=1 既存=0 修正=0 削除=0 測定表=0 計算表=0 図面=0 図面印刷=0");

} // namespace

class SurveyWindowQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;

private slots:
    void init() {
        // Each test function, and each data row, gets a world of its own, so the survey globals
        // and stored samples changed by one do not reach the next. A failed check here skips the
        // test function.
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
    }
    // The old world has to go before the next init, because make_unique would build the new one
    // while the old one was still alive.
    void cleanup() { world.reset(); }

    void aNewSurveysCommands_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("placesFilled");
        QTest::addColumn<QString>("states");
        QTest::newRow("inclinometer, places filled") << 1 << true << NewSurveyOn;
        QTest::newRow("strain, places filled") << 2 << true << NewSurveyOn + QStringLiteral(" インポート=1");
        // With no place filled, even the entry of a new measurement is off, since nothing would
        // answer it. The details stay on because the window opens that dialog itself.
        QTest::newRow("inclinometer, places empty")
            << 1 << false << QStringLiteral("詳細=1 新規=0 新規入力=0 既存=0 修正=0 削除=0 測定表=0 計算表=0 図面=0 図面印刷=0");
        QTest::newRow("strain, places empty")
            << 2 << false
            << QStringLiteral("詳細=1 新規=0 新規入力=0 既存=0 修正=0 削除=0 測定表=0 計算表=0 図面=0 図面印刷=0 インポート=0");
    }
    void aNewSurveysCommands() {
        QFETCH(int, kind);
        QFETCH(bool, placesFilled);
        QFETCH(QString, states);
        // Declared outside the branches so that the doubles outlive the window created in either
        // of them, and filled before the window opens because the command states depend on the
        // places.
        std::unique_ptr<PlaceDoubles> places;
        if (placesFilled) places = std::make_unique<PlaceDoubles>(kind);
        // -1 asks for a new survey; the status bar shows it as the id until the survey is stored.
        CurrentSurveyId = -1;
        QStringList shown;
        if (kind == InclinometerKind) {
            frm傾斜Input window;
            QVERIFY(OpenSaveTiltSurvey(1, &window));
            QCOMPARE(window.windowTitle(), QStringLiteral("傾斜計測定一覧表"));
            QCOMPARE(window.ui().txt調査名称->text(), QString());
            // The single row is the title row, so the list itself is empty.
            QCOMPARE(window.ui().grid傾斜試験->rows(), 1);
            // A pixel is 15 twips and widths settle on whole pixels: 500 / 15 is 33.3, taken as
            // 33, and 33 * 15 reads back as 495.
            QCOMPARE(window.ui().grid傾斜試験->colWidth(0), 495.0);  // 500 twips: 33 pixels
            QCOMPARE(window.ui().sbStatusBar->panelText(QStringLiteral("調査ID")), QStringLiteral("調査ID:-1"));
            shown = commandStates(window.ui(), nullptr);
        } else {
            frm歪Input window;
            QVERIFY(OpenSaveStrainSurvey(1, &window));
            QCOMPARE(window.windowTitle(), QStringLiteral("パイプ歪計測定一覧表"));
            QCOMPARE(window.ui().grid歪試験->rows(), 1);
            // Here the rounding goes up: 700 / 15 is 46.7, taken as 47, and 47 * 15 is 705.
            QCOMPARE(window.ui().grid歪試験->colWidth(0), 705.0);  // 700 twips: 47 pixels
            QCOMPARE(window.ui().grid歪試験->textMatrix(0, 4), QStringLiteral("変動量"));
            shown = commandStates(window.ui(), window.ui().mnuImport);
        }
        // Compared as one string, so a failure shows the state of all commands at once.
        QCOMPARE(shown.join(u' '), states);
        QCOMPARE(CurrentSurvey.Kind, kind);
    }

    void thePlacesRunInTheirOrder() {
        PlaceDoubles places(InclinometerKind);
        CurrentSurveyId = -1;
        frm傾斜Input window;
        OpenSaveTiltSurvey(1, &window);
        FlexGrid* grid = window.ui().grid傾斜試験;
        // The click runs the double before it returns, so the list is already refilled when the
        // checks below read it.
        window.ui().cmdNewExperiment->click();
        QCOMPARE(places.calls, QStringList{QStringLiteral("entry -1")});
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(grid->row(), 1);  // the new measurement's row
        // One measurement is enough to turn on every command.
        QCOMPARE(commandStates(window.ui(), nullptr).join(u' '),
                 QStringLiteral("詳細=1 新規=1 新規入力=1 既存=1 修正=1 削除=1 測定表=1 計算表=1 図面=1 図面印刷=1"));
        // The menu item takes the same way as the button; the selection moves on to the second
        // measurement.
        window.ui().mnuDataNew->trigger();
        QCOMPARE(grid->row(), 2);

        // Emptied so that the expected list below starts with the click on the title row, which
        // must add nothing to it.
        places.calls.clear();
        grid->setRow(0);
        window.ui().cmdEditExperiment->click();  // the title row: nothing
        grid->setRow(2);
        window.ui().mnuDataEdit->trigger();
        window.ui().cmdPrint->click();
        window.ui().mnuPrint01->trigger();
        window.ui().cmdGraph->click();
        window.ui().mnuPrint02->trigger();
        // One "entry 2" shows that the title row opened nothing. The print and graph places appear
        // twice each, once for the button and once for the menu item.
        QCOMPARE(places.calls, (QStringList{QStringLiteral("entry 2"), QStringLiteral("print frm傾斜Input 1"),
                                            QStringLiteral("print frm傾斜Input 1"), QStringLiteral("plan frm傾斜Input 1"),
                                            QStringLiteral("plan frm傾斜Input 1")}));

        // Deleting the last measurements disables the commands that need one again.
        grid->setRow(1);
        window.ui().mnuDataDelete->trigger();
        // After the first deletion the remaining measurement has moved up to row 1, so the same
        // row is selected again.
        grid->setRow(1);
        window.ui().mnuDataDelete->trigger();
        QCOMPARE(grid->rows(), 1);
        QCOMPARE(commandStates(window.ui(), nullptr).join(u' '), NewSurveyOn);
    }

    void aDoubleClickOpensThatMeasurementAndImportIsTheStrainWindows() {
        PlaceDoubles places(StrainGaugeKind);
        // A stored head begins with the survey's id, and the part before the colon is what the
        // window is opened with.
        CurrentSurveyId = SurveyWorld::storedHeads(StrainGaugeKind)[0].section(u':', 0, 0).toInt();
        frm歪Input window;
        OpenSaveStrainSurvey(1, &window);
        // The mouse events below need a real position in the viewport, so the window has to be
        // shown and laid out first.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid* grid = window.ui().grid歪試験;
        // The title row and six measurements.
        QCOMPARE(grid->rows(), 7);
        // Scrolling first shows that the click is matched to the measurement itself and not to its
        // place on the screen.
        grid->setTopRow(4);
        // The model does not count the title row, so its row 3 is row 4 of the grid, and "entry 4"
        // is expected below.
        const QPoint cell = grid->visualRect(grid->model()->index(3, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        window.ui().mnuImport->trigger();
        QCOMPARE(places.calls, (QStringList{QStringLiteral("entry 4"), QStringLiteral("import frm歪Input 2")}));
        QCOMPARE(grid->row(), 4);
    }

    void deletingAMeasurementRenumbersTheListAndMarksTheSurvey() {
        CurrentSurveyId = SurveyWorld::storedHeads(InclinometerKind)[0].section(u':', 0, 0).toInt();
        frm傾斜Input window;
        OpenSaveTiltSurvey(1, &window);
        FlexGrid* grid = window.ui().grid傾斜試験;
        QCOMPARE(CurrentSurvey.Modified, int16_t(0));
        QCOMPARE(grid->textMatrix(2, 1), QStringLiteral("2008/05/15 10:00"));
        // These two texts are kept before the deletion so that they can be looked for one row
        // higher afterwards.
        const QString third = grid->textMatrix(3, 1);
        const QString fourthChange = grid->textMatrix(4, 4);
        grid->setRow(0);
        window.ui().mnuDataDelete->trigger();  // the title row: nothing
        // The title row and ten measurements, all still there.
        QCOMPARE(grid->rows(), 11);
        QCOMPARE(CurrentSurvey.Modified, int16_t(0));
        grid->setRow(2);
        window.ui().mnuDataDelete->trigger();
        QCOMPARE(grid->rows(), 10);
        QStringList numbers;
        // The first column must count from 1 without a gap, although the second of the ten
        // measurements was taken out.
        for (int r = 1; r < grid->rows(); ++r) numbers << grid->textMatrix(r, 0);
        QCOMPARE(numbers.join(u','), QStringLiteral("1,2,3,4,5,6,7,8,9"));
        QCOMPARE(grid->textMatrix(2, 1), third);
        // The change in row 4 moves to row 3 with its old value.
        QCOMPARE(grid->textMatrix(3, 4), fourthChange);  // not recomputed while the survey is open
        QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), 9);
        QCOMPARE(CurrentSurvey.Modified, int16_t(-1));
    }

    void theMenusHoldTheirItemsInOrder() {
        CurrentSurveyId = -1;
        frm歪Input window;
        // Gives the menu's title and then its items, joined by bars. A separator has no text, so
        // it appears as a dash and its object name, which also fixes its position.
        const auto describe = [](const QMenu* menu) {
            QStringList items{menu->title()};
            for (const QAction* a : menu->actions()) items << (a->isSeparator() ? u'-' + a->objectName() : a->text());
            return items.join(u'|');
        };
        QCOMPARE(describe(window.ui().mnuEdit),
                 QStringLiteral("編集(&E)|測定データ新規入力|測定データ修正|測定データ削除|-mnuEdirBar1|詳細データ|インポート"));
        QCOMPARE(describe(window.ui().mnuOutput), QStringLiteral("印刷(&P)|計算表印刷|-mnuEdirBar2|図面印刷"));
        frm傾斜Input tilt;
        // The inclinometer window must not have the item at all; a disabled one would fail here.
        QVERIFY(!tilt.findChild<QAction*>(QStringLiteral("mnuImport")));
    }

    void theMeasurementListShowsItsColumns() {
        CurrentSurveyId = SurveyWorld::storedHeads(InclinometerKind)[0].section(u':', 0, 0).toInt();
        frm傾斜Input window;
        OpenSaveTiltSurvey(1, &window);
        const FlexGrid* grid = window.ui().grid傾斜試験;
        const QStringList headers{QStringLiteral("№"), QStringLiteral("測定日時"), QStringLiteral("測定者"),
                                  QStringLiteral("孔内水位"), QStringLiteral("変動量"), QStringLiteral("備考")};
        for (int c = 0; c < 6; ++c) QCOMPARE(grid->textMatrix(0, c), headers[c]);
        QCOMPARE(grid->colFormat(3), QStringLiteral("####0.00"));
        QCOMPARE(grid->colFormat(4), QStringLiteral("####0.000"));
        QCOMPARE(grid->textMatrix(1, 2), QStringLiteral("山田 太郎"));
        QCOMPARE(grid->textMatrix(1, 4), QString());  // the first measurement has no change
        // The cell holds the value's own text; the column format checked above is kept apart from
        // it.
        QCOMPARE(grid->textMatrix(3, 4), ValueToText(CurrentSurvey.MeasurementList[3].変動量));
        // Makes sure that the comparison above was made with a real change and not with an empty
        // value.
        QVERIFY(CurrentSurvey.MeasurementList[3].変動量 > 0);
        QCOMPARE(GetStatusPanelValue(window.ui().sbStatusBar, QStringLiteral("調査ID")), CurrentSurveyId);
    }

    // The names typed in the window reach the header dialog; its OK brings its names back.
    void namesTravelBetweenTheWindowAndTheHeaderDialog_data() {
        // "cmdOK" and "cmdCancel" are object names looked up in the dialog; the other two values
        // choose a branch of their own in the script.
        QTest::addColumn<QString>("leave");  // cmdOK, cmdCancel, mnuClose, closeBox
        QTest::newRow("OK") << "cmdOK";
        QTest::newRow("Cancel") << "cmdCancel";
        QTest::newRow("閉じる") << "mnuClose";
        QTest::newRow("close box") << "closeBox";
    }
    void namesTravelBetweenTheWindowAndTheHeaderDialog() {
        QFETCH(QString, leave);
        CurrentSurveyId = SurveyWorld::storedHeads(InclinometerKind)[0].section(u':', 0, 0).toInt();
        frm傾斜Input window;
        OpenSaveTiltSurvey(1, &window);
        // Copied before anything is typed, so that the comparison at the end also catches a name
        // written to the survey merely by opening the dialog.
        const SurveyRecord before = CurrentSurvey;
        window.ui().txt調査名称->setText(QStringLiteral("入力中の名称"));
        // The script must be in place before the click on the details button, because it then
        // answers the dialog in place of a user. It runs inside that click, while the local
        // variables it refers to still exist.
        ScriptedChildren script;
        script.then([&](QDialog* child) {
            auto* dialog = as<frm傾斜Detail>(child);
            // A failed check leaves only this function, not the test; the test itself goes on
            // after the click.
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("傾斜計詳細"));
            // The text typed in the window is shown, although it has not been stored in the survey
            // yet.
            QCOMPARE(dialog->ui().txt調査名称->text(), QStringLiteral("入力中の名称"));
            QCOMPARE(dialog->ui().txt測点名->text(), QStringLiteral("BV-1"));
            QCOMPARE(dialog->ui().cbo雨量観測所->currentText(), QStringLiteral("   1：赤谷観測所"));
            QCOMPARE(dialog->ui().sbStatusBar->panelText(QStringLiteral("調査ID")), QStringLiteral("調査ID: 1"));
            // All three edits are made whichever way the dialog is left, so the ways other than OK
            // really have something to throw away.
            dialog->ui().txt調査名称->setText(QStringLiteral("確定名称"));
            dialog->ui().txt測点名->setText(QStringLiteral("BV-1b"));
            dialog->ui().txt地盤標高->setText(QStringLiteral("400"));
            if (leave == QLatin1String("mnuClose"))
                dialog->ui().mnuClose->trigger();
            else if (leave == QLatin1String("closeBox"))
                dialog->close();
            else
                dialog->findChild<QPushButton*>(leave)->click();
        });
        window.ui().cmdDetail->click();
        QCOMPARE(script.opened, QStringList{QStringLiteral("frm傾斜Detail")});
        // The dialog must belong to the window it was opened from.
        QCOMPARE(script.owners[0], &window);
        // OK writes the names to both the window and the survey, and the elevation text "400" to
        // the survey as a number.
        if (leave == QLatin1String("cmdOK")) {
            QCOMPARE(window.ui().txt調査名称->text(), QStringLiteral("確定名称"));
            QCOMPARE(window.ui().txt測点名->text(), QStringLiteral("BV-1b"));
            QCOMPARE(CurrentSurvey.Head.調査名称, QStringLiteral("確定名称"));
            QCOMPARE(CurrentSurvey.Head.測点名, QStringLiteral("BV-1b"));
            QCOMPARE(CurrentSurvey.Detail.地盤標高, 400.0);
            // The station was not touched: its item "   1：赤谷観測所" is read back as key 1.
            QCOMPARE(CurrentSurvey.Detail.雨量観測所№, 1);
            QCOMPARE(CurrentSurvey.Modified, int16_t(-1));
        } else {
            // The window keeps the name typed before the dialog was opened, and the survey is
            // equal to its copy, Modified included.
            QCOMPARE(window.ui().txt調査名称->text(), QStringLiteral("入力中の名称"));
            QVERIFY(CurrentSurvey == before);
        }
    }

    // Without a script the window runs its own modal loop, which its OK ends by hiding it.
    void theRealModalRunEndsWhenTheWindowHidesItself() {
        CurrentSurveyId = -1;
        frm傾斜Input window;
        OpenSaveTiltSurvey(1, &window);
        // Set before the modal run because that call blocks; the timer fires once its event loop
        // is running, when the window must already be visible.
        QTimer::singleShot(0, &window, [&] {
            QVERIFY(window.isVisible());
            // Acts as a held Shift key, with which OK answers 2 instead of 1, the answer for
            // saving as a new survey.
            OverrideShiftDown(true);
            window.ui().cmdOK->click();
        });
        QTimer::singleShot(5000, &window, [&] { window.reject(); });  // never wait for ever
        RunModalChild(nullptr, &window, 0);
        // Put back before the checks, because a failed one returns at once and would leave Shift
        // held down for the tests that follow.
        OverrideShiftDown(false);
        QCOMPARE(window.pbRetuen, 2);
        QVERIFY(!window.isVisible());
    }

    // Station 12 is the item whose first four characters are two blanks and "12".
    void aStationIsFoundByItsKeyInFourCharacters() {
        // The two stations already stored and these ten make twelve, so the last one gets the
        // two-digit key the test needs.
        for (int i = 3; i <= 12; ++i) {
            RainfallStation station;
            int32_t no = -1;
            LoadSaveRainfallStation(NewStationOp, no, station);
            station.Head.観測場所名 = QStringLiteral("観測所%1").arg(i);
            // Set to -1 again so that the save adds a station, whatever number the first call has
            // left here.
            no = -1;
            QVERIFY(LoadSaveRainfallStation(SaveStationOp, no, station) || no > 0);
        }
        CurrentSurveyId = -1;
        frm歪Input window;
        OpenSaveStrainSurvey(1, &window);
        // Set in the open survey after loading, so that the dialog has to find the item for this
        // key.
        CurrentSurvey.Detail.雨量観測所№ = 12;
        frm歪Detail dialog(&window);
        BindStrainSurveyDetail(1, &window, &dialog);
        const auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cbo雨量観測所"));
        QCOMPARE(combo->count(), 12);
        QCOMPARE(combo->currentText(), QStringLiteral("  12：観測所12"));
        QCOMPARE(combo->itemText(0), QStringLiteral("   1：赤谷観測所"));
        // With 1 the call above filled the dialog from the survey; with 0 it reads the dialog
        // back. The item "  12：観測所12" must give 12 again.
        BindStrainSurveyDetail(0, &window, &dialog);
        QCOMPARE(CurrentSurvey.Detail.雨量観測所№, 12);
    }
};

QTEST_MAIN(SurveyWindowQTest)
#include "SurveyWindowQTest.moc"
