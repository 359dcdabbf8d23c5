/*
 * Lays a floating editor over the current cell of a grid and keeps it there. LayEditorOnCell
 * places the editor and records the cell's row and column as dynamic properties on it;
 * EditorLiesOnCurrentCell and the guard read them back to tell whether the editor still belongs to
 * the cursor's cell. KeepEditorOnCell attaches the guard, an event filter that hides the editor,
 * moves it or passes its events to the grid. Positions go through global coordinates, so editor
 * and grid need not share a parent.
 */
#include "FloatingCellEditor.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QWidget>

#include "CellEditorFocus.h"
#include "FlexGrid.h"

namespace {

const char* const CellRowProperty = "floatingCellRow";
const char* const CellColProperty = "floatingCellCol";

// The part of the grid's current cell that shows, in global coordinates.
QRect shownCurrentCell(const FlexGrid* grid)
{
    // The viewport is expressed in the grid's coordinates before clipping, so a cell partly
    // scrolled out is cut to what shows.
    const QRect viewport(grid->viewport()->mapTo(grid, QPoint(0, 0)), grid->viewport()->size());
    const QRect cell = grid->currentCellRect().intersected(viewport);
    return cell.isEmpty() ? QRect() : QRect(grid->mapToGlobal(cell.topLeft()), cell.size());
}

// A child of the editor, so it is deleted with it and m_editor needs no check; the grid may go
// first, hence the QPointer.
class CellEditorGuard : public QObject {
public:
    CellEditorGuard(QWidget* editor, FlexGrid* grid) : QObject(editor), m_editor(editor), m_grid(grid)
    {
        setObjectName(QStringLiteral("CellEditorGuard"));
        editor->installEventFilter(this);
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        connect(grid, &FlexGrid::beforeScroll, this, [this] { hideEditor(); });
        connect(grid, &FlexGrid::currentCellMoved, this, [this] {
            if (m_editor->isVisible() && !EditorLiesOnCurrentCell(m_editor, m_grid))
                hideEditor();
        });
        for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()})
            connect(header, &QHeaderView::sectionResized, this, [this] { followCell(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_grid)
            return false;
        if (watched != m_editor) {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
                followCell();
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            // A key for an editor that lies elsewhere must not change it: the editor hides and the
            // grid gets the event, or the key is dropped when the grid is not visible.
            if (EditorLiesOnCurrentCell(m_editor, m_grid))
                return false;
            hideEditor();
            if (m_grid->isVisible()) {
                m_grid->setFocus();
                QCoreApplication::sendEvent(m_grid, event);
            }
            return true;
        case QEvent::Wheel:
            // The wheel over the editor scrolls the grid, as it does over the cells; it never turns the editor's
            // value (a date picker would step its date).
            if (m_grid->isVisible())
                QCoreApplication::sendEvent(m_grid->viewport(), event);
            return true;
        default:
            return false;
        }
    }

private:
    void hideEditor()
    {
        // Tests isHidden, not isVisible: an editor in a window not shown at present is invisible
        // but not hidden, and would reappear with the window.
        if (!m_editor->isHidden())
            m_editor->hide();
    }

    // The grid's window changed: the editor goes with its cell, or hides when the user is resizing a row or column
    // or the cell left the view.
    void followCell()
    {
        if (!m_editor->isVisible())
            return;
        const bool dragging = QApplication::mouseButtons() != Qt::NoButton;
        const int row = m_editor->property(CellRowProperty).toInt();
        const int col = m_editor->property(CellColProperty).toInt();
        // The recorded cell is compared before LayEditorOnCell runs, because that call overwrites
        // the record with the current cell.
        if (dragging || row != m_grid->row() || col != m_grid->col() || !LayEditorOnCell(m_grid, m_editor) ||
            m_editor->isHidden())
            hideEditor();
    }

    QWidget* m_editor;
    QPointer<FlexGrid> m_grid;
};

} // namespace

bool LayEditorOnCell(FlexGrid* grid, QWidget* editor)
{
    if (!grid || !editor)
        return false;
    const int row = grid->row();
    const int col = grid->col();
    if (row < 1 || !grid->cellIsVisible(row, col))
        return false;
    if (!grid->cellIsWhollyVisible(row, col))
        grid->showCell(row, col);
    // Read after showCell, which may have moved the cell.
    const QRect shown = shownCurrentCell(grid);
    if (shown.isEmpty())
        return false;
    const QWidget* parent = editor->parentWidget();
    // A parentless editor is a window of its own and takes global coordinates as they are.
    editor->setGeometry(parent ? QRect(parent->mapFromGlobal(shown.topLeft()), shown.size()) : shown);
    editor->setProperty(CellRowProperty, row);
    editor->setProperty(CellColProperty, col);
    return true;
}

bool EditorLiesOnCurrentCell(const QWidget* editor, const FlexGrid* grid)
{
    if (!editor || !grid || !editor->isVisible() || grid->row() < 1)
        return false;
    // An editor never laid has no such property; it reads as row 0, which cannot match a current
    // row of 1 or more.
    if (editor->property(CellRowProperty).toInt() != grid->row() ||
        editor->property(CellColProperty).toInt() != grid->col())
        return false;
    const QRect shown = shownCurrentCell(grid);
    // Testing the centre lets the editor differ a little in size from the cell.
    return !shown.isEmpty() && QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size()).contains(shown.center());
}

void KeepEditorOnCell(QWidget* editor, FlexGrid* grid)
{
    // The guard's object name makes a second call do nothing.
    if (!editor || !grid || editor->findChild<QObject*>(QStringLiteral("CellEditorGuard"), Qt::FindDirectChildrenOnly))
        return;
    new CellEditorGuard(editor, grid);
    SetCellEditorHost(editor, grid);
}
