// Enter and Escape in the program's windows, under a real X server with a window manager (run-under-wm.sh starts
// both), with real keys on the windows reached from the main window: Escape closes no window and throws nothing
// away, Enter in a text box presses no button, Enter on a focused button presses it, the cell editors' own Escape
// still puts their cell back; only FadeVeil's About box has a default and a cancel button. Qt's message boxes and
// file dialogs keep their own keys.

#include "BoxAnswering.h"
#include "DatePicker.h"
#include "KeyboardSteps.h"
#include "MeasurementEntryWindow.h"
#include "OpenSurveyState.h"
#include "ProgramFileDialog.h"
#include "UiServices.h"
#include "dlgAbout.h"
#include "frmPlanGraph.h"
#include "ui_frmPlanGraph.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

namespace {

using Commands = QHash<QString, QStringList>;

// Commands of a window that reach the survey window of the first inclinometer survey.
const QStringList OpenFirstTiltSurvey = {"grid観測地域=1", "mnuInputData", "cmdCancel"};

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
    void cleanup() { world.reset(); }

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
