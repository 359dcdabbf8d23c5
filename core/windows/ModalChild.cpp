/*
 * Runs dialogs and other blocking work over an owner window and puts the owner back afterwards.
 * RunModalChild dims the owner and hands the child to the installed runner, or else to a real
 * modal loop. RunDimmedPreview nests the dimming inside RunWithOwnerDisabled, so it is undone
 * before the owner is enabled and focused again.
 */
#include "ModalChild.h"

#include "CtrlSub01.h"
#include "TabStops.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

ModalChildRunner& installedRunner()
{
    static ModalChildRunner runner;
    return runner;
}

// Restores the owner when the run ends, however it ends.
class DimScope {
public:
    DimScope(QWidget* owner, int16_t percent) : m_owner(owner), m_dimmed(owner && percent > 0)
    {
        if (m_dimmed) DimForm(m_owner, 0, percent);
    }
    ~DimScope()
    {
        if (m_dimmed) DimForm(m_owner, -1, 50);
    }
    // A copy would restore the owner twice.
    DimScope(const DimScope&) = delete;
    DimScope& operator=(const DimScope&) = delete;

private:
    QWidget* m_owner;
    bool m_dimmed;
};

} // namespace

void RunModalChild(QWidget* owner, QDialog* child, int16_t dimPercent)
{
    if (!child) return;
    DimScope dim(owner, dimPercent);
    if (const ModalChildRunner& runner = installedRunner()) {
        runner(owner, child);
        return;
    }
    // Without an owner there is no window to be modal to, so the whole application is blocked.
    child->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    child->exec();
}

void SetModalChildRunner(ModalChildRunner runner)
{
    installedRunner() = std::move(runner);
}

void RunWithOwnerDisabled(QWidget* owner, const std::function<void()>& run)
{
    // Disabling the window takes the focus from its control: which one it was is noted first.
    const QPointer<QWidget> focused = owner ? owner->focusWidget() : nullptr;
    if (owner) owner->setEnabled(false);
    if (run) run();
    if (!owner) return;
    owner->setEnabled(true);
    owner->activateWindow();
    // The run may have deleted, moved, hidden or disabled the control; the QPointer covers
    // deletion, the other tests the rest, and then the first tab stop takes the focus.
    if (focused && focused != owner && owner->isAncestorOf(focused) && focused->isVisible() && focused->isEnabled()) {
        focused->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    if (QWidget* first = NextTabStop(owner, nullptr, true)) {
        first->setFocus(Qt::TabFocusReason);
        return;
    }
    owner->setFocus();
}

void RunDimmedPreview(QWidget* owner, const std::function<void()>& runViewer)
{
    RunWithOwnerDisabled(owner, [&] {
        DimScope dim(owner, 60);
        if (runViewer) runViewer();
    });
}
