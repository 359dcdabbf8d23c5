// Enter and Escape in the program's windows, under a real X server with a window manager (run-under-wm.sh starts
// both), with real keys on the windows reached from the main window: Escape closes no window that holds work and
// throws nothing away, Enter in a text box presses no button, Enter on a focused button presses it, the cell editors'
// own Escape still puts their cell back; only FadeVeil's About box has a default and a cancel button. Escape closes
// the windows that hold no work (ﾊﾞｰｼﾞｮﾝ情報, ｼｽﾃﾑ情報, the help, 印刷プレビュー). Qt's message boxes, file and print
// dialogs, and the dialogs Qt builds inside them, keep their own keys.

#include "BoxAnswering.h"
#include "DatePicker.h"
#include "HtmlHelp.h"
#include "KeyboardSteps.h"
#include "MeasurementEntryWindow.h"
#include "OpenSurveyState.h"
#include "ProgramFileDialog.h"
#include "TestPictures.h"
#include "UiServices.h"
#include "dlgAbout.h"
#include "frmPlanGraph.h"
#include "ui_frmPlanGraph.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>

namespace {

using Commands = QHash<QString, QStringList>;

// Commands of a window that reach the survey window of the first inclinometer survey.
const QStringList OpenFirstTiltSurvey = {"grid観測地域=1", "mnuInputData", "cmdCancel"};

// Commands of the rainfall window that open the print dialog of the first station.
const QStringList PrintFirstStation = {"grid観測地域=1", "cndPrint", "cmdClose"};

}  // namespace

class EnterEscapeQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KeyboardWorld> world;

    // Focuses the button by Tab, presses Enter on it and answers whether that pressed it, once.
    static bool enterOn(QWidget* window, const QString& name) {
        auto* button = window->findChild<QAbstractButton*>(name);
        if (!button || !TabTo(window, button)) return false;
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        PressKey(window, Qt::Key_Return);
        return pressed.count() == 1;
    }

    // Steps that run commands, of which "enter:name" presses that button with Enter; a press that failed is a fault.
    static WindowScript::Steps withEnter(const QStringList& commands, WindowScript* script) {
        return [commands, script](QWidget* window) {
            for (const QString& command : commands) {
                if (!command.startsWith(QStringLiteral("enter:"))) {
                    script->perform(window, command);
                } else if (!enterOn(window, command.mid(6))) {
                    script->faults << window->objectName() + QStringLiteral(": Enter on ") + command.mid(6) +
                                          QStringLiteral(" pressed nothing");
                }
            }
        };
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        world = std::make_unique<KeyboardWorld>();
        QVERIFY(world->survey.started);
    }
    void cleanup() {
        CloseHelpWindow();
        world.reset();
    }

    // Every window of a route, once it is up and before the user's commands: Escape leaves it open and opens nothing.
    void escapeClosesNoWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("傾斜計") << QStringLiteral("cmdMenu_1");
        QTest::newRow("パイプ歪計") << QStringLiteral("cmdMenu_2");
        QTest::newRow("雨量") << QStringLiteral("cmdMenuRainfallInput");
        QTest::newRow("設定") << QStringLiteral("mnuFileSetting");
    }
    void escapeClosesNoWindow() {
        QFETCH(QString, button);
        QStringList faults;
        QStringList escaped;
        auto pressEscape = [&](QWidget* window) {
            if (escaped.contains(window->objectName())) return;
            escaped << window->objectName();
            const QWidget* modal = QApplication::activeModalWidget();
            PressKey(window, Qt::Key_Escape);
            if (!window->isVisible()) faults << window->objectName() + QStringLiteral(": closed by Escape");
            if (QApplication::activeModalWidget() != modal) faults << window->objectName() + QStringLiteral(": Escape opened a window");
        };
        SetModalChildRunner([&](QWidget*, QDialog* child) {
            if (!BringUp(child)) faults << child->objectName() + QStringLiteral(": never framed and active");
            faults << RunRouteCommands(child, pressEscape);
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        pressEscape(&main);
        if (auto* command = main.findChild<QAbstractButton*>(button)) {
            QTest::mouseClick(command, Qt::LeftButton);
        } else {
            // The settings dialog runs modally by itself: it is answered once it is up.
            QTimer::singleShot(0, [&] {
                QWidget* settings = nullptr;
                const bool up =
                    QTest::qWaitFor([&] { return (settings = QApplication::activeModalWidget()) != nullptr; }, 5000);
                if (!up || !BringUp(settings)) {
                    faults << QStringLiteral("設定 never came up");
                    if (settings) settings->close();
                    return;
                }
                pressEscape(settings);
                faults << RunCommands(settings, {"cmdCancel"});
            });
            auto* action = main.findChild<QAction*>(button);
            QVERIFY(action && action->isEnabled());
            action->trigger();
        }
        SetModalChildRunner(nullptr);
        qInfo().noquote() << "Escape pressed in" << escaped.join(QStringLiteral(", "));
        QVERIFY(escaped.size() >= 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // New in the planner, then Escape: the planner stays with the new sheet shown, and its ＯＫ hands the sheet on.
    void escapeInThePlannerAfterNewKeepsThePlannerAndItsNewSheet() {
        int sheetsBefore = -1;
        int sheetsAfterEscape = -1;
        bool plannerOpenAfterEscape = false;
        int plannerSheetNo = -1;
        int sheetsHandedOn = -1;
        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
        script.on(QStringLiteral("frm傾斜Input"), [&](QWidget* survey) {
            sheetsBefore = CurrentSurvey.SheetList.UpperBound();
            script.perform(survey, QStringLiteral("cmdGraph"));
            sheetsHandedOn = CurrentSurvey.SheetList.UpperBound();
            world->boxes->answers = {vbNo};  // the question to save the changed survey: not stored
            script.perform(survey, QStringLiteral("cmdCancel"));
        });
        script.on(QStringLiteral("frmPlanGraph"), [&](QWidget* window) {
            auto* planner = dynamic_cast<frmPlanGraph*>(window);
            QVERIFY(planner);
            const int combo = planner->ui().cobSheetNo->count();
            QVERIFY(enterOn(planner, QStringLiteral("cmbNewSheet")));
            QCOMPARE(planner->ui().cobSheetNo->count(), combo + 1);
            PressKey(planner, Qt::Key_Escape);
            plannerOpenAfterEscape = planner->isVisible();
            plannerSheetNo = planner->CurrentSheetNo();
            sheetsAfterEscape = planner->ui().cobSheetNo->count();
            if (planner->isVisible()) script.perform(planner, QStringLiteral("cmdOK"));
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>("cmdMenu_1"), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frmPlanGraph"}));
        QVERIFY2(plannerOpenAfterEscape, "Escape closed the planner");
        QVERIFY(sheetsBefore >= 0);
        QCOMPARE(sheetsAfterEscape, std::max(sheetsBefore, 1) + 1);
        QCOMPARE(plannerSheetNo, sheetsAfterEscape);
        QCOMPARE(sheetsHandedOn, sheetsAfterEscape);  // handed on by ＯＫ
    }

    // A survey changed by a new measurement: Escape in its list and in its name box asks nothing and closes nothing;
    // キャンセル then asks to save, as it always did.
    void escapeOnAChangedSurveyWindowAsksNothingAndClosesNothing() {
        QStringList escapes;
        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
        script.commands(QStringLiteral("frm傾斜Experiment"), {"cmdOK"});
        script.on(QStringLiteral("frm傾斜Input"), [&](QWidget* survey) {
            script.perform(survey, QStringLiteral("cmdNewExperiment"));
            QVERIFY(CurrentSurvey.Modified != 0);
            for (const char* name : {"grid傾斜試験", "txt調査名称", "cmdCancel"}) {
                QVERIFY2(TabTo(survey, survey->findChild<QWidget*>(name)), name);
                PressKey(survey, Qt::Key_Escape);
                escapes << QStringLiteral("%1: %2, %3 boxes")
                               .arg(name, survey->isVisible() ? "open" : "closed")
                               .arg(world->boxes->boxes.size());
            }
            world->boxes->answers = {vbNo};
            script.perform(survey, QStringLiteral("cmdCancel"));
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>("cmdMenu_1"), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(escapes, (QStringList{"grid傾斜試験: open, 0 boxes", "txt調査名称: open, 0 boxes",
                                       "cmdCancel: open, 0 boxes"}));
        QCOMPARE(world->boxes->texts().join(u'|').remove(u'\r').remove(u'\n'),
                 QStringLiteral("データが変更されています。保存しますか？"));
    }

    // Enter in the survey name opens nothing (詳 細 is no default button), nor in the point name.
    void enterInTheSurveyNameBoxOpensNothing() {
        QStringList opened;
        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
        script.on(QStringLiteral("frm傾斜Input"), [&](QWidget* survey) {
            for (const char* name : {"txt調査名称", "txt測点名"}) {
                QVERIFY2(TabTo(survey, survey->findChild<QWidget*>(name)), name);
                PressKey(survey, Qt::Key_Return);
                if (!survey->isVisible()) opened << QStringLiteral("closed");
            }
            opened << script.opened;
            script.perform(survey, QStringLiteral("cmdCancel"));
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>("cmdMenu_1"), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(opened, (QStringList{"frm傾斜List", "frm傾斜Input"}));
    }

    // Enter on a button that has the focus presses it, in every kind of window.
    void enterOnAFocusedButtonPressesIt_data() {
        QTest::addColumn<QStringList>("mainCommands");
        QTest::addColumn<Commands>("commands");
        QTest::addColumn<QStringList>("opened");
        const QStringList tilt = {"cmdMenu_1"};
        const QStringList rainfall = {"cmdMenuRainfallInput"};
        QTest::newRow("メインウィンドウ 傾斜計") << QStringList{"enter:cmdMenu_1"}
                                                 << Commands{{"frm傾斜List", {"cmdCancel"}}}
                                                 << QStringList{"frm傾斜List"};
        QTest::newRow("傾斜計調査 詳 細")
            << tilt
            << Commands{{"frm傾斜List", OpenFirstTiltSurvey},
                        {"frm傾斜Input", {"enter:cmdDetail", "cmdCancel"}},
                        {"frm傾斜Detail", {"cmdCancel"}}}
            << QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Detail"};
        QTest::newRow("測定表印刷 キャンセル")
            << tilt
            << Commands{{"frm傾斜List", OpenFirstTiltSurvey},
                        {"frm傾斜Input", {"cmdPrint", "cmdCancel"}},
                        {"frm傾斜Print", {"enter:cmdCancel"}}}
            << QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Print"};
        QTest::newRow("深度作成 キャンセル")
            << tilt
            << Commands{{"frm傾斜List", {"mnuNewPoint", "cmdCancel"}},
                        {"frm傾斜Input", {"cmdNewExperiment", "cmdCancel"}},
                        {"frm傾斜Experiment", {"enter:cmd深度作成", "cmdCancel"}},
                        {"frmCreateDepth", {"enter:cmdCancel"}}}
            << QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment", "frmCreateDepth"};
        QTest::newRow("雨量入力 ＯＫ") << rainfall
                                      << Commands{{"frm雨量Input",
                                                   {"grid観測地域=1", "mnuInputData", "enter:cmdOK", "enter:cmdClose"}}}
                                      << QStringList{"frm雨量Input"};
        QTest::newRow("雨量詳細 ＯＫ")
            << rainfall
            << Commands{{"frm雨量Input", {"grid観測地域=1", "mnuInputData", "cmdDetail", "cmdCancel", "cmdClose"}},
                        {"frm雨量Detail", {"enter:cmdOK"}}}
            << QStringList{"frm雨量Input", "frm雨量Detail"};
        QTest::newRow("雨量印刷 キャンセル")
            << rainfall
            << Commands{{"frm雨量Input", {"grid観測地域=1", "cndPrint", "cmdClose"}},
                        {"frm雨量Print", {"enter:cmdCancel"}}}
            << QStringList{"frm雨量Input", "frm雨量Print"};
    }
    void enterOnAFocusedButtonPressesIt() {
        QFETCH(QStringList, mainCommands);
        QFETCH(Commands, commands);
        QFETCH(QStringList, opened);
        world->boxes->answers = {vbNo, vbNo};  // no question to save is expected; none would store
        WindowScript script;
        for (auto it = commands.cbegin(); it != commands.cend(); ++it)
            script.on(it.key(), withEnter(it.value(), &script));
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        withEnter(mainCommands, &script)(&main);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(script.opened, opened);
    }

    // The cell editors keep their own Escape: what was typed or picked in the cell goes, the cell's text comes back,
    // and the window stays.
    void escapeInACellEditorPutsItsCellBack_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<Commands>("commands");
        QTest::addColumn<QString>("window");
        QTest::newRow("傾斜計測定の指示値") << QStringLiteral("cmdMenu_1")
                                         << Commands{{"frm傾斜List", OpenFirstTiltSurvey},
                                                     {"frm傾斜Input", {"cmdNewExperiment", "cmdCancel"}}}
                                         << QStringLiteral("frm傾斜Experiment");
        QTest::newRow("データラインの線種")
            << QStringLiteral("cmdMenu_1")
            << Commands{{"frm傾斜List", OpenFirstTiltSurvey},
                        {"frm傾斜Input", {"cmdGraph", "cmdCancel"}},
                        {"frmPlanGraph", {"mnuEdit_NewSheet", "cmdSetting", "cmdCancel"}},
                        // the styles of each measurement's series of the direction of change
                        {"frmGraphSetting", {"cboGraphType=6", "chkOverwrite", "cmdDataLine_1", "cmdCancel"}}}
            << QStringLiteral("frmDataLine");
        QTest::newRow("雨量入力の日付") << QStringLiteral("cmdMenuRainfallInput") << Commands{}
                                      << QStringLiteral("frm雨量Input");
    }
    void escapeInACellEditorPutsItsCellBack() {
        QFETCH(QString, route);
        QFETCH(Commands, commands);
        QFETCH(QString, window);
        QString before, changed, after;
        bool windowStayed = false;
        world->boxes->answers = {vbNo, vbNo};
        WindowScript script;
        for (auto it = commands.cbegin(); it != commands.cend(); ++it) script.commands(it.key(), it.value());
        // The editor opened on a cell by the grid getting the focus by Tab (and, in the rainfall grid, Up to the last
        // day), something typed or picked in it, then Escape.
        script.on(window, [&](QWidget* w) {
            const bool rainfall = window == QStringLiteral("frm雨量Input");
            const bool styles = window == QStringLiteral("frmDataLine");
            if (rainfall) {
                script.perform(w, QStringLiteral("grid観測地域=1"));
                script.perform(w, QStringLiteral("mnuInputData"));
            }
            auto* grid = w->findChild<FlexGrid*>(styles     ? QStringLiteral("gridDataLine")
                                                 : rainfall ? QStringLiteral("grid雨量")
                                                            : QStringLiteral("grid傾斜"));
            QVERIFY(grid && TabTo(w, grid));
            if (styles) {  // 線種 of the first row shown (the series switched off are hidden)
                int shown = 1;
                while (shown < grid->rows() - 1 && grid->rowHeight(shown) <= 0) ++shown;
                grid->setTopRow(shown);
                grid->setCurrent(shown, 2);
            }
            if (rainfall) PressKey(w, Qt::Key_Up);
            QTRY_VERIFY(w->focusWidget() && w->focusWidget() != grid);  // an editor over the cell
            QPointer<QWidget> editor = w->focusWidget();
            const int row = grid->row(), col = grid->col();
            before = grid->textMatrix(row, col);
            if (styles)
                PressKey(w, before == QStringLiteral("0") ? Qt::Key_End : Qt::Key_Home);
            else
                TypeText(w, rainfall ? QStringLiteral("2001") : QStringLiteral("9.87"));
            auto* line = qobject_cast<QLineEdit*>(editor.data());
            changed = styles || rainfall ? grid->textMatrix(row, col) : line ? line->text() : QString();
            PressKey(w, Qt::Key_Escape);
            after = grid->textMatrix(row, col);
            windowStayed = w->isVisible();
            script.perform(w, QStringLiteral("cmdCancel"));
            if (rainfall) script.perform(w, QStringLiteral("cmdClose"));
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>(route), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QVERIFY(script.opened.contains(window));
        QVERIFY2(changed != before, qPrintable(changed));
        QCOMPARE(after, before);
        QVERIFY(windowStayed);
    }

    // The windows that hold no work close on Escape, whichever of their controls has the focus, and the window under
    // each is open and active again: ﾊﾞｰｼﾞｮﾝ情報 from the Help menu and its ｼｽﾃﾑ情報, the help window from 目次 and
    // from キーワード, and the report viewer over the rainfall print dialog.
    void escapeClosesTheWindowsThatHoldNoWork_data() {
        QTest::addColumn<QString>("way");    // how the window is reached from the main window
        QTest::addColumn<QString>("focus");  // the control Tab takes the focus to before Escape; none: as it opens
        QTest::newRow("ﾊﾞｰｼﾞｮﾝ情報") << QStringLiteral("about") << QString();
        QTest::newRow("ﾊﾞｰｼﾞｮﾝ情報 on ｼｽﾃﾑ情報") << QStringLiteral("about") << QStringLiteral("cmdSysInfo");
        QTest::newRow("ｼｽﾃﾑ情報") << QStringLiteral("systemInformation") << QString();
        QTest::newRow("ヘルプ 目次") << QStringLiteral("contents") << QString();
        QTest::newRow("ヘルプ in the page") << QStringLiteral("contents") << QStringLiteral("helpBrowser");
        QTest::newRow("ヘルプ キーワード") << QStringLiteral("keyword") << QString();
        QTest::newRow("印刷プレビュー") << QStringLiteral("preview") << QString();
        QTest::newRow("印刷プレビュー on 閉じる") << QStringLiteral("preview") << QStringLiteral("cmdClose");
    }
    void escapeClosesTheWindowsThatHoldNoWork() {
        QFETCH(QString, way);
        QFETCH(QString, focus);
        QStringList faults;
        QString escaped;  // the window Escape was pressed in, and the control that had the focus
        bool closed = false;
        auto escapeIn = [&](QWidget* window) {
            if (!focus.isEmpty()) {
                auto* target = window->findChild<QWidget*>(focus);
                if (!target || !TabTo(window, target)) {
                    faults << QStringLiteral("Tab does not reach ") + focus;
                    return;
                }
            }
            escaped = window->windowTitle() + QStringLiteral(": ") + ControlName(window->focusWidget());
            SaveTestPicture(ScreenPicture(window), QStringLiteral("windowmanager-escape"),
                            QString::fromUtf8(QTest::currentDataTag()));
            const QPointer<QWidget> shown = window;
            PressKey(window, Qt::Key_Escape);
            closed = !shown || !shown->isVisible();
        };
        // The window under the one closed, open and active again.
        auto activeAgain = [&](QWidget* window) {
            if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000))
                faults << window->objectName() + QStringLiteral(" is not active again after Escape");
        };

        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        WindowScript script;
        if (way == QStringLiteral("about") || way == QStringLiteral("systemInformation")) {
            OnNextModalWindow(&faults, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), [&](QWidget* about) {
                if (way == QStringLiteral("about")) return escapeIn(about);
                PressKey(about, Qt::Key_S, Qt::AltModifier);  // ｼｽﾃﾑ情報(&S)..., pressed as a click is shown
                QDialog* report = nullptr;
                const bool up = QTest::qWaitFor(
                    [&] { return (report = about->findChild<QDialog*>(QStringLiteral("SystemInformation"))); }, 5000);
                if (!up || !BringUp(report)) {
                    faults << QStringLiteral("ｼｽﾃﾑ情報 never came up");
                    about->close();
                    return;
                }
                escapeIn(report);
                if (!about->isVisible()) faults << QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 closed with ｼｽﾃﾑ情報");
                activeAgain(about);
                QTest::mouseClick(about->findChild<QAbstractButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            });
            PressKey(&main, Qt::Key_H, Qt::AltModifier);
            PressKey(&main, Qt::Key_A);  // ﾊﾞｰｼﾞｮﾝ情報(&A)
            activeAgain(&main);
        } else if (way == QStringLiteral("preview")) {
            script.commands(QStringLiteral("frm雨量Input"), PrintFirstStation);
            script.on(QStringLiteral("frm雨量Print"), [&](QWidget* print) {
                OnNextModalWindow(&faults, QStringLiteral("印刷プレビュー"), escapeIn);
                script.perform(print, QStringLiteral("cmdPreview"));
                if (!print->isVisible()) faults << QStringLiteral("frm雨量Print closed with the preview");
                activeAgain(print);
                script.perform(print, QStringLiteral("cmdCancel"));
            });
            QTest::mouseClick(main.findChild<QAbstractButton*>(QStringLiteral("cmdMenuRainfallInput")), Qt::LeftButton);
            QCOMPARE(script.opened, (QStringList{"frm雨量Input", "frm雨量Print"}));
        } else {
            HelpWindow* help = OpenHelpByKeys(&main, way == QStringLiteral("keyword") ? Qt::Key_I : Qt::Key_C);
            QVERIFY(help && help->isUsable());
            escapeIn(help);
        }
        qInfo().noquote() << "Escape in" << escaped;
        faults << script.faults;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY2(closed, qPrintable(escaped + QStringLiteral(": still open after Escape")));
    }

    // Qt's print dialog, from the report viewer's 印刷..., and the properties dialog Qt builds inside it (a plain
    // QDialog) keep Qt's keys: Escape closes the properties and leaves the print dialog open, then closes the print
    // dialog and leaves the viewer open.
    void escapeClosesQtsPrintDialogAndItsProperties() {
        QStringList faults;
        QStringList seen;  // what is open after each Escape
        WindowScript script;
        script.commands(QStringLiteral("frm雨量Input"), PrintFirstStation);
        script.on(QStringLiteral("frm雨量Print"), [&](QWidget* print) {
            OnNextModalWindow(&faults, QStringLiteral("印刷プレビュー"), [&](QWidget* viewer) {
                auto* printButton = viewer->findChild<QAbstractButton*>(QStringLiteral("cmdPrint"));
                if (!printButton || !TabTo(viewer, printButton)) {
                    faults << QStringLiteral("印刷... is not reached by Tab");
                    viewer->close();
                    return;
                }
                OnNextModalWindow(&faults, QStringLiteral("印刷"), [&](QWidget* dialog) {
                    auto* properties = dialog->findChild<QAbstractButton*>(QStringLiteral("properties"));
                    if (!properties || !properties->isVisible() || !properties->isEnabled()) {
                        faults << QStringLiteral("the print dialog shows no usable properties button");
                        dialog->close();
                        return;
                    }
                    OnNextModalWindow(&faults, QStringLiteral("プロパティ"), [&](QWidget* inner) {
                        SaveTestPicture(ScreenPicture(inner), QStringLiteral("windowmanager-escape"),
                                        QStringLiteral("印刷 プロパティ"));
                        for (const QTabWidget* tabs : inner->findChildren<QTabWidget*>())
                            for (int k = 0; k < tabs->count(); ++k)
                                if (tabs->tabText(k).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                                    faults << QStringLiteral("a tab of プロパティ in English: ") + tabs->tabText(k);
                        PressKey(inner, Qt::Key_Escape);
                    });
                    QTest::mouseClick(properties, Qt::LeftButton);
                    seen << QStringLiteral("プロパティ closed, 印刷 %1").arg(dialog->isVisible() ? "open" : "closed");
                    SaveTestPicture(ScreenPicture(dialog), QStringLiteral("windowmanager-escape"), QStringLiteral("印刷"));
                    PressKey(dialog, Qt::Key_Escape);
                });
                PressKey(viewer, Qt::Key_Return);  // on 印刷...
                seen << QStringLiteral("印刷 closed, 印刷プレビュー %1").arg(viewer->isVisible() ? "open" : "closed");
                script.perform(viewer, QStringLiteral("cmdClose"));
            });
            script.perform(print, QStringLiteral("cmdPreview"));
            script.perform(print, QStringLiteral("cmdCancel"));
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>(QStringLiteral("cmdMenuRainfallInput")), Qt::LeftButton);
        faults << script.faults;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(seen, (QStringList{"プロパティ closed, 印刷 open", "印刷 closed, 印刷プレビュー open"}));
    }

    // The one window whose buttons are marked: FadeVeil's About box, whose OK is its default and its cancel button.
    void theAboutBoxOfFadeVeilTakesEnterAndEscapeOnItsOK_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void theAboutBoxOfFadeVeilTakesEnterAndEscapeOnItsOK() {
        QFETCH(int, key);
        dlgAbout about;
        auto* ok = about.findChild<QPushButton*>("cmdOK");
        QVERIFY(ok);
        QVERIFY(BringUp(&about));
        ok->clearFocus();  // Enter and Escape reach the window itself
        QSignalSpy pressed(ok, &QAbstractButton::clicked);
        PressKey(&about, Qt::Key(key));
        QCOMPARE(pressed.count(), 1);
        QVERIFY(!about.isVisible());
    }

    // Qt's own dialogs keep their keys: Escape on a box with a Cancel button answers Cancel, Escape on the file
    // dialog cancels it.
    void messageBoxesAndFileDialogsKeepTheirOwnKeys() {
        world->boxes.reset();  // the real boxes
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        {
            BoxAnswering box(BoxRequest::Escape, QMessageBox::Ok);
            QCOMPARE(MsgBox(QStringLiteral("データを削除しますか？"), vbOKCancel), vbCancel);
            QVERIFY(box.seen);
            QVERIFY(!box.stayedUp);
        }
        bool escapeKept = false;
        ProgramFileDialog dialog(&main, QStringLiteral("開く"), QStringLiteral("すべてのﾌｧｲﾙ (*.*)|*.*"));
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitForWindowActive(&dialog)) return dialog.reject();
            PressKey(&dialog, Qt::Key_Escape);
            if (dialog.isVisible()) {  // Escape did nothing
                escapeKept = true;
                dialog.reject();
            }
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY2(!escapeKept, "Escape did not cancel the file dialog");
    }
};

QTEST_MAIN(EnterEscapeQTest)
#include "EnterEscapeQTest.moc"
