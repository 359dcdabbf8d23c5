// The survey header dialogs on the samples: the elevation tie on leaving a box, OK marking the
// survey, Cancel, 閉じる and the close box, a missing period, and the station choice with and
// without a rainfall file.

#include "SurveyWorld.h"

#include "ColorCombo.h"
#include "DataBaseAccessRainfall.h"
#include "DateSerial.h"
#include "DatePicker.h"
#include "NumberBox.h"
#include "SurveyProcedures.h"
#include "TypedText.h"
#include "ValueMarkers.h"
#include "frm傾斜Detail.h"
#include "frm傾斜Input.h"
#include "frm歪Detail.h"
#include "frm歪Input.h"
#include "ui_frm傾斜Detail.h"
#include "ui_frm歪Detail.h"

#include "TestPictures.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// Plays the user leaving a box by Tab without a shown window or real focus. sendEvent() handles
// the event before it returns, so the caller can read the boxes on its next line; it does not take
// ownership, so the event may live on the stack.
void leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

} // namespace

class HeaderDialogQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    // Parent of the dialogs under test; cleanup() destroys it before the world.
    std::unique_ptr<frm傾斜Input> window;

    // The sample inclinometer survey open in its window.
    void openSample() {
        // The heads are texts that begin with the survey's key and a colon; the part before the
        // colon is the key. It has to be set before the survey is opened.
        CurrentSurveyId = SurveyWorld::storedHeads(InclinometerKind)[0].section(u':', 0, 0).toInt();
        window = std::make_unique<frm傾斜Input>();
        QVERIFY(OpenSaveTiltSurvey(1, window.get()));
    }

private slots:
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        // A failed check in here happens during init(), so QtTest skips the test function itself.
        openSample();
    }
    void cleanup() {
        window.reset();
        world.reset();
    }

    void leavingAnElevationBoxTiesTheOtherTwo() {
        frm傾斜Detail dialog(window.get());
        // With 1 the survey's values go into the dialog, with 0 the dialog's values go back to the
        // survey. The dialog is never shown here; filled boxes are enough for the rule.
        BindTiltSurveyDetail(1, window.get(), &dialog);
        const auto& ui = dialog.ui();
        QCOMPARE(ui.txt地盤標高->text().trimmed(), QStringLiteral("412.35"));
        ui.txt地盤標高->setText(QStringLiteral("12.346"));
        // Emptied so that the 13.85 below can only come from the computation.
        ui.txt孔口標高->clear();
        ui.txt孔口高さ->setText(QStringLiteral("1.50"));
        // The ground elevation is rounded to 12.35 and the top follows: 12.35 + 1.50 = 13.85.
        leave(ui.txt地盤標高);
        QCOMPARE(ui.txt地盤標高->text(), QStringLiteral("12.35"));
        QCOMPARE(ui.txt孔口標高->text(), QStringLiteral("13.85"));
        ui.txt孔口高さ->setText(QStringLiteral("2"));
        // A new height moves the top, not the ground: 12.35 + 2.00 = 14.35.
        leave(ui.txt孔口高さ);
        QCOMPARE(ui.txt孔口高さ->text(), QStringLiteral("2.00"));
        QCOMPARE(ui.txt孔口標高->text(), QStringLiteral("14.35"));
        ui.txt孔口標高->setText(QStringLiteral("15"));
        // A new top elevation changes the height and again leaves the ground alone: 15 - 12.35 =
        // 2.65.
        leave(ui.txt孔口標高);
        QCOMPARE(ui.txt孔口高さ->text(), QStringLiteral("2.65"));
        QCOMPARE(ui.txt地盤標高->text(), QStringLiteral("12.35"));
        // Other boxes have no rule.
        ui.txt削孔深度->setText(QStringLiteral("3.333"));
        // No rounding to two decimals either: the third one stays.
        leave(ui.txt削孔深度);
        QCOMPARE(ui.txt削孔深度->text(), QStringLiteral("3.333"));
    }

    void okWithoutAChangeStillMarksTheSurvey() {
        QCOMPARE(CurrentSurvey.Modified, int16_t(0));
        const SurveyDetail before = CurrentSurvey.Detail;
        ScriptedChildren script;
        // The step is set up before the click that opens the dialog, since the dialog is answered
        // while that click is still being handled.
        script.then([](QDialog* child) { as<frm傾斜Detail>(child)->ui().cmdOK->click(); });
        window->findChild<QPushButton*>(QStringLiteral("cmdDetail"))->click();
        // -1 is the set flag. OK sets it without comparing old and new values.
        QCOMPARE(CurrentSurvey.Modified, int16_t(-1));
        // Nothing changed: the detail comes back as it was, the period's time of day included.
        QVERIFY(CurrentSurvey.Detail == before);
    }

    void cancelAfterTypingKeepsTheSurvey_data() {
        QTest::addColumn<QString>("leave");
        // The value names the way out that the script takes; whatever is neither mnuClose nor
        // closeBox ends in a click on Cancel.
        QTest::newRow("Cancel") << "cmdCancel";
        QTest::newRow("閉じる") << "mnuClose";
        QTest::newRow("close box") << "closeBox";
    }
    void cancelAfterTypingKeepsTheSurvey() {
        // This string hides the free function of the same name, which is why the script calls it
        // as ::leave.
        QFETCH(QString, leave);
        const SurveyRecord before = CurrentSurvey;
        // Starts at a value other than the expected 0, so a script that never ran cannot pass.
        int32_t answer = -1;
        ScriptedChildren script;
        script.then([&](QDialog* child) {
            auto* dialog = as<frm傾斜Detail>(child);
            // Typed and left, so the elevation rule has already worked on the dialog's boxes; none
            // of that may reach the survey.
            dialog->ui().txt孔口高さ->setText(QStringLiteral("9"));
            ::leave(dialog->ui().txt孔口高さ);
            dialog->ui().txt担当者->setText(QStringLiteral("別人"));
            if (leave == QLatin1String("mnuClose"))
                dialog->ui().mnuClose->trigger();
            else if (leave == QLatin1String("closeBox"))
                dialog->close();
            else
                dialog->ui().cmdCancel->click();
            // Read inside the step, while the dialog still exists.
            answer = dialog->pbRetuen;
        });
        window->findChild<QPushButton*>(QStringLiteral("cmdDetail"))->click();
        QCOMPARE(answer, 0);
        QVERIFY(CurrentSurvey == before);
    }

    void aSurveyWithoutPeriodStoresToday() {
        // Two forms of a date that is not there, MissingValue for the start and 0 for the end;
        // both must show today.
        CurrentSurvey.Detail.測定開始日 = MissingValue;
        CurrentSurvey.Detail.測定終了日 = 0;
        const double today = Runtime::TodayDate();
        ScriptedChildren script;
        script.then([&](QDialog* child) {
            auto* dialog = as<frm傾斜Detail>(child);
            QCOMPARE(dialog->ui().date測定開始日->value(), today);
            QCOMPARE(dialog->ui().date測定終了日->value(), today);
            dialog->ui().cmdOK->click();
        });
        window->findChild<QPushButton*>(QStringLiteral("cmdDetail"))->click();
        // OK stores the day that was merely proposed, though nobody entered it.
        QCOMPARE(CurrentSurvey.Detail.測定開始日, today);
        QCOMPARE(CurrentSurvey.Detail.測定終了日, today);
    }

    void thePeriodTakesTypedDates() {
        ScriptedChildren script;
        script.then([&](QDialog* child) {
            auto* dialog = as<frm傾斜Detail>(child);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            DatePicker* start = dialog->ui().date測定開始日;
            DatePicker* end = dialog->ui().date測定終了日;
            // Known dates to start from: the April 1 of the start must survive the typing of a
            // year.
            start->setValue(Runtime::DateSerial(2008, 4, 1));
            end->setValue(Runtime::DateSerial(2008, 6, 30));
            // A click into the start's year, then digits; Tab on, the whole end date typed over.
            QTest::mouseClick(start->lineEdit(), Qt::LeftButton, {}, characterPoint(start->lineEdit(), 1));
            // Replaces the year alone, as the click put the cursor there: 2008/4/1 becomes
            // 2024/4/1.
            typeText(start, QStringLiteral("2024"));
            QTest::mouseClick(end->lineEdit(), Qt::LeftButton);
            QTest::keyClick(end, Qt::Key_A, Qt::ControlModifier);
            // Full-width digits and slashes are taken like plain ones, and the single-digit month
            // and day need no leading zero: the result is March 5, 2025.
            typeText(end, QStringLiteral("２０２５／３／５"));
            SaveTestPicture(dialog, QStringLiteral("surveys"), QStringLiteral("header-period-typed"));
            dialog->ui().cmdOK->click();
        });
        window->findChild<QPushButton*>(QStringLiteral("cmdDetail"))->click();
        QCOMPARE(CurrentSurvey.Detail.測定開始日, Runtime::DateSerial(2024, 4, 1));
        QCOMPARE(CurrentSurvey.Detail.測定終了日, Runtime::DateSerial(2025, 3, 5));
    }

    // The station choice with a rainfall file that cannot be opened, one without stations and a
    // stored station that no item matches.
    void theStationChoice_data() {
        QTest::addColumn<QString>("rainfall");  // "missing", "empty", "sample"
        QTest::addColumn<int>("storedStation");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("afterOk");
        // With the file missing the box is disabled and OK keeps the stored 1. In the other rows
        // the box is enabled and OK stores what is chosen, or 0 when nothing matches: 7 is not
        // among the two items and becomes 0, while 2 is found and stays.
        QTest::newRow("rainfall file missing: the station is kept") << "missing" << 1 << 0 << false << 1;
        QTest::newRow("a station table without rows: 0") << "empty" << 1 << 0 << true << 0;
        QTest::newRow("no item matches: 0") << "sample" << 7 << 2 << true << 0;
        QTest::newRow("the stored station is chosen") << "sample" << 2 << 2 << true << 2;
    }
    void theStationChoice() {
        QFETCH(QString, rainfall);
        QFETCH(int, storedStation);
        QFETCH(int, items);
        QFETCH(bool, enabled);
        QFETCH(int, afterOk);
        // Closed before the path changes, so that the list is not read through a connection to the
        // former file.
        CloseRainfallConnection();
        if (rainfall == QLatin1String("missing")) {
            // Nothing is created at this path, so opening it must fail. The "sample" rows keep the
            // world's own rainfall file.
            RainfallFilePath = world->folder.path(QStringLiteral("gone.AME"));
        } else if (rainfall == QLatin1String("empty")) {
            RainfallFilePath = world->folder.path(QStringLiteral("Empty.AME"));
            // The program's template serves as a rainfall file that can be opened but holds no
            // stations.
            QVERIFY(QFile::copy(world->folder.programFolder() + QStringLiteral("/RainfallData.DB0"), RainfallFilePath));
        }
        CurrentSurvey.Detail.雨量観測所№ = storedStation;
        frm傾斜Detail dialog(window.get());
        BindTiltSurveyDetail(1, window.get(), &dialog);
        QCOMPARE(dialog.ui().cbo雨量観測所->count(), items);
        QCOMPARE(dialog.ui().cbo雨量観測所->isEnabled(), enabled);
        // The dialog was not run modally, so the click only sets its answer; the call with 0 below
        // does the storing.
        dialog.ui().cmdOK->click();
        QCOMPARE(dialog.pbRetuen, 1);
        BindTiltSurveyDetail(0, window.get(), &dialog);
        QCOMPARE(CurrentSurvey.Detail.雨量観測所№, afterOk);
    }

    void theStrainDialogHasItsOwnCaptionAndPosition() {
        CurrentSurveyId = -1;
        frm歪Input strain;
        OpenSaveStrainSurvey(1, &strain);
        {
            // The inner block destroys this dialog before the next one is built, so the position
            // has to outlive the dialog that was moved.
            frm歪Detail dialog(&strain);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("パイプ歪計詳細"));
            QCOMPARE(dialog.ui().mnuClose->text(), QStringLiteral("閉じる(&C)"));
            dialog.move(150, 110);
        }
        frm歪Detail again(&strain);
        QCOMPARE(again.pos(), QPoint(150, 110));
        // The position belongs to the strain dialog: the inclinometer's dialog must not open at
        // the same place.
        frm傾斜Detail other(window.get());
        QVERIFY(other.pos() != QPoint(150, 110));
    }
};

QTEST_MAIN(HeaderDialogQTest)
#include "HeaderDialogQTest.moc"
