#include "CellEditorFocus.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

const char HostProperty[] = "cellEditorHost";

// Sees the editor hide: Qt sends the hide before it moves the focus on, so the grid takes it first.
class FocusBackToGrid final : public QObject {
public:
    explicit FocusBackToGrid(QWidget* editor) : QObject(editor), m_editor(editor)
    {
        setObjectName(QStringLiteral("FocusBackToGrid"));
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_editor || event->type() != QEvent::Hide) return false;
        // The window's own focus, active or not: a window not active keeps it for when it comes back.
        const QWidget* focus = m_editor->window()->focusWidget();
        if (focus && (focus == m_editor || m_editor->isAncestorOf(focus)))
            if (QWidget* grid = GridTakingFocusBack(m_editor)) grid->setFocus();
        return false;
    }

private:
    QWidget* m_editor;
};

} // namespace

void GiveFocusBackWhenHidden(QWidget* editor)
{
    if (editor && !editor->findChild<QObject*>(QStringLiteral("FocusBackToGrid"), Qt::FindDirectChildrenOnly))
        new FocusBackToGrid(editor);
}

QWidget* GridTakingFocusBack(const QWidget* editor)
{
    QWidget* grid = CellEditorHost(editor);
    return grid && grid->isVisible() && grid->isEnabled() ? grid : nullptr;
}

QWidget* CellEditorHost(const QWidget* editor)
{
    return editor ? editor->property(HostProperty).value<QPointer<QWidget>>().data() : nullptr;
}

void SetCellEditorHost(QWidget* editor, QWidget* grid)
{
    if (!editor) return;
    editor->setProperty(HostProperty, QVariant::fromValue(QPointer<QWidget>(grid)));
    GiveFocusBackWhenHidden(editor);
}
