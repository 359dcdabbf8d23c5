// The calendars of the date pickers by keys, under a real X server with a window manager (run-under-wm.sh starts
// both), with real keys in the windows reached from the main window on a copy of the samples: in each kind of date
// picker Alt+Down and F4 open the calendar and change nothing, the arrows move in it, Escape closes the calendar
// alone and Enter takes its date, Up and Down step the selected part again afterwards, and the date taken is the one
// the file holds.

#include "DatePicker.h"
#include "DataBase01.h"
#include "InitializeKR.h"
#include "KeyboardSteps.h"
#include "DataBaseAccessRainfall.h"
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

}  // namespace

class DatePickerKeysQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KeyboardWorld> world;

    // A user's keys on the picker that has the focus in window: Alt+Down, Right and Escape, then F4, Down (a week on)
    // and Enter; then, where the picker's own Up and Down are not its host's, Up and Down on the selected year.
    // Answers what went wrong; *taken is the date Enter took.
    static QStringList workCalendar(QWidget* window, DatePicker* picker, bool stepsItsParts, QDate* taken) {
        QStringList faults;
        auto fault = [&](const QString& what) { faults << picker->objectName() + QStringLiteral(": ") + what; };
        const QWidget* calendar = picker->calendarWidget()->window();
        const auto open = [calendar] { return QApplication::activePopupWidget() == calendar; };
        const double before = picker->value();
        const QString shown = picker->text();

        PressKey(window, Qt::Key_Down, Qt::AltModifier);
        if (!open()) fault(QStringLiteral("Alt+Down did not open the calendar"));
        if (picker->value() != before) fault(QStringLiteral("Alt+Down changed %1 to %2").arg(shown, picker->text()));
        if (open())
            SaveTestPicture(ScreenWithCalendar(window, calendar), QStringLiteral("windowmanager-datepicker"),
                            window->objectName() + u'-' + picker->objectName());
        PressKey(window, Qt::Key_Right);
        PressKey(window, Qt::Key_Escape);
        if (open()) fault(QStringLiteral("Escape left the calendar open"));
        if (!window->isVisible()) fault(QStringLiteral("Escape closed the window"));
        if (picker->value() != before)
            fault(QStringLiteral("Escape in the calendar left %1 for %2").arg(picker->text(), shown));
        if (!picker->hasFocus()) fault(QStringLiteral("the calendar closed by Escape left the focus elsewhere"));

        PressKey(window, Qt::Key_F4);
        if (!open()) fault(QStringLiteral("F4 did not open the calendar"));
        if (picker->value() != before) fault(QStringLiteral("F4 changed %1 to %2").arg(shown, picker->text()));
        const QDate start = picker->calendarWidget()->selectedDate();
        PressKey(window, Qt::Key_Down);
        PressKey(window, Qt::Key_Return);
        *taken = start.addDays(7);
        if (open()) fault(QStringLiteral("Enter left the calendar open"));
        if (picker->date() != *taken)
            fault(QStringLiteral("Enter took %1, not %2").arg(picker->text(), taken->toString(u"yyyy/MM/dd")));
        if (!picker->hasFocus()) fault(QStringLiteral("the calendar closed by Enter left the focus elsewhere"));
        if (!stepsItsParts) return faults;

        PressKey(window, Qt::Key_Up);
        if (picker->date() != taken->addYears(1)) fault(QStringLiteral("Up made %1 of the year").arg(picker->text()));
        PressKey(window, Qt::Key_Down);
        if (picker->date() != *taken) fault(QStringLiteral("Down made %1 of the year").arg(picker->text()));
        return faults;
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
        SurveyRecord survey = firstTiltSurvey();
        int32_t id = survey.Head.観測ID;
        if (survey.SheetList.UpperBound() < 1) {
            GraphSheetRecord sheet;
            InitGraphSheetRecord(sheet);
            survey.SheetList.Append(sheet);
        }
        survey.SheetList[1].開始日時 = MissingValue;
        QVERIFY(SaveSurvey(InclinometerKind, id, survey));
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
};

QTEST_MAIN(DatePickerKeysQTest)
#include "DatePickerKeysQTest.moc"
