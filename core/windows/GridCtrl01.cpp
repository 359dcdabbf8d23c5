/*
 * Moves a grid's cursor to a row, opens editors over its current cell and completes date cells.
 * The Begin functions share one path: LayEditorOnCell must succeed first, then the editor is
 * loaded from the cell's text, and showOverCell shows and focuses it. ConnectCellEditorKeys is the
 * wiring that sends the editor's navigation keys to the shared key handlers.
 */
#include "GridCtrl01.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "CellEditorTyping.h"
#include "ControlTag.h"
#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "FloatingCellEditor.h"
#include "LeadingNumber.h"
#include "NextDateText.h"
#include "Rounding.h"

namespace {

// Shows the editor laid on its cell with the cell's text kept for Esc, and gives it the focus.
void showOverCell(const FlexGrid* grid, QWidget* editor)
{
    SetControlTag(editor, grid->text());
    editor->show();
    editor->raise();
    editor->setFocus();
}

// Owned by the editor it filters; the grid is held by a QPointer, and once it is gone keys pass
// through untouched.
class CellEditorKeys : public QObject {
public:
    CellEditorKeys(QWidget* editor, FlexGrid* grid, bool listChoice)
        : QObject(editor), m_editor(editor), m_grid(grid), m_listChoice(listChoice)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !m_grid)
            return false;
        int key = static_cast<QKeyEvent*>(event)->key();
        const bool alt = static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier;
        // Alt+Up and Alt+Down drop the editor's list down, as in any list.
        const bool ours = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter ||
                          ((key == Qt::Key_Up || key == Qt::Key_Down) && !alt);
        if (!ours)
            return false;
        const int shift = static_cast<int>(static_cast<QKeyEvent*>(event)->modifiers());
        if (m_listChoice)
            HandleCellComboKey(qobject_cast<QComboBox*>(m_editor), m_grid, key, shift);
        else
            HandleCellTextKey(m_editor, m_grid, key, shift);
        // Consumes the key, so that Up or Down does not also step the combo's own selection.
        return true;
    }

private:
    QWidget* m_editor;
    QPointer<FlexGrid> m_grid;
    bool m_listChoice;
};

} // namespace

void SelectGridRowById(FlexGrid* grid, int32_t key)
{
    if (!grid)
        return;
    // Set before the search, so that a key not found leaves the title row current.
    grid->setRow(0);
    for (int r = 1; r < grid->rows(); ++r) {
        if (Runtime::ReadLeadingNumber(grid->textMatrix(r, 1)) == key) {
            grid->setRow(r);
            return;
        }
    }
}

void ScrollRowIntoView(FlexGrid* grid)
{
    if (grid && grid->row() >= 1 && !grid->rowIsVisible(grid->row()))
        grid->showCell(grid->row(), grid->col());
}

void BeginCellComboEdit(FlexGrid* grid, QComboBox* combo)
{
    if (!grid || !combo || !LayEditorOnCell(grid, combo))
        return;
    const int32_t i = Runtime::CLngRound(Runtime::ReadLeadingNumber(grid->text()));
    // The index is clamped: with 5 items, 7 selects index 4 and a negative number index 0. An
    // empty list yields -1, which Qt takes as no selection.
    int index = 0;
    if (i >= 0)
        index = i >= combo->count() ? combo->count() - 1 : i;
    combo->setCurrentIndex(index);
    showOverCell(grid, combo);
}

void BeginCellTextEdit(FlexGrid* grid, QWidget* editor)
{
    if (!grid || !editor || !LayEditorOnCell(grid, editor))
        return;
    QLineEdit* line = qobject_cast<QLineEdit*>(editor);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setEditText(grid->text());
        line = combo->lineEdit();
    } else if (line) {
        line->setText(grid->text());
    } else {
        // Other widgets are filled through their "text" property, and line stays null for them.
        editor->setProperty("text", grid->text());
    }
    showOverCell(grid, editor);
    ArmCellEditorText(line);
}

void AutoFillNextDate(FlexGrid* grid, bool daily)
{
    if (!grid)
        return;
    const int row = grid->row();
    const int col = grid->col();
    if (row < 1) // the title row holds no date, and its title stays
        return;
    // Rows above are passed just where they are data rows: row 2 passes row 1 alone, row 3 passes
    // rows 2 and 1, so the title is not read as a date.
    grid->setTextMatrix(row, col,
                        NextDateText(grid->textMatrix(row, col), row >= 2 ? grid->textMatrix(row - 1, col) : QString(),
                                     row >= 3 ? grid->textMatrix(row - 2, col) : QString(), row, daily));
    grid->setCurrent(row, col);
}

void ConnectCellEditorKeys(QWidget* editor, FlexGrid* grid, bool listChoice)
{
    // A list choice requires a real QComboBox, since the key filter casts the editor to one.
    if (editor && grid && (!listChoice || qobject_cast<QComboBox*>(editor))) {
        editor->installEventFilter(new CellEditorKeys(editor, grid, listChoice));
        // Qt calls the filter installed last first, hence this order: a key the guard redirects to
        // the grid is consumed before CellEditorKeys could act on it for the wrong cell.
        KeepEditorOnCell(editor, grid); // its filter sees the keys first
    }
}
