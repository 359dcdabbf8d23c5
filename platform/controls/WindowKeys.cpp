#include "WindowKeys.h"

#include "FocusInSight.h"
#include "TabStops.h"
#include "WindowKeyRule.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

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

// Whether the rule applies to window: a top-level window or dialog that is not one of Qt's own dialogs.
bool followsWindowKeys(const QWidget* window)
{
    if (!window || !window->isWindow()) return false;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return false;
    static const char* const qtDialogs[] = {"QMessageBox",   "QFileDialog",          "QColorDialog",
                                            "QFontDialog",   "QInputDialog",         "QProgressDialog",
                                            "QErrorMessage", "QAbstractPrintDialog", "QPageSetupDialog",
                                            "QPrintPreviewDialog", "QWizard"};
    for (const char* name : qtDialogs)
        if (window->inherits(name)) return false;
    return true;
}

class WindowKeysFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->isWindow() && followsWindowKeys(widget)) noAutoDefaults(widget);
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* window = widget->window();
        if (!followsWindowKeys(window)) return false;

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
        QPushButton* byDefault = s.stage == KeyStage::AtWindow ? defaultButton(window) : nullptr;
        QPushButton* byCancel = s.stage == KeyStage::AtWindow ? cancelButton(window) : nullptr;
        s.hasDefaultButton = byDefault;
        s.hasCancelButton = byCancel;

        const KeyAnswer answer = DecideWindowKey(s);
        switch (answer) {
        case KeyAnswer::LeaveToControl: return false;
        case KeyAnswer::FocusNext:
        case KeyAnswer::FocusPrevious: {
            const bool forward = answer == KeyAnswer::FocusNext;
            if (QWidget* next = NextTabStop(window, focus, forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
        case KeyAnswer::PressFocusedButton: static_cast<QAbstractButton*>(widget)->click(); break;
        case KeyAnswer::PressDefaultButton: byDefault->click(); break;
        case KeyAnswer::PressCancelButton: byCancel->click(); break;
        case KeyAnswer::Drop: break;
        }
        key->accept();
        return true;
    }
};

} // namespace

void InstallWindowKeys()
{
    InstallFocusInSight();
    static QPointer<WindowKeysFilter> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (installed || !app) return;
    installed = new WindowKeysFilter(app);
    app->installEventFilter(installed);
}
