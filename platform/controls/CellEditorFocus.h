#pragma once
// Where the focus goes from a cell editor, the same for every one: a control laid over a cell of a grid while the cell
// is edited (the grid's own editor, a floating text box, list or date picker), or a list laid over the picture that
// stands for it, made a part of its grid by SetCellEditorHost (TabStops.h). Hidden while it holds the focus (itself or
// a control inside it), whatever hides it (Enter, Escape, the cursor or the grid moving on, the window's own code), it
// gives the focus back to its grid at once, so that the next key goes to the grid: Qt would hand it to the next control
// made, or, in a window not active, leave it in the hidden editor until the window comes back. No grid or window gives
// the focus back itself.

class QWidget;

// Keeps the rule for editor from now on (once however often called); SetCellEditorHost calls it.
void GiveFocusBackWhenHidden(QWidget* editor);

// The control the focus goes back to from editor, hidden or disabled: the grid it is a part of, while that is shown
// and enabled; null for any other widget.
QWidget* GridTakingFocusBack(const QWidget* editor);
