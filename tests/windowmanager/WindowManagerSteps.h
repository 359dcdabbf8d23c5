#pragma once
// Steps of the tests under a real X server with a window manager (run-under-wm.sh): what the window system has of a
// window's frame, waiting until the window manager has done with it, a resize asked of the window manager as a user's
// tool asks it, and the route from the main window to every work window: the commands a user gives in each window
// once it is up, in order (the last one closes it), given with the mouse as the user would. The main window's buttons
// 傾斜計, パイプ歪計 and 雨量 start the three routes; each window opened on the way is run by the test's modal-child
// runner, which calls RunRouteCommands.

#include "FlexGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

#include <functional>

#include <xcb/xcb.h>

inline QString text(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString text(const QList<QRect>& rects) {
    QStringList all;
    for (const QRect& r : rects) all << text(r);
    return all.join(QStringLiteral(" → "));
}

// The outer frame as the window system has it (the widget's own copy may lag behind).
inline QRect OuterFrame(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

inline bool Framed(const QWidget* window) { return OuterFrame(window) != window->geometry(); }

// The window with its frame as the screen shows it, with what else lies over it (a list dropped down) where given.
inline QPixmap ScreenPicture(QWidget* window, const QWidget* alsoShown = nullptr) {
    window->repaint();
    QTest::qWait(100);  // only for the picture: the window manager draws the frame on its own time
    QRect place = OuterFrame(window);
    if (alsoShown && alsoShown->isVisible())
        place |= QRect(alsoShown->window()->mapToGlobal(QPoint(0, 0)), alsoShown->window()->size());
    return window->screen()->grabWindow(0, place.x(), place.y(), place.width(), place.height());
}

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

// Asks the window manager to give the window this client size, as a pager or a user's tool asks it
// (_NET_MOVERESIZE_WINDOW); the window manager applies the window's own limits.
inline void AskWindowManagerToResize(QWidget* window, const QSize& size) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->windowHandle()) return;
    xcb_connection_t* connection = x11->connection();
    const QByteArray name("_NET_MOVERESIZE_WINDOW");
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData());
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!atom) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom->atom;
    constexpr uint32_t widthGiven = 1u << 10, heightGiven = 1u << 11, fromAUsersTool = 2u << 12;
    message.data.data32[0] = widthGiven | heightGiven | fromAUsersTool;
    message.data.data32[3] = uint32_t(size.width());
    message.data.data32[4] = uint32_t(size.height());
    free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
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

// The windows reached through one button of the main window: the button, and the windows that
// RouteCommands opens from it.
struct WindowRoute {
    const char* name;
    QString button;
    QStringList windows;
};

inline const QList<WindowRoute>& WindowRoutes() {
    static const QList<WindowRoute> routes = {
        {"傾斜計", QStringLiteral("cmdMenu_1"),
         {"frm傾斜List", "frm傾斜Input", "frm傾斜Detail", "frm傾斜Print", "frm傾斜Experiment", "frmViewGraph",
          "frmPlanGraph", "frmGraphSetting", "frmDataLine"}},
        {"パイプ歪計", QStringLiteral("cmdMenu_2"),
         {"frm歪List", "frm歪Input", "frm歪Detail", "frm歪Print", "frmDataImport", "frm歪Experiment"}},
        {"雨量", QStringLiteral("cmdMenuRainfallInput"),
         {"frm雨量Input", "frm雨量Detail", "frm雨量InputList", "frm雨量Print"}},
    };
    return routes;
}

// The windows the route of a main-window button opens, in the order they first open.
inline QStringList RouteWindows(const QString& mainButton) {
    for (const WindowRoute& route : WindowRoutes())
        if (route.button == mainButton) return route.windows;
    return {};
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
