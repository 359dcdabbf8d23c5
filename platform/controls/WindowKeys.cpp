#include "WindowKeys.h"

#include "TabStops.h"
#include "WindowKeyRule.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace {

// A button Enter presses when it has the focus: a push or tool button, not a check or option box.
bool isPressButton(const QObject* widget)
{
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget);
}

bool usable(const QWidget* button) { return button->isVisible() && button->isEnabled(); }

QPushButton* defaultButton(const QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isDefault() && usable(b) && b->window() == window) return b;
    return nullptr;
}

QPushButton* cancelButton(const QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->property(CancelButtonProperty).toBool() && usable(b) && b->window() == window) return b;
    return nullptr;
}

// Qt makes a dialog's buttons auto-default: the focused one, or else the first, would take Enter for itself.
void noAutoDefaults(const QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && !b->isDefault()) b->setAutoDefault(false);
}

// A window that opens with no control given the focus gives it to the first control of its tab order of places, as
// a form does; Qt would give it to the first control made, an option that is not the checked one, say.
void focusFirstStopIfNone(QWidget* window)
{
    if (window->focusWidget()) return;
    if (QWidget* first = NextTabStop(window, nullptr, true)) first->setFocus(Qt::ActiveWindowFocusReason);
}

const char UsesTabProperty[] = "usesTabItself";

// Whether the rule applies to the window of widget, and what it holds: only a window that carries the program's mark
// itself, not a pop-up opened from one.
std::optional<WindowHolds> programWindowHolds(const QWidget* widget)
{
    const QWidget* window = ProgramWindowOf(widget);
    if (!window || window != widget->window()) return std::nullopt;
    const QVariant mark = window->property(WindowKeysProperty);
    return mark.toString() == QLatin1String(HoldsNoWorkValue) ? WindowHolds::NoWork : WindowHolds::Work;
}

class WindowKeysFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->isWindow() && programWindowHolds(widget)) {
            noAutoDefaults(widget);
            focusFirstStopIfNone(widget);
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* window = widget->window();
        const std::optional<WindowHolds> holds = programWindowHolds(widget);
        if (!holds) return false;

        KeySituation s;
        s.key = WindowKeyOf(key->key());
        if (s.key == WindowKey::Other) return false;
        const Qt::KeyboardModifiers m = key->modifiers();
        s.shift = (m & Qt::ShiftModifier) || key->key() == Qt::Key_Backtab;
        s.control = m & Qt::ControlModifier;
        s.alt = m & (Qt::AltModifier | Qt::MetaModifier);
        s.stage = widget->isWindow() ? KeyStage::AtWindow : KeyStage::AtFocusedControl;
        QWidget* focus = window->focusWidget(); // the window's own, active or not
        s.focusedIsButton = widget == focus && isPressButton(widget);
        s.focusedUsesTab = widget == focus && widget->property(UsesTabProperty).toBool();
        QPushButton* byDefault = s.stage == KeyStage::AtWindow ? defaultButton(window) : nullptr;
        QPushButton* byCancel = s.stage == KeyStage::AtWindow ? cancelButton(window) : nullptr;
        s.hasDefaultButton = byDefault;
        s.hasCancelButton = byCancel;
        s.holdsWork = *holds == WindowHolds::Work;

        const KeyAnswer answer = DecideWindowKey(s);
        switch (answer) {
        case KeyAnswer::LeaveToControl: return false;
        case KeyAnswer::FocusNext:
        case KeyAnswer::FocusPrevious: MoveFocusByTab(window, answer == KeyAnswer::FocusNext); break;
        case KeyAnswer::PressFocusedButton: static_cast<QAbstractButton*>(widget)->click(); break;
        case KeyAnswer::PressDefaultButton: byDefault->click(); break;
        case KeyAnswer::PressCancelButton: byCancel->click(); break;
        case KeyAnswer::CloseWindow: window->close(); break;
        case KeyAnswer::Drop: break;
        }
        key->accept();
        return true;
    }
};

} // namespace

void SetUsesTabItself(QWidget* control)
{
    if (control) control->setProperty(UsesTabProperty, true);
}

bool MoveFocusByTab(QWidget* window, bool forward)
{
    QWidget* next = window ? NextTabStop(window, window->focusWidget(), forward) : nullptr;
    if (!next) return false;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QObject* MakeWindowKeys(QObject* layer) { return new WindowKeysFilter(layer); }
