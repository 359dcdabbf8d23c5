/*
 * Switches button captions with the held modifier keys. A ModifierButton stores its captions, its
 * mode and the modifiers last told to it, and its setters end in refresh(), which picks the
 * caption to show. ModifierCaptions is an event filter that works out the held modifiers from key
 * and window activation events and passes them to the buttons of that window through
 * showCaptionFor(). MakeModifierCaptions() creates the filter as a child of layer but does not
 * install it.
 */
#include "ModifierButton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>

ModifierButton::ModifierButton(QWidget* parent) : ModifierButton(QString(), parent) {}

ModifierButton::ModifierButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent), m_std(caption)
{
}

void ModifierButton::setCaptionMode(int mode)
{
    m_mode = mode;
    refresh();
}

void ModifierButton::setCaptionStd(const QString& caption)
{
    m_std = caption;
    refresh();
}

void ModifierButton::setCaptionShift(const QString& caption)
{
    m_shift = caption;
    refresh();
}

void ModifierButton::setCaptionCtrl(const QString& caption)
{
    m_ctrl = caption;
    refresh();
}

void ModifierButton::setCaptionAlt(const QString& caption)
{
    m_alt = caption;
    refresh();
}

void ModifierButton::showCaptionFor(Qt::KeyboardModifiers held)
{
    m_held = held;
    refresh();
}

void ModifierButton::refresh()
{
    QString caption = m_std;
    if (m_mode != 0) {
        // The first held modifier in this order decides, even when its caption is empty:
        // Shift+Ctrl shows m_shift, with no fall back to m_std.
        if (m_held.testFlag(Qt::ShiftModifier))
            caption = m_shift;
        else if (m_held.testFlag(Qt::ControlModifier))
            caption = m_ctrl;
        else if (m_held.testFlag(Qt::AltModifier))
            caption = m_alt;
    }
    if (text() != caption)
        setText(caption);
}

namespace {
Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

// Shows the captions for held on every button of window (not on those of windows it owns).
void showCaptionsIn(QWidget* window, Qt::KeyboardModifiers held)
{
    // findChildren() also descends into dialogs parented to window, hence the window() test.
    for (ModifierButton* button : window->findChildren<ModifierButton*>())
        if (button->window() == window)
            button->showCaptionFor(held);
}

class ModifierCaptions final : public QObject
{
public:
    explicit ModifierCaptions(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("ModifierCaptions")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        if (!widget)
            return false;
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            // A key event is filtered once per receiver on its way up; it is taken at its first widget.
            const QWidget* focus = QApplication::focusWidget();
            // With no focus widget, the window itself counts as the first receiver.
            const bool firstReceiver = focus ? focus == widget : widget->isWindow();
            if (!firstReceiver || !widget->window()->isActiveWindow())
                return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            // Whether modifiers() already reflects the key of this very event depends on the
            // platform, so that key's own flag is set from the event type. Letting Shift go while
            // Ctrl stays down leaves just Ctrl, and m_ctrl shows.
            Qt::KeyboardModifiers held = key->modifiers();
            const Qt::KeyboardModifier own = modifierOfKey(key->key());
            if (own != Qt::NoModifier)
                held.setFlag(own, type == QEvent::KeyPress);
            showCaptionsIn(widget->window(), held);
        } else if (widget->isWindow() && (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)) {
            // Keys pressed or let go while another window was active did not pass through here, so
            // activation asks for the present state instead of relying on the last one.
            showCaptionsIn(widget, type == QEvent::WindowActivate ? QGuiApplication::queryKeyboardModifiers()
                                                                  : Qt::NoModifier);
        }
        return false;
    }
};
} // namespace

QObject* MakeModifierCaptions(QObject* layer)
{
    return new ModifierCaptions(layer);
}
