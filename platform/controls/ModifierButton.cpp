#include "ModifierButton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>

ModifierButton::ModifierButton(QWidget* parent) : ModifierButton(QString(), parent) {}

ModifierButton::ModifierButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent), m_std(caption)
{
    // Key presses go to whichever control has the focus, so the button listens application-wide
    // and acts only for its own active window.
    qApp->installEventFilter(this);
}

ModifierButton::~ModifierButton()
{
    if (qApp)
        qApp->removeEventFilter(this);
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
} // namespace

bool ModifierButton::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A key event is filtered once per receiver on its way up; take it at its first widget.
        QWidget* focus = QApplication::focusWidget();
        const bool firstReceiver = focus ? focus == widget : widget == window();
        if (widget && firstReceiver && widget->window() == window() && window()->isActiveWindow()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            Qt::KeyboardModifiers held = key->modifiers();
            const Qt::KeyboardModifier own = modifierOfKey(key->key());
            if (own != Qt::NoModifier)
                held.setFlag(own, type == QEvent::KeyPress);
            showCaptionFor(held);
        }
    } else if (watched == window() && (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)) {
        showCaptionFor(type == QEvent::WindowActivate ? QGuiApplication::queryKeyboardModifiers()
                                                      : Qt::NoModifier);
    }
    return false;
}
