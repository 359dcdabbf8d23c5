#include "ModalChild.h"

#include "CtrlSub01.h"

#include <QDialog>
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
    child->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    child->exec();
}

void SetModalChildRunner(ModalChildRunner runner)
{
    installedRunner() = std::move(runner);
}

void RunDimmedPreview(QWidget* owner, const std::function<void()>& runViewer)
{
    if (owner) owner->setEnabled(false);
    {
        DimScope dim(owner, 60);
        if (runViewer) runViewer();
    }
    if (owner) {
        owner->setEnabled(true);
        owner->activateWindow();
        owner->setFocus();
    }
}
