/*
 * Runs the keyboard and focus rules from a single application event filter. An event passes first
 * the check of its type, then the check that its widget belongs to a program window, and then goes
 * to the rules in turn until one takes it.
 */
#include "KeyboardLayer.h"

#include "FocusInSight.h"
#include "FocusKeeper.h"
#include "ModifierButton.h"
#include "ProgramWindowMark.h"
#include "SettleBeforeCommands.h"
#include "StrayWheel.h"
#include "WindowKeys.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <array>

namespace {

// The events some rule acts on; every other event passes by without a look.
bool concernsARule(QEvent::Type type)
{
    // A rule that needs another event type must have it added here, or it will never see it.
    switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
    case QEvent::Polish:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

class KeyboardLayerFilter final : public QObject {
public:
    explicit KeyboardLayerFilter(QObject* parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("KeyboardLayer"));
        // The array order is the order in which the rules see an event.
        m_rules = {MakeSettleBeforeCommands(this), MakeFocusInSight(this), MakeFocusKeeper(this),
                   MakeModifierCaptions(this),     MakeStrayWheel(this),   MakeWindowKeys(this)};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!concernsARule(event->type())) return false;
        // The widget the event is about: the one it is sent to, or, for a shortcut sent to its action, the focus.
        const QWidget* about =
            watched->isWidgetType() ? static_cast<const QWidget*>(watched) : QApplication::focusWidget();
        if (!ProgramWindowOf(about)) return false;
        // The rules are called directly, not installed as filters themselves, so the order stays
        // fixed here.
        for (QObject* rule : m_rules)
            if (rule->eventFilter(watched, event)) return true;
        return false;
    }

private:
    std::array<QObject*, 6> m_rules{};
};

} // namespace

void InstallKeyboardLayer()
{
    // The pointer clears itself when the application deletes the filter, so an application made
    // later gets a new one.
    static QPointer<KeyboardLayerFilter> installed;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (installed || !app) return;
    installed = new KeyboardLayerFilter(app);
    app->installEventFilter(installed);
}
