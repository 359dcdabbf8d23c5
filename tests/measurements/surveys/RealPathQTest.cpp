// The survey work flow through the program's own path: the main window on a copy of the
// samples, its instrument buttons opening the real site lists, the survey window and the header
// dialog opened from them, and the data file read back afterwards.

#include "SurveyWorld.h"

#include "DatePickerWheel.h"
#include "FlexGrid.h"
#include "MeasurementEntryWindow.h"
#include "MeasurementWindows.h"
#include "StringSub01.h"
#include "TestPictures.h"
#include "ModifierButton.h"
#include "frmMain.h"
#include "frm傾斜Detail.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm歪List.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Detail.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm歪List.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

class RealPathQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;

    // From the main window, the first inclinometer survey's 詳 細 shown active with the focus clicked into 担当者;
    // work done there, 詳 細's ＯＫ and the survey window's 更新 store what it shows.
    void workFirstSurveysDetail(const std::function<void(frm傾斜Detail*)>& work) {
        ScriptedChildren script;
        script.then(OpenFirstSurveyByOK<frm傾斜List>())
            .then([](QDialog* child) {
                auto* window = as<frm傾斜Input>(child);
                QVERIFY(window);
                window->ui().cmdDetail->click();
                window->ui().cmdOK->click();
            })
            .then([&](QDialog* child) {
                auto* dialog = as<frm傾斜Detail>(child);
                QVERIFY(dialog);
                dialog->show();
                QApplication::setActiveWindow(dialog);
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                QTest::mouseClick(dialog->ui().txt担当者, Qt::LeftButton);
                QVERIFY(dialog->ui().txt担当者->hasFocus());
                work(dialog);
                dialog->ui().cmdOK->click();
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{QStringLiteral("frm傾斜List"), QStringLiteral("frm傾斜Input"),
                                             QStringLiteral("frm傾斜Detail")}));
    }

private slots:
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
    }
    void cleanup() {
        main.reset();
        world.reset();
    }

    void aNewInclinometerSurveyIsStoredWithItsNamesAndStation() {
        const QStringList before = SurveyWorld::storedHeads(InclinometerKind);
        QCOMPARE(before.size(), 1);
        ScriptedChildren script;
        RecordingUi ui;
        script
            .then([](QDialog* child) {
                auto* list = as<frm傾斜List>(child);
                QVERIFY(list);
                QCOMPARE(list->ui().grid観測地域->rows(), 2);
                list->ui().mnuNewPoint->trigger();
            })
            .then([](QDialog* child) {
                auto* window = as<frm傾斜Input>(child);
                QVERIFY(window);
                QCOMPARE(window->ui().cmdOK->text(), QStringLiteral("登録"));
                window->ui().txt調査名称->setText(QStringLiteral("白石地区"));
                window->ui().txt測点名->setText(QStringLiteral("BV-9"));
                window->ui().cmdDetail->click();
                window->ui().cmdOK->click();
            })
            .then([](QDialog* child) {
                auto* dialog = as<frm傾斜Detail>(child);
                QVERIFY(dialog);
                QCOMPARE(dialog->ui().txt調査名称->text(), QStringLiteral("白石地区"));
                QCOMPARE(dialog->ui().cbo雨量観測所->count(), 2);
                dialog->ui().cbo雨量観測所->setCurrentIndex(1);
                dialog->ui().txt担当者->setText(QStringLiteral("佐藤"));
                dialog->ui().cmdOK->click();
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{QStringLiteral("frm傾斜List"), QStringLiteral("frm傾斜Input"),
                                             QStringLiteral("frm傾斜Detail")}));
        QCOMPARE(script.owners[0], main.get());
        QCOMPARE(ui.boxes.size(), 0);

        const QStringList after = SurveyWorld::storedHeads(InclinometerKind);
        QCOMPARE(after.size(), 2);
        QVERIFY(after[1].endsWith(QStringLiteral(":白石地区/BV-9")));
        const int32_t id = after[1].section(u':', 0, 0).toInt();
        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        QCOMPARE(stored.Detail.雨量観測所№, 2);
        QCOMPARE(stored.Detail.担当者, QStringLiteral("佐藤"));
        QCOMPARE(stored.MeasurementList.UpperBound(), 0);
        QCOMPARE(CurrentSurveyId, id);
    }

    void aStrainSurveyIsCopiedAndTheCopyDeleted() {
        const QStringList before = SurveyWorld::storedHeads(StrainGaugeKind);
        QCOMPARE(before.size(), 1);
        const int32_t sourceId = before[0].section(u':', 0, 0).toInt();
        const SurveyRecord source = SurveyWorld::storedSurvey(StrainGaugeKind, sourceId);
        ScriptedChildren script;
        RecordingUi ui;
        ui.answers = {vbOK, vbYes};
        int32_t copyId = 0;
        script.then([&](QDialog* child) {
            auto* list = as<frm歪List>(child);
            QVERIFY(list);
            list->ui().grid観測地域->setRow(1);
            list->ui().mnuCopyData->trigger();
            copyId = CurrentSurveyId;
            const SurveyRecord copy = SurveyWorld::storedSurvey(StrainGaugeKind, copyId);
            QCOMPARE(copy.Head.調査名称, source.Head.調査名称);
            QCOMPARE(copy.Head.測点名, source.Head.測点名);
            QCOMPARE(copy.MeasurementList.UpperBound(), source.MeasurementList.UpperBound());
            QCOMPARE(list->ui().grid観測地域->rows(), 3);
            QCOMPARE(list->ui().grid観測地域->row(), 2);
            list->ui().mnuDelData->trigger();
            QCOMPARE(list->ui().grid観測地域->rows(), 2);
            list->ui().cmdCancel->click();
        });
        main->ui().cmdMenu_2->click();
        QVERIFY(copyId > sourceId);
        QCOMPARE(ui.texts(), (QStringList{QStringLiteral("データを削除しますか？"), QStringLiteral("データを削除しますか。")}));
        QCOMPARE(SurveyWorld::storedHeads(StrainGaugeKind), before);
        QCOMPARE(SurveyWorld::storedSurvey(StrainGaugeKind, sourceId).MeasurementList, source.MeasurementList);
        QCOMPARE(CurrentSurveyId, 0);
    }

    // 詳 細's period from the main window, the focus in 担当者: the wheel turned over either date changes no date and
    // leaves the focus where it was, nor does it change the date once the picker holds the focus; Ctrl with the
    // arrows steps the year by one. 詳 細's ＯＫ and the survey window's 更新 store the date the picker showed.
    void theWheelChangesNoPeriodDateAndCtrlStepsByOne_data() {
        QTest::addColumn<QString>("picker");
        QTest::newRow("測定開始日") << QStringLiteral("date測定開始日");
        QTest::newRow("測定終了日") << QStringLiteral("date測定終了日");
    }
    void theWheelChangesNoPeriodDateAndCtrlStepsByOne() {
        QFETCH(QString, picker);
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind)[0].section(u':', 0, 0).toInt();
        const SurveyDetail before = SurveyWorld::storedSurvey(InclinometerKind, id).Detail;
        QStringList faults;
        QDate shown, other;
        RecordingUi ui;
        workFirstSurveysDetail(
            [&](frm傾斜Detail* dialog) {
                auto* worked = dialog->findChild<DatePicker*>(picker);
                QVERIFY(worked);
                faults = WorkWheelAndCtrlArrows(worked);
                shown = worked->date();
                other = (worked == dialog->ui().date測定開始日 ? dialog->ui().date測定終了日 : dialog->ui().date測定開始日)
                            ->date();
                SaveTestPicture(dialog, QStringLiteral("surveys"), QStringLiteral("period-after-wheel-and-ctrl-") + picker);
            });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(ui.boxes.size(), 0);
        const bool start = picker == u"date測定開始日";
        const double was = start ? before.測定開始日 : before.測定終了日;
        const double otherWas = start ? before.測定終了日 : before.測定開始日;
        QCOMPARE(shown, DatePicker::fromSerial(was).addYears(-1));
        QCOMPARE(other, DatePicker::fromSerial(otherWas));
        const SurveyDetail stored = SurveyWorld::storedSurvey(InclinometerKind, id).Detail;
        QCOMPARE(DatePicker::fromSerial(start ? stored.測定開始日 : stored.測定終了日), shown);
        QCOMPARE(DatePicker::fromSerial(start ? stored.測定終了日 : stored.測定開始日), other);
    }

    // 詳 細's rain gauge station from the main window, the focus in 担当者: a notch of the wheel over the station list
    // toward the station it does not show leaves its station and the focus where they were; 詳 細's ＯＫ and the survey
    // window's 更新 store the station as it was.
    void aStrayWheelChangesNoRainfallStation() {
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind)[0].section(u':', 0, 0).toInt();
        const SurveyDetail before = SurveyWorld::storedSurvey(InclinometerKind, id).Detail;
        QString shownBefore, shownAfter, focusAfter;
        RecordingUi ui;
        workFirstSurveysDetail([&](frm傾斜Detail* dialog) {
            QComboBox* stations = dialog->ui().cbo雨量観測所;
            QCOMPARE(stations->count(), 2);
            shownBefore = stations->currentText();
            // Toward the user the list would take the next station, away from the user the one before.
            TurnWheelOver(stations, stations->currentIndex() + 1 < stations->count() ? -1 : 1);
            shownAfter = stations->currentText();
            focusAfter = QApplication::focusWidget()->objectName();
            SaveTestPicture(dialog, QStringLiteral("surveys"), QStringLiteral("station-after-stray-wheel"));
        });
        QCOMPARE(ui.boxes.size(), 0);
        QVERIFY(!shownBefore.isEmpty());
        QCOMPARE(shownAfter, shownBefore);
        QCOMPARE(focusAfter, QStringLiteral("txt担当者"));
        QCOMPARE(SurveyWorld::storedSurvey(InclinometerKind, id).Detail.雨量観測所№, before.雨量観測所№);
    }

    // Enter typed in a list opens its current item, as a double-click does: in the site list the survey of the row
    // clicked, in the survey window the measurement of the row the arrows reached, which the entry window shows.
    void enterOpensTheCurrentItemOfTheSiteListAndOfTheMeasurementList() {
        InstallMeasurementEntry();
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind)[0].section(u':', 0, 0).toInt();
        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        QVERIFY(stored.MeasurementList.UpperBound() >= 3);
        const auto typeWhereTheFocusIs = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        // A window shown over another takes the keys, as the window manager makes it the active one.
        const auto bringUp = [](QWidget* window) {
            window->show();
            QApplication::setActiveWindow(window);
            return QTest::qWaitForWindowActive(window);
        };
        const auto clickRow = [](FlexGrid* grid, int row) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row - 1, 2)).center());
        };
        ScriptedChildren script;
        RecordingUi ui;
        int32_t surveyOpened = 0;
        int16_t measurementOpened = 0;
        QString shownDate;
        script
            .then([&](QDialog* child) {
                auto* list = as<frm傾斜List>(child);
                QVERIFY(list);
                QVERIFY(bringUp(list));
                clickRow(list->ui().grid観測地域, 1);
                typeWhereTheFocusIs(Qt::Key_Return);
                list->ui().cmdCancel->click();
            })
            .then([&](QDialog* child) {
                auto* window = as<frm傾斜Input>(child);
                QVERIFY(window);
                surveyOpened = CurrentSurveyId;
                QVERIFY(bringUp(window));
                FlexGrid* grid = window->ui().grid傾斜試験;
                clickRow(grid, 1);
                typeWhereTheFocusIs(Qt::Key_Down);
                typeWhereTheFocusIs(Qt::Key_Down);
                QCOMPARE(grid->row(), 3);
                shownDate = grid->textMatrix(3, 1);
                typeWhereTheFocusIs(Qt::Key_Enter);
                window->ui().cmdCancel->click();
            })
            .then([&](QDialog* child) {
                auto* entry = dynamic_cast<MeasurementEntryWindow*>(child);
                QVERIFY(entry);
                measurementOpened = CurrentMeasurementNo;
                entry->cmdCancel->click();
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{QStringLiteral("frm傾斜List"), QStringLiteral("frm傾斜Input"),
                                             QStringLiteral("frm傾斜Experiment")}));
        QCOMPARE(surveyOpened, id);
        QCOMPARE(measurementOpened, int16_t(3));
        QCOMPARE(shownDate, DateTimeToText(stored.MeasurementList[3].測定日時));
        QCOMPARE(ui.boxes.size(), 0);
    }
};

QTEST_MAIN(RealPathQTest)
#include "RealPathQTest.moc"
