// The focus in sight, under a real X server with a window manager (run-under-wm.sh starts both): every window of the
// program, reached from the main window on a copy of the samples, marks the control that has the focus from the
// moment it is up, before any key is pressed, with the focus on a control Tab stops at, and at every stop of Tab; no
// control that takes no keys is a stop; a grid reached by Tab marks its current cell, also in its cell editor and
// after scrolling. Screenshots of each are kept for a look.

#include "FocusMarks.h"
#include "HelpWindow.h"
#include "HtmlHelp.h"
#include "KeyboardSteps.h"
#include "TestPictures.h"

#include <QGuiApplication>
#include <QTimer>

using Commands = QHash<QString, QStringList>;

class FocusMarksQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KeyboardWorld> world;
    QStringList faults;
    QStringList checked;

    // The window as it comes up: the focus is marked, and the screen's picture of it is kept; then each control Tab
    // stops at, once round, shows its mark in turn, and none of them is one that takes no keys.
    void checkAtOpening(QWidget* window, const QString& name) {
        if (checked.contains(name)) return;
        checked << name;
        (void)QTest::qWaitFor([window] { return window->focusWidget() && window->focusWidget()->hasFocus(); }, 2000);
        if (const QString fault = FocusMarkFault(window); !fault.isEmpty())
            faults << name + QStringLiteral(": ") + fault;
        SaveTestPicture(ScreenPicture(window), QStringLiteral("windowmanager-focus"), name);
        const QList<QWidget*> stops = ReachableControls(window);
        // The focus opens on a control Tab stops at (not on an option that is not the checked one).
        if (!stops.isEmpty() && !FocusedControl(window, stops))
            faults << name + QStringLiteral(": opens with the focus on %1, which Tab never reaches")
                                 .arg(ControlName(window->focusWidget()));
        for (QWidget* stop : stops)
            for (const QWidget* w = stop; w && w != window; w = w->parentWidget())
                if (w->objectName() == QStringLiteral("ZCalender1") || w->objectName() == QStringLiteral("grData"))
                    faults << name + QStringLiteral(": Tab stops at %1, which takes no keys").arg(w->objectName());
        for (qsizetype k = 0; k < stops.size(); ++k) {
            PressTab(window, true);
            if (const QString fault = FocusMarkFault(window); !fault.isEmpty())
                faults << name + QStringLiteral(" after Tab: ") + fault;
        }
    }

    // Runs steps on the first shown, active window of this title that the program runs on its own (About box,
    // report viewer), then closes it.
    void whenUp(const QString& title) {
        auto* poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this, poll, title] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible() || window->windowTitle() != title || !window->isActiveWindow()) continue;
                poll->stop();
                poll->deleteLater();
                if (!WaitForSettledFrame(window)) faults << title + QStringLiteral(": never framed");
                checkAtOpening(window, title);
                window->close();
                return;
            }
        });
        poll->start();
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        world = std::make_unique<KeyboardWorld>();
        QVERIFY(world->survey.started);
        faults.clear();
        checked.clear();
    }
    void cleanup() {
        CloseHelpWindow();
        world.reset();
    }

    // Each window as it opens: the main window, the work windows on the routes of the main window's buttons (with
    // the survey window's 詳 細, データグラフ and the print dialogs), ﾊﾞｰｼﾞｮﾝ情報, 印刷プレビュー and the help window.
    void everyWindowMarksItsFocusFromTheStart_data() {
        QTest::addColumn<QString>("start");     // a button or menu command of the main window; empty for none
        QTest::addColumn<QStringList>("windows");  // the windows expected to have been checked
        QTest::newRow("メインウィンドウ") << QString() << QStringList{"frmMain"};
        for (const WindowRoute& route : WindowRoutes())
            QTest::newRow(route.name) << route.button << (QStringList{"frmMain"} << route.windows);
        QTest::newRow("ﾊﾞｰｼﾞｮﾝ情報") << QStringLiteral("mnuHelpAbout")
                                   << QStringList{"frmMain", "ﾊﾞｰｼﾞｮﾝ情報 Kestrune"};
        QTest::newRow("ヘルプ") << QStringLiteral("mnuHelpContents") << QStringList{"frmMain", "HelpWindow"};
        QTest::newRow("印刷プレビュー")
            << QStringLiteral("cmdMenuRainfallInput")
            << QStringList{"frmMain", "frm雨量Input", "frm雨量Print", "印刷プレビュー"};
    }
    void everyWindowMarksItsFocusFromTheStart() {
        QFETCH(QString, start);
        QFETCH(QStringList, windows);
        const bool preview = QByteArray(QTest::currentDataTag()) == "印刷プレビュー";
        SetModalChildRunner([&](QWidget*, QDialog* child) {
            if (!BringUp(child)) faults << child->objectName() + QStringLiteral(": never framed and active");
            checkAtOpening(child, child->objectName());
            if (!preview) {
                faults << RunRouteCommands(child);
            } else if (child->objectName() == QStringLiteral("frm雨量Input")) {
                faults << RunCommands(child, {"grid観測地域=1", "cndPrint", "cmdClose"});
            } else {
                whenUp(QStringLiteral("印刷プレビュー"));
                faults << RunCommands(child, {"cmdPreview", "cmdCancel"});
            }
        });
        if (start == QStringLiteral("mnuHelpAbout")) whenUp(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 Kestrune"));

        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        checkAtOpening(&main, main.objectName());
        if (auto* button = start.isEmpty() ? nullptr : main.findChild<QAbstractButton*>(start))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (auto* command = start.isEmpty() ? nullptr : main.findChild<QAction*>(start))
            command->trigger();
        if (start == QStringLiteral("mnuHelpContents")) {
            QWidget* help = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (dynamic_cast<HelpWindow*>(w) && w->isVisible()) help = w;
            QVERIFY2(help, "the help window did not open");
            QVERIFY(QTest::qWaitForWindowActive(help));
            QVERIFY(WaitForSettledFrame(help));
            checkAtOpening(help, QStringLiteral("HelpWindow"));
        }
        SetModalChildRunner(nullptr);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(checked, windows);
    }

    // A grid reached by Tab marks its current cell: the cell editor of an entry grid with the whole text of a
    // stored reading selected, the current cell of a list; also after the arrows have gone down past the rows shown
    // and the grid has scrolled.
    void aGridMarksItsCurrentCell_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Commands>("commands");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        QTest::newRow("傾斜計測定") << QStringLiteral("cmdMenu_1")
                                  << Commands{{"frm傾斜List", {"grid観測地域=1", "mnuInputData", "cmdCancel"}},
                                              {"frm傾斜Input", {"grid傾斜試験=2", "cmdEditExperiment", "cmdCancel"}}}
                                  << QStringLiteral("frm傾斜Experiment") << QStringLiteral("grid傾斜");
        QTest::newRow("パイプ歪計測定") << QStringLiteral("cmdMenu_2")
                                     << Commands{{"frm歪List", {"grid観測地域=1", "mnuInputData", "cmdCancel"}},
                                                 {"frm歪Input", {"grid歪試験=2", "cmdEditExperiment", "cmdCancel"}}}
                                     << QStringLiteral("frm歪Experiment") << QStringLiteral("grid歪");
        QTest::newRow("傾斜計調査の測定一覧")
            << QStringLiteral("cmdMenu_1") << Commands{{"frm傾斜List", {"grid観測地域=1", "mnuInputData", "cmdCancel"}}}
            << QStringLiteral("frm傾斜Input") << QStringLiteral("grid傾斜試験");
    }
    void aGridMarksItsCurrentCell() {
        QFETCH(QString, start);
        QFETCH(Commands, commands);
        QFETCH(QString, window);
        QFETCH(QString, grid);
        world->boxes->answers = {vbNo, vbNo};  // nothing is stored
        QStringList marks;
        WindowScript script;
        for (auto it = commands.cbegin(); it != commands.cend(); ++it) script.commands(it.key(), it.value());
        script.on(window, [&](QWidget* w) {
            auto* g = w->findChild<FlexGrid*>(grid);
            QVERIFY(g && TabTo(w, g));
            // What keeps the user from seeing the current cell, after "when".
            const auto seen = [&](const QString& when) {
                QStringList faults{FocusMarkFault(w)};
                if (!g->rowIsVisible(g->row())) faults << QStringLiteral("the current row is out of sight");
                const auto* editor = qobject_cast<QLineEdit*>(w->focusWidget());
                if (editor && !editor->text().isEmpty() && !editor->hasSelectedText())
                    faults << QStringLiteral("the cell's text is not selected");
                faults.removeAll(QString());
                marks << when + QStringLiteral(": ") + faults.join(QStringLiteral(", "));
                SaveTestPicture(ScreenPicture(w), QStringLiteral("windowmanager-focus"), grid + u'-' + when);
            };
            seen(QStringLiteral("tabbed"));
            const int top = g->topRow();
            for (int k = 0; k < 20 && g->row() < g->rows() - 1; ++k) PressKey(w, Qt::Key_Down);
            QVERIFY2(g->topRow() > top, "the grid did not scroll");
            seen(QStringLiteral("down"));
            script.perform(w, QStringLiteral("cmdCancel"));
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>(start), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QVERIFY(script.opened.contains(window));
        QCOMPARE(marks, (QStringList{"tabbed: ", "down: "}));
    }
};

QTEST_MAIN(FocusMarksQTest)
#include "FocusMarksQTest.moc"
