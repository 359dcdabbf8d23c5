#include "FocusKeeper.h"

#include "CellEditorFocus.h"
#include "TabStops.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace {

bool ordinaryWindow(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The control a focused widget belongs to for the user: the grid of a cell editor, else the widget itself.
QWidget* owningControl(QWidget* w)
{
    if (QWidget* host = CellEditorHost(w)) return host;
    for (QWidget* up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up)) return view;
    return w;
}

class FocusKeeperFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusOut: focusLeft(widget, static_cast<QFocusEvent*>(event)->reason()); break;
        case QEvent::FocusIn:
            if (m_gone && !m_chosenSeen && widget->window() == m_goneWindow) {
                m_chosen = widget; // where Qt put the focus on its own
                m_chosenSeen = true;
            }
            break;
        case QEvent::KeyPress: // a key that may end the menu bar's keyboard mode (Escape)
            if (qobject_cast<QMenuBar*>(widget)) QTimer::singleShot(0, this, [this] { backFromMenuBar(); });
            break;
        case QEvent::Hide:
            if (m_menuWindow && qobject_cast<QMenu*>(widget)) // a menu closing on a command
                QTimer::singleShot(0, this, [this] { backFromMenuBar(); });
            if (!widget->isWindow() && ordinaryWindow(widget->window())) {
                // Hidden with the focus in it: Qt moves the focus after this, or (an item view) keeps it there.
                QWidget* focus = widget->window()->focusWidget();
                if (focus && (focus == widget || widget->isAncestorOf(focus))) vanished(focus);
            }
            break;
        default: break;
        }
        return false;
    }

private:
    void focusLeft(QWidget* widget, Qt::FocusReason reason)
    {
        if (widget->isWindow() || !ordinaryWindow(widget->window()) || qobject_cast<QMenuBar*>(widget)) return;
        if (reason == Qt::MenuBarFocusReason) {
            m_beforeMenu = widget;
            m_beforeMenuOwner = owningControl(widget);
            m_menuWindow = widget->window();
            return;
        }
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
        // A window disabled whole (an output running from it) loses no control: it gives the focus back itself.
        if (!widget->window()->isEnabled()) return;
        if (!usable(widget)) vanished(widget);
    }

    // The control gone held the focus while it was hidden or disabled; once Qt has done with it, the focus is seen to.
    void vanished(QWidget* gone)
    {
        if (m_gone) return;
        m_gone = gone;
        m_goneWindow = gone->window();
        m_chosen = nullptr;
        m_chosenSeen = false;
        QTimer::singleShot(0, this, [this] { afterVanished(); });
    }

    void afterVanished()
    {
        const QPointer<QWidget> gone = m_gone;
        const QPointer<QWidget> window = m_goneWindow;
        const QPointer<QWidget> chosen = m_chosen;
        m_gone = nullptr;
        if (!gone || !window || !window->isVisible()) return;
        QWidget* focus = window->focusWidget();
        if (usable(focus) && focus != chosen) return; // the program put it there itself
        QWidget* target = GridTakingFocusBack(gone);
        if (!target) target = StopAfterVanished(window, gone);
        if (target && target != focus) target->setFocus(Qt::TabFocusReason);
    }

    // Once the menu bar has left its keyboard mode, Qt leaves the focus on it (the control it came from, a cell
    // editor, being gone): it goes back to where it was.
    void backFromMenuBar()
    {
        const QPointer<QWidget> window = m_menuWindow;
        if (!window || !window->isVisible()) return;
        QWidget* focus = window->focusWidget();
        const auto* bar = qobject_cast<const QMenuBar*>(focus);
        if (focus && !bar) return;
        if (bar && (bar->activeAction() || QApplication::activePopupWidget())) return; // still in the menus
        m_menuWindow = nullptr;
        QWidget* back = usable(m_beforeMenu) ? m_beforeMenu.data() : m_beforeMenuOwner.data();
        if (usable(back) && back->window() == window) back->setFocus(Qt::MenuBarFocusReason);
    }

    QPointer<QWidget> m_gone;       // a control that vanished with the focus, until it is seen to
    QPointer<QWidget> m_goneWindow;
    QPointer<QWidget> m_chosen;     // where Qt put the focus then
    bool m_chosenSeen = false;
    QPointer<QWidget> m_beforeMenu; // where the focus was when the menu bar took it
    QPointer<QWidget> m_beforeMenuOwner;
    QPointer<QWidget> m_menuWindow;
};

} // namespace

QObject* MakeFocusKeeper(QObject* layer) { return new FocusKeeperFilter(layer); }
