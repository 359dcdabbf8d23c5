// The calendars of the date pickers by keys, under a real X server with a window manager (run-under-wm.sh starts
// both), with real keys in the windows reached from the main window on a copy of the samples: in each kind of date
// picker Alt+Down and F4 open the calendar and change nothing, the arrows move in it, Escape closes the calendar
// alone and Enter takes its date, Up and Down step the selected part again afterwards, and the date taken is the one
// the file holds; no paging key changes a date, and Alt+Up opens and closes the calendar.

#include "DatePicker.h"
#include "DataBase01.h"
#include "InitializeKR.h"
#include "KeyboardSteps.h"
#include "DataBaseAccessRainfall.h"
#include "RainfallDayGrid.h"
#include "StoredRainfall.h"
#include "TestPictures.h"

#include <QCalendarWidget>
#include <QGuiApplication>

namespace {

const QStringList OpenFirstTiltSurvey = {"grid観測地域=1", "mnuInputData", "cmdCancel"};

// The window and its open calendar as the screen shows them, for a look at it.
QPixmap ScreenWithCalendar(QWidget* window, const QWidget* calendar) {
    QCoreApplication::processEvents();
    const QRect area = OuterFrame(window).united(calendar->frameGeometry());
    return window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// What a test of a picker's keys watches: its calendar, its date and text before the keys, and the faults found.
struct PickerWatch {
    explicit PickerWatch(DatePicker* picker)
        : picker(picker), calendar(picker->calendarWidget()->window()), before(picker->value()),
          shown(picker->text()) {}
    void fault(const QString& what) { faults << picker->objectName() + QStringLiteral(": ") + what; }
    bool open() const { return QApplication::activePopupWidget() == calendar; }
    bool changed() const { return picker->value() != before; }

    DatePicker* picker;
    const QWidget* calendar;
    double before;
    QString shown;
    QStringList faults;
};

}  // namespace

class DatePickerKeysQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KeyboardWorld> world;

    // A user's keys on the picker that has the focus in window: Alt+Down, Right and Escape, then F4, Down (a week on)
    // and Enter; then, where the picker's own Up and Down are not its host's, Up and Down on the selected year.
    // Answers what went wrong; *taken is the date Enter took.
    static QStringList workCalendar(QWidget* window, DatePicker* picker, bool stepsItsParts, QDate* taken) {
        PickerWatch watch(picker);

        PressKey(window, Qt::Key_Down, Qt::AltModifier);
        if (!watch.open()) watch.fault(QStringLiteral("Alt+Down did not open the calendar"));
        if (watch.changed()) watch.fault(QStringLiteral("Alt+Down changed %1 to %2").arg(watch.shown, picker->text()));
        if (watch.open())
            SaveTestPicture(ScreenWithCalendar(window, watch.calendar), QStringLiteral("windowmanager-datepicker"),
                            window->objectName() + u'-' + picker->objectName());
        PressKey(window, Qt::Key_Right);
        PressKey(window, Qt::Key_Escape);
        if (watch.open()) watch.fault(QStringLiteral("Escape left the calendar open"));
        if (!window->isVisible()) watch.fault(QStringLiteral("Escape closed the window"));
        if (watch.changed())
            watch.fault(QStringLiteral("Escape in the calendar left %1 for %2").arg(picker->text(), watch.shown));
        if (!picker->hasFocus()) watch.fault(QStringLiteral("the calendar closed by Escape left the focus elsewhere"));

        PressKey(window, Qt::Key_F4);
        if (!watch.open()) watch.fault(QStringLiteral("F4 did not open the calendar"));
        if (watch.changed()) watch.fault(QStringLiteral("F4 changed %1 to %2").arg(watch.shown, picker->text()));
        const QDate start = picker->calendarWidget()->selectedDate();
        PressKey(window, Qt::Key_Down);
        PressKey(window, Qt::Key_Return);
        *taken = start.addDays(7);
        if (watch.open()) watch.fault(QStringLiteral("Enter left the calendar open"));
        if (picker->date() != *taken)
            watch.fault(QStringLiteral("Enter took %1, not %2").arg(picker->text(), taken->toString(u"yyyy/MM/dd")));
        if (!picker->hasFocus()) watch.fault(QStringLiteral("the calendar closed by Enter left the focus elsewhere"));
        if (!stepsItsParts) return watch.faults;

        PressKey(window, Qt::Key_Up);
        if (picker->date() != taken->addYears(1))
            watch.fault(QStringLiteral("Up made %1 of the year").arg(picker->text()));
        PressKey(window, Qt::Key_Down);
        if (picker->date() != *taken) watch.fault(QStringLiteral("Down made %1 of the year").arg(picker->text()));
        return watch.faults;
    }

    // Tab to the picker of this name in window, then workCalendar.
    static void tabToAndWork(WindowScript& script, QWidget* window, const char* name, bool stepsItsParts,
                             QDate* taken) {
        auto* picker = window->findChild<DatePicker*>(QString::fromUtf8(name));
        if (!picker || !TabTo(window, picker)) {
            script.faults << window->objectName() + QStringLiteral(": Tab does not reach ") + QString::fromUtf8(name);
            return;
        }
        script.faults << workCalendar(window, picker, stepsItsParts, taken);
    }

    static QDate dateOf(double serial) { return DatePicker::fromSerial(serial); }

    // Clicks the main window's button and runs the windows it opens by the script; fails the test on a fault of the
    // script or when other windows than these opened (the caller returns on QTest::currentTestFailed()).
    static void runFromMain(WindowScript& script, const char* button, const QStringList& opened) {
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>(button), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(script.opened, opened);
    }

    // The survey of the inclinometer route as the file holds it.
    static SurveyRecord firstTiltSurvey() {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        return SurveyWorld::storedSurvey(InclinometerKind, heads.value(0).section(u':', 0, 0).toInt());
    }

    // Stores the first graph sheet of that survey (made when it has none) without a start date; answers the
    // survey's key, 0 when the store failed.
    static int32_t blankFirstSheetStart() {
        SurveyRecord survey = firstTiltSurvey();
        int32_t id = survey.Head.観測ID;
        if (survey.SheetList.UpperBound() < 1) {
            GraphSheetRecord sheet;
            InitGraphSheetRecord(sheet);
            survey.SheetList.Append(sheet);
        }
        survey.SheetList[1].開始日時 = MissingValue;
        return SaveSurvey(InclinometerKind, id, survey) ? id : 0;
    }

    // The keys that must leave the date of the picker that has the focus in window as it is: Page Up and Page Down,
    // alone and with Ctrl or Shift (unless pagesGrid: a grid's picker pages its grid), then each key that opens the
    // calendar (Alt+Up, Alt+Down, F4) followed by each, which closes it again. Answers what went wrong.
    static QStringList workKeysThatKeepTheDate(QWidget* window, DatePicker* picker, bool pagesGrid) {
        PickerWatch watch(picker);
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        const Key paging[] = {{Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
                              {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
                              {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+Page Up"},
                              {Qt::Key_PageDown, Qt::ShiftModifier, "Shift+Page Down"}};
        for (const Key& k : paging) {
            if (pagesGrid) break;
            PressKey(window, k.key, k.modifiers);
            if (watch.changed())
                watch.fault(QStringLiteral("%1 made %2 of %3").arg(k.name, picker->text(), watch.shown));
            if (!picker->hasFocus()) watch.fault(QStringLiteral("%1 took the focus away").arg(k.name));
        }
        const Key opening[] = {{Qt::Key_Up, Qt::AltModifier, "Alt+Up"},
                               {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
                               {Qt::Key_F4, Qt::NoModifier, "F4"}};
        for (const Key& opener : opening) {
            for (const Key& closer : opening) {
                PressKey(window, opener.key, opener.modifiers);
                if (!watch.open()) watch.fault(QStringLiteral("%1 did not open the calendar").arg(opener.name));
                if (watch.changed())
                    watch.fault(QStringLiteral("%1 made %2 of %3").arg(opener.name, picker->text(), watch.shown));
                if (watch.open() && opener.key == Qt::Key_Up && closer.key == Qt::Key_Up)
                    SaveTestPicture(ScreenWithCalendar(window, watch.calendar),
                                    QStringLiteral("windowmanager-datepicker"),
                                    window->objectName() + u'-' + picker->objectName() + QStringLiteral("-altup"));
                PressKey(window, closer.key, closer.modifiers);
                if (watch.open())
                    watch.fault(QStringLiteral("%1 after %2 left the calendar open").arg(closer.name, opener.name));
                if (watch.changed())
                    watch.fault(QStringLiteral("%1 after %2 made %3 of %4")
                                    .arg(closer.name, opener.name, picker->text(), watch.shown));
                if (!picker->hasFocus())
                    watch.fault(QStringLiteral("%1 after %2 left the focus elsewhere").arg(closer.name, opener.name));
                if (!watch.open()) continue;
                PressKey(window, Qt::Key_Escape);
                if (watch.open()) return watch.faults;
            }
        }
        return watch.faults;
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        world = std::make_unique<KeyboardWorld>();
        QVERIFY(world->survey.started);
    }
    void cleanup() { world.reset(); }

    // A picker of a dialog: the survey's 測定開始日 in 詳 細, stored by the dialog's ＯＫ and the survey's ＯＫ.
    void theSurveyStartDate() {
        QDate taken;
        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
        script.commands(QStringLiteral("frm傾斜Input"), {"cmdDetail", "cmdOK"});
        script.on(QStringLiteral("frm傾斜Detail"), [&](QWidget* detail) {
            tabToAndWork(script, detail, "date測定開始日", true, &taken);
            script.perform(detail, QStringLiteral("cmdOK"));
        });
        runFromMain(script, "cmdMenu_1", QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Detail"});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(dateOf(firstTiltSurvey().Detail.測定開始日), taken);
    }

    // The picker of an entry window: 試験日 of a new measurement, stored with it.
    void theMeasurementDate() {
        QDate taken;
        const int before = firstTiltSurvey().MeasurementList.UpperBound();
        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
        script.commands(QStringLiteral("frm傾斜Input"), {"cmdNewExperiment", "cmdOK"});
        script.on(QStringLiteral("frm傾斜Experiment"), [&](QWidget* entry) {
            tabToAndWork(script, entry, "date試験日", true, &taken);
            script.perform(entry, QStringLiteral("cmdOK"));
        });
        runFromMain(script, "cmdMenu_1", QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment"});
        if (QTest::currentTestFailed()) return;
        const SurveyRecord stored = firstTiltSurvey();
        QCOMPARE(stored.MeasurementList.UpperBound(), before + 1);
        QCOMPARE(dateOf(stored.MeasurementList[before + 1].測定日時), taken);
    }

    // A picker that shows a blank: 開始日時 of a graph sheet stored without one opens its calendar on today and stays
    // blank after Escape; the date Enter takes is stored with the sheet.
    void theBlankSheetStartDate() {
        const int32_t id = blankFirstSheetStart();
        QVERIFY(id > 0);
        QDate taken;
        double afterEscape = 0;
        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
        script.commands(QStringLiteral("frm傾斜Input"), {"cmdGraph", "cmdOK"});
        script.on(QStringLiteral("frmPlanGraph"), [&](QWidget* planner) {
            auto* picker = planner->findChild<DatePicker*>(QStringLiteral("date開始日時"));
            QVERIFY(picker && TabTo(planner, picker));
            QCOMPARE(picker->value(), MissingValue);
            PressKey(planner, Qt::Key_F4);
            QCOMPARE(picker->calendarWidget()->selectedDate(), QDate::currentDate());
            PressKey(planner, Qt::Key_Escape);
            afterEscape = picker->value();
            script.faults << workCalendar(planner, picker, true, &taken);
            script.perform(planner, QStringLiteral("cmdOK"));
        });
        runFromMain(script, "cmdMenu_1", QStringList{"frm傾斜List", "frm傾斜Input", "frmPlanGraph"});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(afterEscape, MissingValue);
        QCOMPARE(taken, QDate::currentDate().addDays(7));
        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        QVERIFY(stored.SheetList.UpperBound() >= 1);
        QCOMPARE(dateOf(stored.SheetList[1].開始日時), taken);
    }

    // The picker that floats over the rainfall grid's date cell: its Up and Down move between the days, so only the
    // calendar's keys are its own; the date taken replaces the last day's in the file.
    void theRainfallDayPicker() {
        QDate taken;
        QDate lastDay;
        WindowScript script;
        script.on(QStringLiteral("frm雨量Input"), [&](QWidget* window) {
            script.perform(window, QStringLiteral("grid観測地域=1"));
            script.perform(window, QStringLiteral("mnuInputData"));
            auto* grid = window->findChild<FlexGrid*>(QStringLiteral("grid雨量"));
            auto* picker = window->findChild<DatePicker*>(QStringLiteral("dtPick"));
            QVERIFY(grid && picker && TabTo(window, grid));
            PressKey(window, Qt::Key_Up);  // from the empty row at the end to the last day
            QTRY_VERIFY(picker->isVisible() && picker->hasFocus());
            lastDay = picker->date();
            QCOMPARE(grid->text(), lastDay.toString(QStringLiteral("yyyy/MM/dd")));
            script.faults << workCalendar(window, picker, false, &taken);
            QCOMPARE(grid->text(), taken.toString(QStringLiteral("yyyy/MM/dd")));
            PressKey(window, Qt::Key_Return);
            script.perform(window, QStringLiteral("cmdOK"));
            script.perform(window, QStringLiteral("cmdClose"));
        });
        runFromMain(script, "cmdMenuRainfallInput", QStringList{"frm雨量Input"});
        if (QTest::currentTestFailed()) return;
        CloseAllDatabases();
        RainfallStation station;
        int32_t no = 1;
        LoadSaveRainfallStation(LoadStationOp, no, station);
        CloseAllDatabases();
        QStringList days;
        for (const RainfallRow& row : station.Rows.Entries()) days << dateOf(row.観測日時).toString(Qt::ISODate);
        QVERIFY2(days.contains(taken.toString(Qt::ISODate)), qPrintable(days.join(u' ')));
        QVERIFY2(!days.contains(lastDay.toString(Qt::ISODate)), qPrintable(days.join(u' ')));
    }

    // In every kind of date picker no paging key changes the date, and Alt+Up opens and closes the calendar as
    // Alt+Down and F4 do; the rainfall grid's picker pages its grid instead, its picker following the cursor to the
    // day it reaches, and no day changes its date. The file holds the dates as they were, and what the grid showed.
    void noPagingKeyChangesADate_data() {
        QTest::addColumn<QString>("picker");
        QTest::newRow("詳 細's 測定開始日") << QStringLiteral("date測定開始日");
        QTest::newRow("試験日 of a new measurement") << QStringLiteral("date試験日");
        QTest::newRow("a graph sheet's blank 開始日時") << QStringLiteral("date開始日時");
        QTest::newRow("the rainfall grid's date picker") << QStringLiteral("dtPick");
    }
    void noPagingKeyChangesADate() {
        QFETCH(QString, picker);
        WindowScript script;
        // Tab to the picker in window and work the keys on it; *date is its date before them.
        auto work = [&](QWidget* window, double* date) {
            auto* box = window->findChild<DatePicker*>(picker);
            if (!box || !TabTo(window, box)) {
                script.faults << window->objectName() + QStringLiteral(": Tab does not reach ") + picker;
                return;
            }
            *date = box->value();
            script.faults << workKeysThatKeepTheDate(window, box, false);
            script.perform(window, QStringLiteral("cmdOK"));
        };
        if (picker == u"date測定開始日") {
            const double stored = firstTiltSurvey().Detail.測定開始日;
            double shown = 0;
            script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
            script.commands(QStringLiteral("frm傾斜Input"), {"cmdDetail", "cmdOK"});
            script.on(QStringLiteral("frm傾斜Detail"), [&](QWidget* detail) { work(detail, &shown); });
            runFromMain(script, "cmdMenu_1", QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Detail"});
            if (QTest::currentTestFailed()) return;
            QCOMPARE(dateOf(shown), dateOf(stored));
            QCOMPARE(dateOf(firstTiltSurvey().Detail.測定開始日), dateOf(stored));
        } else if (picker == u"date試験日") {
            const int before = firstTiltSurvey().MeasurementList.UpperBound();
            double shown = 0;
            script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
            script.commands(QStringLiteral("frm傾斜Input"), {"cmdNewExperiment", "cmdOK"});
            script.on(QStringLiteral("frm傾斜Experiment"), [&](QWidget* entry) { work(entry, &shown); });
            runFromMain(script, "cmdMenu_1", QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment"});
            if (QTest::currentTestFailed()) return;
            const SurveyRecord stored = firstTiltSurvey();
            QCOMPARE(stored.MeasurementList.UpperBound(), before + 1);
            QCOMPARE(dateOf(stored.MeasurementList[before + 1].測定日時), dateOf(shown));
        } else if (picker == u"date開始日時") {
            const int32_t id = blankFirstSheetStart();
            QVERIFY(id > 0);
            double shown = 0;
            script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
            script.commands(QStringLiteral("frm傾斜Input"), {"cmdGraph", "cmdOK"});
            script.on(QStringLiteral("frmPlanGraph"), [&](QWidget* planner) { work(planner, &shown); });
            runFromMain(script, "cmdMenu_1", QStringList{"frm傾斜List", "frm傾斜Input", "frmPlanGraph"});
            if (QTest::currentTestFailed()) return;
            QCOMPARE(shown, MissingValue);
            const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
            QVERIFY(stored.SheetList.UpperBound() >= 1);
            QCOMPARE(stored.SheetList[1].開始日時, MissingValue);
        } else {
            QStringList days;
            script.on(QStringLiteral("frm雨量Input"), [&](QWidget* window) {
                script.perform(window, QStringLiteral("grid観測地域=1"));
                script.perform(window, QStringLiteral("mnuInputData"));
                auto* grid = window->findChild<FlexGrid*>(QStringLiteral("grid雨量"));
                auto* box = window->findChild<DatePicker*>(picker);
                QVERIFY(grid && box && TabTo(window, grid));
                const QList<RainfallDayText> shown = ReadDayTexts(*grid);
                PressKey(window, Qt::Key_Up);  // from the empty row at the end to the last day
                QTRY_VERIFY(box->isVisible() && box->hasFocus());
                script.faults << workKeysThatKeepTheDate(window, box, true);
                // Page Up and Page Down page the grid; the picker opens on the day the cursor reaches.
                int row = grid->row();
                for (const Qt::Key page : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown}) {
                    PressKey(window, page);
                    QTRY_VERIFY(box->isVisible() && box->hasFocus());
                    QVERIFY2(page == Qt::Key_PageUp ? grid->row() < row - 5 : grid->row() > row + 5,
                             qPrintable(QStringLiteral("row %1 after row %2").arg(grid->row()).arg(row)));
                    row = grid->row();
                    QCOMPARE(grid->col(), 0);
                    QCOMPARE(box->date().toString(QStringLiteral("yyyy/MM/dd")), grid->textMatrix(row, 0));
                }
                QCOMPARE(ReadDayTexts(*grid), shown);
                days = ShownRainfallDays(*grid);
                QVERIFY(days.size() > 40);
                script.perform(window, QStringLiteral("cmdOK"));
                script.perform(window, QStringLiteral("cmdClose"));
            });
            runFromMain(script, "cmdMenuRainfallInput", QStringList{"frm雨量Input"});
            if (QTest::currentTestFailed()) return;
            QCOMPARE(StoredRainfallDays(1), days);
        }
    }
};

QTEST_MAIN(DatePickerKeysQTest)
#include "DatePickerKeysQTest.moc"
