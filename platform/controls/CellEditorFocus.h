#pragma once
// Cell editors and the grids they belong to: a control laid over a cell of a grid while the cell is edited (the
// grid's own editor, a floating text box, list or date picker), or a list laid over the picture that stands for it,
// is made a part of its grid by SetCellEditorHost. The tab order (TabStops.h) and the focus kept (FocusKeeper.h)
// treat it as a part of that grid; and where the focus goes from it is the same for every one: hidden while it holds
// the focus (itself or a control inside it), whatever hides it (Enter, Escape, the cursor or the grid moving on, the
// window's own code), it gives the focus back to its grid at once, so that the next key goes to the grid: Qt would
// hand it to the next control made, or, in a window not active, leave it in the hidden editor until the window comes
// back. No grid or window gives the focus back itself.

class QWidget;

// Makes editor, a control laid over a cell of grid while a cell is edited, a part of grid for the tab order: Tab and
// Shift+Tab from it leave the grid; and for the focus: hidden while it holds it, it gives it back to grid. The same
// holds for a list laid over a picture that stands for it.
void SetCellEditorHost(QWidget* editor, QWidget* grid);
// The control editor was made a part of by SetCellEditorHost; null for any other widget.
QWidget* CellEditorHost(const QWidget* editor);

// Keeps the rule for editor from now on (once however often called); SetCellEditorHost calls it.
void GiveFocusBackWhenHidden(QWidget* editor);

// The control the focus goes back to from editor, hidden or disabled: the grid it is a part of, while that is shown
// and enabled; null for any other widget.
QWidget* GridTakingFocusBack(const QWidget* editor);
