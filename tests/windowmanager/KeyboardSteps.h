#pragma once
// Keys as a user presses them in a window under a window manager: sent through the window system to whatever has
// the focus, and what a user can reach with Tab. The reachable controls are worked out here from the widgets
// themselves, apart from the program's own tab order, so that a test can hold the one against the other.

#include "SurveyWorld.h"

#include "FlexGrid.h"
#include "HelpWindow.h"
#include "MeasurementWindows.h"
#include "ModalChild.h"
#include "ProgramTranslations.h"
#include "RainfallWindows.h"
#include "WindowManagerSteps.h"
#include "frmMain.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <optional>

// Brings a window of the route up as its modal run shows it: framed by the window manager and active.
inline bool BringUp(QWidget* window) {
    window->show();
    if (!WaitForSettledFrame(window)) return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Runs steps in the next modal window to come up, inside its modal run, once it is framed and active: called just
// before the key or click that opens it, which returns only when the window has closed. The window is looked for on
// each turn of the event loop, so that whatever the opening does first (a wait message, a hidden print job) goes on
// meanwhile. A window that does not come up is a fault named by what, as is one the steps leave open (it is then
// closed, so that the opening returns).
inline void OnNextModalWindow(QStringList* faults, const QString& what, std::function<void(QWidget*)> steps) {
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* look = new QTimer(QCoreApplication::instance());
    look->setInterval(20);
    auto turnsLeft = std::make_shared<int>(500);  // some ten seconds
    QObject::connect(look, &QTimer::timeout, look, [=] {
        QWidget* up = QApplication::activeModalWidget();
        const bool came = up && up != before && up->isVisible();
        if (!came && --*turnsLeft > 0) return;
        look->stop();
        look->deleteLater();
        if (!came || !BringUp(up)) {
            *faults << what + QStringLiteral(" never came up");
            if (up && up != before) up->close();
            return;
        }
        const QPointer<QWidget> window = up;
        steps(up);
        if (window && window->isVisible()) {
            *faults << what + QStringLiteral(": still open after its steps");
            window->close();
        }
    });
    look->start();
}

// Presses and releases a key on the window: the window system hands it to the control with the focus. What the key
// set going (an editor that opens on the next turn of the event loop) is done before this returns.
inline void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Tab, or Shift+Tab as the keyboard gives it (Backtab with Shift).
inline void PressTab(QWidget* window, bool forward) {
    if (forward)
        PressKey(window, Qt::Key_Tab);
    else
        PressKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
}

// Types text into the control with the focus.
inline void TypeText(QWidget* window, const QString& text) {
    QTest::keyClicks(window->focusWidget(), text);
    QCoreApplication::processEvents();
}

// A widget that lies over a grid's cells without being part of it: a cell editor laid over the grid.
inline bool LiesOverAGrid(const QWidget* widget) {
    const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const FlexGrid* grid : widget->window()->findChildren<FlexGrid*>()) {
        if (grid == widget || !grid->isVisible() || grid->isAncestorOf(widget)) continue;
        if (QRect(grid->mapToGlobal(QPoint(0, 0)), grid->size()).contains(place)) return true;
    }
    return false;
}

// A widget that takes the focus by Tab itself (not through a proxy).
inline bool TakesTabItself(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// An option button a user reaches with Tab: one that takes the focus at all and is the checked one of the options
// beside it (each, while none is checked). Qt moves the Tab part of the options' focus policies around by itself.
inline bool ReachableOption(const QRadioButton* option) {
    if (option->focusPolicy() == Qt::NoFocus || option->isChecked()) return option->focusPolicy() != Qt::NoFocus;
    for (const QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->isChecked()) return false;
    return true;
}

// The controls of window a user reaches with Tab: shown, enabled, taking the focus by Tab, not inside another such
// control (the line edit of a date box, a grid's editor), not an editor lying over a grid, and of option buttons
// the checked ones.
inline QList<QWidget*> ReachableControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
        const auto* option = qobject_cast<QRadioButton*>(w);
        if (option ? !ReachableOption(option) : !TakesTabItself(w)) continue;
        bool inside = false;
        for (QWidget* up = w->parentWidget(); up && up != window && !inside; up = up->parentWidget())
            inside = TakesTabItself(up);
        if (!inside && !LiesOverAGrid(w)) controls << w;
    }
    return controls;
}

// The reachable control the focus is in: the focus widget or the control it is part of; a cell editor over a grid
// counts as that grid. Null when the focus is on none of them.
inline QWidget* FocusedControl(QWidget* window, const QList<QWidget*>& controls) {
    QWidget* focus = window->focusWidget();
    for (QWidget* w = focus; w && w != window; w = w->parentWidget())
        if (controls.contains(w)) return w;
    if (!focus) return nullptr;
    const QPoint centre = focus->mapToGlobal(focus->rect().center());
    for (QWidget* c : controls)
        if (qobject_cast<FlexGrid*>(c) && QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).contains(centre)) return c;
    return nullptr;
}

inline QString ControlName(const QWidget* control) {
    if (!control) return QStringLiteral("(none)");
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// Presses Tab (forward) or Shift+Tab until the focus is in target; false when one round of the window's controls
// does not get there.
inline bool TabTo(QWidget* window, QWidget* target, bool forward = true) {
    const QList<QWidget*> controls = ReachableControls(window);
    for (qsizetype k = 0; k <= controls.size(); ++k) {
        if (FocusedControl(window, controls) == target) return true;
        PressTab(window, forward);
    }
    return FocusedControl(window, controls) == target;
}

// Opens the help window from the main window's Help menu by keys (Alt+H, then the item's letter: C 目次, I キーワード)
// and answers it once it is framed and active; null when it does not come up.
inline HelpWindow* OpenHelpByKeys(QWidget* main, Qt::Key item) {
    PressKey(main, Qt::Key_H, Qt::AltModifier);
    PressKey(main, item);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = dynamic_cast<HelpWindow*>(window); help && help->isVisible())
            return BringUp(help) ? help : nullptr;
    return nullptr;
}

// The first depth row of the measurement that survey holds under the measurer's name; none when it holds no such
// measurement or the measurement no row.
inline std::optional<DepthRow> FirstRowMeasuredBy(const SurveyRecord& survey, const QString& measurer) {
    for (int32_t m = 1; m <= survey.MeasurementList.UpperBound(); ++m) {
        const MeasurementRecord& measurement = survey.MeasurementList[m];
        if (measurement.測定者 == measurer && measurement.Rows.UpperBound() >= 1) return measurement.Rows[1];
    }
    return std::nullopt;
}

// Runs each window the program opens over an owner as a user would: brings it up, then runs the test's steps for a
// window of its name, or else its route commands. Records the windows opened, in order, and what went wrong; a
// window left open by its steps is hidden, so that its owner goes on.
class WindowScript {
public:
    using Steps = std::function<void(QWidget* window)>;
    WindowScript() { SetModalChildRunner([this](QWidget*, QDialog* child) { run(child); }); }
    ~WindowScript() { SetModalChildRunner(nullptr); }
    WindowScript(const WindowScript&) = delete;
    WindowScript& operator=(const WindowScript&) = delete;

    WindowScript& on(const QString& window, Steps steps) {
        m_steps[window] = std::move(steps);
        return *this;
    }
    // Commands in place of the window's route commands.
    WindowScript& commands(const QString& window, const QStringList& commands) {
        return on(window, [this, commands](QWidget* w) { faults << RunCommands(w, commands); });
    }

    // Runs one command in a window (PerformRouteCommand), recording what went wrong.
    void perform(QWidget* window, const QString& command) {
        const QString fault = PerformRouteCommand(window, command);
        if (!fault.isEmpty()) faults << window->objectName() + QStringLiteral(": ") + fault;
    }

    QStringList opened;
    QStringList faults;

private:
    void run(QWidget* child) {
        const QString name = child->objectName();
        opened << name;
        if (!BringUp(child)) faults << name + QStringLiteral(": never framed and active");
        if (const Steps steps = m_steps.value(name))
            steps(child);
        else
            faults << RunRouteCommands(child);
        if (child->isVisible()) {
            faults << name + QStringLiteral(": still open after its steps");
            child->hide();
        }
    }

    QHash<QString, Steps> m_steps;
};

// The program's world for the keyboard tests: the samples and the start-up (SurveyWorld, the window keys included,
// Qt's own texts and calendars in Japanese as the program has them), every work window registered, and message boxes
// answered by script until boxes is reset.
class KeyboardWorld {
public:
    KeyboardWorld() {
        InstallQtTranslations();
        RegisterMeasurementWindows();
        RegisterRainfallWindows();
        boxes.emplace();
    }
    ~KeyboardWorld() {
        boxes.reset();
        UnregisterWorkWindow(WorkWindow::RainfallInput);
    }
    KeyboardWorld(const KeyboardWorld&) = delete;
    KeyboardWorld& operator=(const KeyboardWorld&) = delete;

    // The main window as the program shows it, framed and active.
    static bool showMain(frmMain& main) {
        main.RefreshMainWindow();
        return BringUp(&main);
    }

    SurveyWorld survey;
    std::optional<RecordingUi> boxes;
};
