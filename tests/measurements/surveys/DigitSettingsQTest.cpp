// The digit settings dialog opened from the main window's menu: it shows the stored settings,
// its OK stores them at once and the next rounded computation follows them; Cancel and the
// frame's close change nothing.

#include "SurveyWorld.h"

#include "../DigitSettingsGuard.h"
#include "../SurveyBuilder.h"
#include "ProgramSettings.h"
#include "Recalculation.h"
#include "RegSub.h"
#include "RegSub01.h"
#include "TestPictures.h"
#include "TypedText.h"
#include "WheelTurn.h"
#include "frmMain.h"
#include "frmSetting.h"
#include "ui_frmMain.h"
#include "ui_frmSetting.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// Reads the value back from the stored settings, not from the program's variables. The "?" handed
// over as the fallback equals none of the expected texts, so a setting that was not written fails
// the comparison.
QString storedSetting(const char* name) {
    return GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QString::fromUtf8(name), QStringLiteral("?"));
}

// Two measurements whose change is 0.001 unrounded and 0.002 when every step is rounded to
// three decimals.
double changeOfSecondMeasurement() {
    // From the first measurement to the second, the first reading of both rows rises by 0.001,
    // from 0.0004 to 0.0014. These values lie below the third decimal, so rounding at the steps
    // gives another sum than no rounding.
    SurveyRecord survey = MakeSurvey(InclinometerKind,
                                     {MakeMeasurement(38443.0, 0, {{1, 0.0004, 0, 0, 0}, {2, 0.0004, 0, 0, 0}}),
                                      MakeMeasurement(38473.5, 0, {{1, 0.0014, 0, 0, 0}, {2, 0.0014, 0, 0, 0}})});
    // The survey is built anew on each call, so two calls differ only by the digit settings in
    // force when this line runs.
    RecalcAllMeasurements(survey);
    return survey.MeasurementList[2].変動量;
}

} // namespace

// Each test gets its own world and main window from init(); the dialog is reached through
// runSettings(), while a DigitSettingsGuard in the test sets the starting values.
class DigitSettingsQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    // Declared after world, so that it is also destroyed before it.
    std::unique_ptr<frmMain> main;

    // Opens the dialog from the File menu and hands it to act, which must close it.
    void runSettings(const std::function<void(frmSetting*)>& act) {
        bool seen = false;
        // Queued before the menu item is triggered, because trigger() does not come back until the
        // modal dialog has closed. The dialog's own event loop then runs this step, while the
        // captured locals are still alive.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = dynamic_cast<frmSetting*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (!dialog) return;
            act(dialog);
            // A failed check inside act returns from act early and leaves the dialog up. Hiding it
            // ends the modal loop, so the test fails instead of hanging.
            if (dialog->isVisible()) dialog->hide();
        });
        main->ui().mnuFileSetting->trigger();
        // A failure here leaves only this helper; the calling test is marked failed but runs on.
        QVERIFY(seen);
    }

private slots:
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
        // Triggering a disabled action does nothing, so a disabled item would show up later only
        // as a dialog that was never seen.
        QVERIFY(main->ui().mnuFileSetting->isEnabled());
    }
    void cleanup() {
        // The window goes first, while the world it was opened on still exists.
        main.reset();
        world.reset();
    }

    void opensWithTheStoredSettings_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("computed");
        QTest::addColumn<bool>("round");
        QTest::newRow("rounding off") << 1 << 4 << false;
        QTest::newRow("rounding on") << 0 << 2 << true;
    }
    void opensWithTheStoredSettings() {
        QFETCH(int, input);
        QFETCH(int, computed);
        QFETCH(bool, round);
        // The guard takes rounding, computed digits, input digits: the reverse of the data
        // columns. It must come before the dialog opens, which reads the values then.
        DigitSettingsGuard settings(round, computed, input);
        runSettings([&](frmSetting* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("設定"));
            QCOMPARE(dialog->ui().sstRootTab->tabText(0), QStringLiteral("計算方法"));
            QCOMPARE(dialog->ui().txt小数桁数_入力->value(), input);
            QCOMPARE(dialog->ui().txt小数桁数_計算->value(), computed);
            // The two buttons are one choice: 計算方法_0 stands for rounding on and 計算方法_1 for
            // rounding off.
            QCOMPARE(dialog->ui().opt計算方法_0->isChecked(), round);
            QCOMPARE(dialog->ui().opt計算方法_1->isChecked(), !round);
            QCOMPARE(dialog->ui().txt小数桁数_計算->maximum(), 4);
            dialog->ui().cmdCancel->click();
        });
    }

    void computedValuesAndOkStoreTheSettingsForTheNextComputation() {
        DigitSettingsGuard settings(false, 3, 2);
        // The starting point, with rounding off: without it the 0.002 at the end would not prove
        // that OK changed anything.
        QCOMPARE(changeOfSecondMeasurement(), 0.001);
        runSettings([](frmSetting* dialog) {
            // Input digits go from 2 to 1 and rounding is switched on; the computed digits stay at
            // 3, the three decimals that the 0.002 below depends on.
            dialog->ui().txt小数桁数_入力->setValue(1);
            dialog->ui().opt計算方法_0->click();
            dialog->ui().cmdOK->click();
        });
        QCOMPARE(InputDigits, int16_t(1));
        QCOMPARE(ComputedDigits, int16_t(3));
        QCOMPARE(RoundComputedValues, true);
        // The choice is stored as the word True or False, not as a number.
        QCOMPARE(storedSetting("計算方法"), QStringLiteral("True"));
        QCOMPARE(storedSetting("小数桁数_入力"), QStringLiteral("1"));
        QCOMPARE(storedSetting("小数桁数_計算"), QStringLiteral("3"));
        QCOMPARE(changeOfSecondMeasurement(), 0.002);
    }

    void fullWidthDigitsAreTyped() {
        DigitSettingsGuard settings(false, 3, 2);
        runSettings([](frmSetting* dialog) {
            // Typed keys need the active window, so the test waits for it before the first click.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            for (QSpinBox* box : {dialog->ui().txt小数桁数_入力, dialog->ui().txt小数桁数_計算}) {
                QTest::mouseClick(box, Qt::LeftButton);
                // Selects the old digit so that the typed one replaces it instead of standing
                // beside it.
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                typeText(box, box == dialog->ui().txt小数桁数_入力 ? QStringLiteral("１") : QStringLiteral("４"));
            }
            dialog->ui().cmdOK->click();
        });
        QCOMPARE(storedSetting("小数桁数_入力"), QStringLiteral("1"));
        // The full-width digits are stored as plain ones: １ as "1" and ４ as "4".
        QCOMPARE(storedSetting("小数桁数_計算"), QStringLiteral("4"));
    }

    // The focus in 計算値's box by a click: a notch of the wheel over 入力値's box changes no digit and leaves the focus
    // where it was; a notch over the box that holds the focus steps it by one. ＯＫ stores what the boxes showed.
    void theWheelStepsOnlyTheDigitBoxThatHoldsTheFocus() {
        DigitSettingsGuard settings(false, 3, 2);
        QString shown;
        runSettings([&](frmSetting* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QSpinBox* input = dialog->ui().txt小数桁数_入力;
            QSpinBox* computed = dialog->ui().txt小数桁数_計算;
            // The click goes to the line edit inside the spin box, the child that lies under the
            // mouse there.
            QTest::mouseClick(computed->findChild<QLineEdit*>(), Qt::LeftButton);
            QVERIFY(computed->hasFocus());
            TurnWheelOver(input, 1);
            QVERIFY(computed->hasFocus());
            // One notch takes the computed digits from 3 to 4, which is also the box's maximum.
            // Input stays at 2, so the boxes read "2 4".
            TurnWheelOver(computed, 1);
            // Read before OK and kept outside the step, because the checks follow after the dialog
            // has closed.
            shown = input->text() + u' ' + computed->text();
            SaveTestPicture(dialog, QStringLiteral("surveys"), QStringLiteral("digit-settings-after-wheel"));
            dialog->ui().cmdOK->click();
        });
        QCOMPARE(shown, QStringLiteral("2 4"));
        QCOMPARE(storedSetting("小数桁数_入力"), QStringLiteral("2"));
        QCOMPARE(storedSetting("小数桁数_計算"), QStringLiteral("4"));
    }

    void okWithoutChangesWritesTheSameValues() {
        // Takes both ends of the range, 4 and 0: zero digits is a real setting and must come back
        // as "0".
        DigitSettingsGuard settings(true, 4, 0);
        runSettings([](frmSetting* dialog) { dialog->ui().cmdOK->click(); });
        QCOMPARE(storedSetting("計算方法"), QStringLiteral("True"));
        QCOMPARE(storedSetting("小数桁数_入力"), QStringLiteral("0"));
        QCOMPARE(storedSetting("小数桁数_計算"), QStringLiteral("4"));
    }

    void cancelAndTheFramesCloseChangeNothing_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("Cancel") << false;
        QTest::newRow("the frame's close") << true;
    }
    void cancelAndTheFramesCloseChangeNothing() {
        QFETCH(bool, byFrame);
        DigitSettingsGuard settings(false, 3, 2);
        // Writes the guard's values to the stored settings first, so that the stored texts
        // compared at the end have a known start.
        SaveProgramSettings();
        runSettings([&](frmSetting* dialog) {
            // All three controls are moved away from the start, 2 to 4, 3 to 0 and rounding off to
            // on, so a value that slipped through would be seen.
            dialog->ui().txt小数桁数_入力->setValue(4);
            dialog->ui().txt小数桁数_計算->setValue(0);
            dialog->ui().opt計算方法_0->click();
            if (byFrame)
                dialog->close();
            else
                dialog->ui().cmdCancel->click();
        });
        // Both places are checked: the variables in use here, the stored settings below.
        QCOMPARE(InputDigits, int16_t(2));
        QCOMPARE(ComputedDigits, int16_t(3));
        QCOMPARE(RoundComputedValues, false);
        QCOMPARE(storedSetting("計算方法"), QStringLiteral("False"));
        QCOMPARE(storedSetting("小数桁数_計算"), QStringLiteral("3"));
    }
};

QTEST_MAIN(DigitSettingsQTest)
#include "DigitSettingsQTest.moc"
