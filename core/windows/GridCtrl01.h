#pragma once
// Grid helpers: the row of a key, scrolling the current row into view, the floating cell
// editors, and completing a date column.

#include <cstdint>

class FlexGrid;
class QComboBox;
class QWidget;

// Row 0, then the first data row whose column 1 reads as the key.
void SelectGridRowById(FlexGrid* grid, int32_t key);
// Scrolls until the current data row shows (stopping at the last row).
void ScrollRowIntoView(FlexGrid* grid);
// Opens a drop-down list over the current data cell (LayEditorOnCell), selecting the index the cell holds; nothing
// happens when the cell is not in view.
void BeginCellComboEdit(FlexGrid* grid, QComboBox* combo);
// Opens a text editor (a line edit or an editable combo) over the current data cell with the cell's whole text
// selected, so that what is typed replaces it (ArmCellEditorText); nothing happens when the cell is not in view.
void BeginCellTextEdit(FlexGrid* grid, QWidget* editor);
// Rewrites the current cell as a date "yyyy/mm/dd", or fills an empty one from the cells above
// (the next day; with daily false the step between the two dates above). The title row is
// left alone.
void AutoFillNextDate(FlexGrid* grid, bool daily = true);

// Wires a floating editor to its grid: forwards Esc, Enter, Up and Down pressed in the editor
// to HandleCellComboKey (listChoice, a drop-down list) or HandleCellTextKey (a line edit or an
// editable combo), and keeps it to its cell (KeepEditorOnCell); Alt+Up and Alt+Down stay the editor's own (they
// drop a list down). Tab and Shift+Tab in it leave the grid.
void ConnectCellEditorKeys(QWidget* editor, FlexGrid* grid, bool listChoice);
