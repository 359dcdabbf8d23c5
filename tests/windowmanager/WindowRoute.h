#pragma once
// The route from the main window to every work window, for the tests under a window manager: the commands a user
// gives in each window once it is up, in order (the last one closes it), given with the mouse as the user would, and
// the wait for the window manager's frame. The main window's buttons 傾斜計, パイプ歪計 and 雨量 start the three
// routes; each window opened on the way is run by the test's modal-child runner, which calls RunRouteCommands.

#include "FlexGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QWindow>
#include <QtTest>

#include <functional>

// What the user does in each window once it is up, in order: "name" presses the button or picks the menu command of
// that name, "grid=row" selects a row of a grid and "list=item" an item of a drop-down list. The last command closes
// it.
inline const QHash<QString, QStringList>& RouteCommands() {
    static const QHash<QString, QStringList> commands = {
        {QStringLiteral("frm傾斜List"), {"grid観測地域=1", "mnuInputData", "cmdCancel"}},
        {QStringLiteral("frm傾斜Input"), {"cmdDetail", "cmdPrint", "cmdNewExperiment", "cmdGraph", "cmdCancel"}},
        {QStringLiteral("frm傾斜Detail"), {"cmdCancel"}},
        {QStringLiteral("frm傾斜Print"), {"cmdCancel"}},
        {QStringLiteral("frm傾斜Experiment"), {"cmdViewGraph", "cmdCancel"}},
        {QStringLiteral("frmViewGraph"), {"cmdCancel"}},
        {QStringLiteral("frmPlanGraph"), {"mnuEdit_NewSheet", "cmdSetting", "cmdCancel"}},
        {QStringLiteral("frmGraphSetting"), {"cboGraphType=4", "chkOverwrite", "cmdDataLine_0", "cmdCancel"}},
        {QStringLiteral("frmDataLine"), {"cmdCancel"}},
        {QStringLiteral("frm歪List"), {"grid観測地域=1", "mnuInputData", "cmdCancel"}},
        {QStringLiteral("frm歪Input"), {"cmdDetail", "mnuPrint01", "mnuImport", "cmdNewExperiment", "cmdCancel"}},
        {QStringLiteral("frm歪Detail"), {"cmdCancel"}},
        {QStringLiteral("frm歪Print"), {"cmdCancel"}},
        {QStringLiteral("frmDataImport"), {"cmdCancel"}},
        {QStringLiteral("frm歪Experiment"), {"cmdCancel"}},
        {QStringLiteral("frm雨量Input"),
         {"grid観測地域=1", "mnuInputData", "cmdDetail", "cmdListInput", "cmdCancel", "grid観測地域=2", "cndPrint",
          "cmdClose"}},
        {QStringLiteral("frm雨量Detail"), {"cmdCancel"}},
        {QStringLiteral("frm雨量InputList"), {"cmdCancel"}},
        {QStringLiteral("frm雨量Print"), {"cmdCancel"}},
    };
    return commands;
}

// The windows each route of the main window opens, in the order they first open.
inline QStringList RouteWindows(const QString& mainButton) {
    if (mainButton == QStringLiteral("cmdMenu_1"))
        return {"frm傾斜List",       "frm傾斜Input", "frm傾斜Detail",   "frm傾斜Print", "frm傾斜Experiment",
                "frmViewGraph",      "frmPlanGraph", "frmGraphSetting", "frmDataLine"};
    if (mainButton == QStringLiteral("cmdMenu_2"))
        return {"frm歪List", "frm歪Input", "frm歪Detail", "frm歪Print", "frmDataImport", "frm歪Experiment"};
    if (mainButton == QStringLiteral("cmdMenuRainfallInput"))
        return {"frm雨量Input", "frm雨量Detail", "frm雨量InputList", "frm雨量Print"};
    return {};
}

// The outer frame as the window system has it (the widget's own copy may lag behind).
inline QRect OuterFrame(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

inline bool Framed(const QWidget* window) { return OuterFrame(window) != window->geometry(); }

// Waits until the window manager has framed the window and its frame has kept still for a moment.
inline bool WaitForSettledFrame(QWidget* window) {
    if (!QTest::qWaitFor([window] { return Framed(window); }, 5000)) return false;
    QRect last = OuterFrame(window);
    int still = 0;
    QElapsedTimer clock;
    clock.start();
    while (still < 6 && clock.elapsed() < 3000) {
        QTest::qWait(15);
        const QRect now = OuterFrame(window);
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return still >= 6;
}

// Runs one user command in the window; answers an empty text or what went wrong.
inline QString PerformRouteCommand(QWidget* window, const QString& command) {
    const int equals = command.indexOf(u'=');
    if (equals > 0) {
        const int index = command.mid(equals + 1).toInt();
        if (auto* grid = window->findChild<FlexGrid*>(command.left(equals))) {
            grid->setCurrent(index, 1);
            return {};
        }
        if (auto* list = window->findChild<QComboBox*>(command.left(equals))) {
            list->setCurrentIndex(index);
            emit list->activated(index); // as picked
            return {};
        }
        return QStringLiteral("no grid or list ") + command;
    }
    if (auto* button = window->findChild<QAbstractButton*>(command)) {
        if (!button->isEnabled()) return QStringLiteral("disabled: ") + command;
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click(); // on a page of a tab not shown
        return {};
    }
    if (auto* action = window->findChild<QAction*>(command)) {
        if (!action->isEnabled()) return QStringLiteral("disabled: ") + command;
        action->trigger();
        return {};
    }
    return QStringLiteral("no command ") + command;
}

// Runs commands in the window, calling beforeEach (when given) with the window before each command; answers what
// went wrong, each fault starting with the window's name. The last command must close the window.
inline QStringList RunCommands(QWidget* window, const QStringList& commands,
                               const std::function<void(QWidget*)>& beforeEach = nullptr) {
    QStringList faults;
    const QString name = window->objectName();
    for (const QString& command : commands) {
        if (beforeEach) beforeEach(window);
        const QString fault = PerformRouteCommand(window, command);
        if (!fault.isEmpty()) faults << name + QStringLiteral(": ") + fault;
    }
    if (!commands.isEmpty() && window->isVisible()) faults << name + QStringLiteral(": still open after its last command");
    return faults;
}

// Runs the window's commands of the route (RunCommands).
inline QStringList RunRouteCommands(QWidget* window, const std::function<void(QWidget*)>& beforeEach = nullptr) {
    return RunCommands(window, RouteCommands().value(window->objectName()), beforeEach);
}
