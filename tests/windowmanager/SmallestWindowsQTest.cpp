// Every window the user can resize, at its smallest, under a real X server with a window manager
// (run-under-wm.sh starts both): reached from the main window through the program's own path on a
// copy of the samples, it opens from a stored frame of 256 x 257 pixels, the window manager is asked
// to make it 1 x 1, and after each of the user's commands again. Every time, nothing of it may be
// cut or crossed, and the window manager must have kept it at the smallest size the window gives.

#include "SurveyWorld.h"

#include "LayoutFaults.h"
#include "MeasurementWindows.h"
#include "RainfallWindows.h"
#include "RegSub.h"
#include "TestPictures.h"
#include "UiServices.h"
#include "WindowFrames.h"
#include "WindowManagerSteps.h"
#include "frmMain.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// Windows that open outside the modal runs of the work flow (a dialog of their own, a viewer, the
// help), known by their name or title, and what the user does in them before closing them.
struct OtherWindow {
    QString key;
    QStringList commands;
};

const QList<OtherWindow>& OtherWindows() {
    static const QList<OtherWindow> windows = {
        {QStringLiteral("frmSetting"), {"cmdCancel"}},
        {QStringLiteral("frmAbout"), {"cmdSysInfo", "await:SystemInformation", "cmdOK"}},
        {QStringLiteral("SystemInformation"), {}},
        {QStringLiteral("Kestrune ヘルプ"), {}},
        {QStringLiteral("印刷プレビュー"), {}},
    };
    return windows;
}

QString keyOf(const QWidget* window) {
    return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}


// Those of the graph settings' controls a user must reach whatever its size ("日付表示", "タイトル",
// the page's "線色", "キャンセル") that are not whole inside the window or lie under its status bar.
QStringList graphSettingsControlsOutOfReach(const QWidget* window) {
    QList<const QWidget*> controls = {window->findChild<QWidget*>(QStringLiteral("chkViewDate")),
                                      window->findChild<QWidget*>(QStringLiteral("chkTitle")),
                                      window->findChild<QWidget*>(QStringLiteral("cmdCancel"))};
    const QWidget* lineColour = nullptr;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("線色") && label->isVisibleTo(window)) lineColour = label;
    controls << lineColour;
    const auto* bar = window->findChild<QWidget*>(QStringLiteral("sbStatusBar"));
    const QRect barPlace(bar->mapTo(window, QPoint()), bar->size());
    QStringList out;
    for (const QWidget* control : controls) {
        if (!control) {
            out << QStringLiteral("線色 (no such caption on the page)");
            continue;
        }
        const QRect place(control->mapTo(window, QPoint()), control->size());
        if (!control->isVisibleTo(window) || !window->rect().contains(place) || place.intersects(barPlace))
            out << control->objectName() + u' ' + text(place);
    }
    return out;
}

}  // namespace

class SmallestWindowsQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    RecordingUi* quiet = nullptr;
    QHash<QString, QStringList> commands;
    QStringList faults;
    QStringList sizable, fixedSize;
    QTimer watcher;
    QList<QPointer<QWidget>> handled;

    // Whether a window of that key was checked as a sizable window.
    bool reached(const QString& key) const {
        return std::any_of(sizable.begin(), sizable.end(),
                           [&key](const QString& entry) { return entry.startsWith(key + QStringLiteral(" (")); });
    }

    // The window at its smallest: the window manager asked to make it 1 x 1 must keep it at the
    // smallest size the window gives, and nothing of it may be cut or crossed there.
    void checkSmallest(QWidget* window, const QString& when) {
        const QString name = keyOf(window);
        if (window->minimumSize() == window->maximumSize()) {
            if (!fixedSize.contains(name)) fixedSize << name;
            return;
        }
        const QString entry =
            QStringLiteral("%1 (%2 x %3)").arg(name).arg(window->minimumWidth()).arg(window->minimumHeight());
        if (!sizable.contains(entry)) sizable << entry;
        if (window->layout()) window->layout()->activate();  // its smallest after a change of mode or page
        AskWindowManagerToResize(window, QSize(1, 1));
        (void)QTest::qWaitFor([window] { return window->size() == window->minimumSize(); }, 2000);
        WaitForSettledFrame(window);
        if (window->size() != window->minimumSize())
            faults << QStringLiteral("%1 %2: left at %3 x %4, its smallest is %5 x %6")
                          .arg(name, when)
                          .arg(window->width())
                          .arg(window->height())
                          .arg(window->minimumWidth())
                          .arg(window->minimumHeight());
        const QStringList cut = LayoutFaults(window);
        if (!cut.isEmpty())
            faults << name + u' ' + when + QStringLiteral(" at its smallest: ") + cut.join(QStringLiteral("; "));
        const QRect frame = OuterFrame(window);
        SaveTestPicture(window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()),
                        QStringLiteral("windowmanager-smallest"), name + u' ' + when);
    }

    // One window up from a stored frame of 256 x 257 pixels: nothing cut as it opens, then at its
    // smallest, before the user's commands and after each one that leaves it open.
    void runWindow(QWidget* window, const QStringList& userCommands) {
        const QString name = keyOf(window);
        handled << window;
        window->show();
        if (!WaitForSettledFrame(window)) {
            faults << name + QStringLiteral(": never framed or never still");
            return;
        }
        if (IsSizableWindow(window))
            if (const QStringList cut = LayoutFaults(window); !cut.isEmpty())
                faults << name + QStringLiteral(" opened from a stored 256 x 257: ") + cut.join(QStringLiteral("; "));
        checkSmallest(window, QStringLiteral("as it opens"));
        for (const QString& command : userCommands) {
            if (command.startsWith(QStringLiteral("await:"))) {
                awaitWindow(command.mid(6));
                continue;
            }
            const QString fault = PerformRouteCommand(window, command);
            if (!fault.isEmpty()) faults << name + QStringLiteral(": ") + fault;
            if (window->isVisible()) checkSmallest(window, QStringLiteral("after ") + command);
        }
    }

    // The first window of that key shown and not handled yet, if any.
    QWidget* shownOther(const QString& key) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !handled.contains(window) && (key.isEmpty() || keyOf(window) == key))
                for (const OtherWindow& other : OtherWindows())
                    if (keyOf(window) == other.key) return window;
        return nullptr;
    }

    void runOther(QWidget* window) {
        for (const OtherWindow& other : OtherWindows())
            if (keyOf(window) == other.key) runWindow(window, other.commands);
        if (window->isVisible()) window->close();
    }

    // Windows opened outside the work flow's modal runs, handled once each as they come up (a
    // timer does not fire again inside its own handling: a window opened from such a window is
    // awaited by its command "await:" + key).
    void lookForOtherWindows() {
        if (QWidget* window = shownOther(QString())) runOther(window);
    }

    void awaitWindow(const QString& key) {
        if (!QTest::qWaitFor([&] { return shownOther(key) != nullptr; }, 5000)) {
            faults << key + QStringLiteral(": never opened");
            return;
        }
        runOther(shownOther(key));
    }

    // Stores a frame of 256 x 257 pixels for every window that remembers its place.
    void storeTinyFrames() {
        QStringList names;
        for (const WindowRoute& route : WindowRoutes()) names << route.windows;
        for (const QString& name : names) {
            const QString section = QStringLiteral("ＦormPosition");
            SaveRegistryString(ApplicationTitle, section, name + QStringLiteral("Left"), QStringLiteral("1500"));
            SaveRegistryString(ApplicationTitle, section, name + QStringLiteral("Top"), QStringLiteral("1500"));
            SaveRegistryString(ApplicationTitle, section, name + QStringLiteral("Width"), QString::number(256 * 15));
            SaveRegistryString(ApplicationTitle, section, name + QStringLiteral("Height"), QString::number(257 * 15));
        }
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        RegisterMeasurementWindows();
        RegisterRainfallWindows();
        faults.clear();
        handled.clear();
        sizable.clear();
        fixedSize.clear();
        commands = RouteCommands();
        quiet = new RecordingUi();
        SetModalChildRunner([this](QWidget*, QDialog* child) { runWindow(child, commands.value(keyOf(child))); });
        watcher.setInterval(50);
        connect(&watcher, &QTimer::timeout, this, [this] { lookForOtherWindows(); });
        watcher.start();
        storeTinyFrames();
    }
    void cleanup() {
        watcher.stop();
        watcher.disconnect();
        SetModalChildRunner(nullptr);
        delete quiet;
        quiet = nullptr;
        UnregisterWorkWindow(WorkWindow::RainfallInput);
        world.reset();
    }

    // The work flow's windows and the windows of the main window's menus, each route started by
    // the user from the main window; some routes press other commands than RouteCommands.
    void everyWindowKeepsItsControlsWholeAtItsSmallest_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("changedCommands");  // window, then its commands joined by '|'
        for (const WindowRoute& route : WindowRoutes()) {
            QStringList expected;
            for (const QString& name : route.windows)
                if (name != QStringLiteral("frmPlanGraph") && name != QStringLiteral("frmDataImport") &&
                    name != QStringLiteral("frm雨量Detail") && name != QStringLiteral("frm雨量Print"))
                    expected << name;
            QStringList changed;
            if (route.button == QStringLiteral("cmdMenuRainfallInput"))  // the real preview with its viewer
                changed << QStringLiteral("frm雨量Print") << QStringLiteral("cmdPreview|cmdCancel");
            if (route.button == QStringLiteral("cmdMenu_1")) expected << QStringLiteral("印刷プレビュー");
            if (route.button == QStringLiteral("cmdMenuRainfallInput")) expected << QStringLiteral("印刷プレビュー");
            if (route.button == QStringLiteral("cmdMenu_1"))
                changed << QStringLiteral("frm傾斜Print") << QStringLiteral("cmdPreview|cmdCancel");
            QTest::addRow("%s", route.name) << route.button << expected << changed;
        }
        // A new survey's first measurement, whose depths are made by the depth-column dialog.
        QTest::addRow("深度作成") << QStringLiteral("cmdMenu_1")
                              << QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment", "frmCreateDepth"}
                              << QStringList{"frm傾斜List",       "mnuNewPoint|cmdCancel",
                                             "frm傾斜Input",      "cmdNewExperiment|cmdCancel",
                                             "frm傾斜Experiment", "cmd深度作成|cmdCancel",
                                             "frmCreateDepth",    "cmdCancel"};
        QTest::addRow("設定") << QStringLiteral("mnuFileSetting") << QStringList{"frmSetting"} << QStringList{};
        QTest::addRow("ヘルプ") << QStringLiteral("mnuHelpContents") << QStringList{"Kestrune ヘルプ"}
                             << QStringList{};
        QTest::addRow("バージョン情報") << QStringLiteral("mnuHelpAbout") << QStringList{"SystemInformation"}
                                     << QStringList{};
    }
    void everyWindowKeepsItsControlsWholeAtItsSmallest() {
        QFETCH(QString, start);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, changedCommands);
        for (qsizetype k = 0; k + 1 < changedCommands.size(); k += 2)
            commands[changedCommands[k]] = changedCommands[k + 1].split(u'|');
        frmMain main;
        main.RefreshMainWindow();
        main.show();
        QVERIFY(WaitForSettledFrame(&main));
        if (auto* button = main.findChild<QAbstractButton*>(start)) {
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto* action = main.findChild<QAction*>(start);
            QVERIFY(action && action->isEnabled());
            action->trigger();
            (void)QTest::qWaitFor([this, &expected] { return reached(expected.last()); }, 5000);
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &main && window->isVisible()) window->close();
        qInfo().noquote() << "sizable:" << sizable.join(u", ") << "| fixed size:" << fixedSize.join(u", ");
        for (const QString& name : expected)
            if (!reached(name)) faults << name + QStringLiteral(": never reached as a sizable window");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // グラフ設定 made as small as the window manager lets the user make it, on the water-level page
    // with its line colour: its switches, the line colour and キャンセル stay in reach, and the next
    // opening, from the size stored at the first one's close, is just as usable.
    void theGraphSettingsKeepTheirControlsInReachAndTheirSizeForTheNextOpening() {
        const QHash<QString, QStringList> route = {
            {QStringLiteral("frm傾斜List"), {"grid観測地域=1", "mnuInputData", "cmdCancel"}},
            {QStringLiteral("frm傾斜Input"), {"cmdGraph", "cmdCancel"}},
            {QStringLiteral("frmPlanGraph"), {"mnuEdit_NewSheet", "cmdSetting", "cmdSetting", "cmdCancel"}},
        };
        QList<QSize> smallest, opened;
        QStringList outOfReach;
        SetModalChildRunner([&](QWidget*, QDialog* child) {
            child->show();
            QVERIFY(WaitForSettledFrame(child));
            if (child->objectName() != QStringLiteral("frmGraphSetting")) {
                for (const QString& command : route.value(child->objectName()))
                    QCOMPARE(PerformRouteCommand(child, command), QString());
                return;
            }
            const QString opening = QStringLiteral("opening %1").arg(opened.size() + 1);
            QCOMPARE(PerformRouteCommand(child, QStringLiteral("cboGraphType=1")), QString());
            WaitForSettledFrame(child);
            opened << child->size();
            for (const QString& name : graphSettingsControlsOutOfReach(child)) outOfReach << opening + u' ' + name;
            outOfReach << LayoutFaults(child);
            if (opened.size() == 1) {
                AskWindowManagerToResize(child, QSize(1, 1));
                (void)QTest::qWaitFor([child] { return child->size() == child->minimumSize(); }, 2000);
                WaitForSettledFrame(child);
                smallest << child->size();
                for (const QString& name : graphSettingsControlsOutOfReach(child))
                    outOfReach << QStringLiteral("at its smallest ") + name;
                outOfReach << LayoutFaults(child);
            }
            QTest::mouseClick(child->findChild<QAbstractButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
        frmMain main;
        main.RefreshMainWindow();
        main.show();
        QVERIFY(WaitForSettledFrame(&main));
        QTest::mouseClick(main.findChild<QAbstractButton*>(QStringLiteral("cmdMenu_1")), Qt::LeftButton);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(smallest.size(), 1);
        QVERIFY2(outOfReach.isEmpty(), qPrintable(outOfReach.join(u'\n')));
        qInfo() << "opened at" << opened << "smallest" << smallest;
        QVERIFY(smallest[0].width() > 256 && smallest[0].height() > 257);
        QCOMPARE(opened[1], smallest[0]);  // stored at its smallest, it comes back so
    }
};

QTEST_MAIN(SmallestWindowsQTest)
#include "SmallestWindowsQTest.moc"
