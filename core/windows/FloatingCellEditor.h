#pragma once
// A floating cell editor (a drop-down list, a text box, a date picker) laid over a cell of a grid: where it lies,
// whether it may write into the cell, and the guard that keeps it to its cell.

class FlexGrid;
class QWidget;

// Lays editor on the grid's current data cell, brought wholly into view first, whatever widget the editor belongs
// to, and notes that cell as the editor's. False, the editor left as it is, when there is no such cell or it cannot
// be brought into view.
bool LayEditorOnCell(FlexGrid* grid, QWidget* editor);

// Whether the editor shows on the grid's current cell, laid there by LayEditorOnCell and still in view: only such
// an editor writes into the cell or takes keys.
bool EditorLiesOnCurrentCell(const QWidget* editor, const FlexGrid* grid);

// Keeps a floating editor to its cell (ConnectCellEditorKeys installs it): the editor hides when the grid is about
// to scroll, when the cursor leaves its cell and when the user resizes a row or column; it follows its cell when
// the grid's window changes size or place otherwise. A key that reaches it while it does not lie on the current cell
// goes to the grid instead, and the mouse wheel turned over it scrolls the grid. It is a part of the grid
// (SetCellEditorHost): Tab and Shift+Tab in it leave the grid, and hidden while it holds the focus, it gives the
// focus back to the grid (CellEditorFocus.h).
void KeepEditorOnCell(QWidget* editor, FlexGrid* grid);
