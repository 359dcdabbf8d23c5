#pragma once
// The editing rules of the two entry grids on their cell texts: the reference values, the
// recomputation, back-solving of an overwritten result, tidying, colours, the cursor moves of
// the input methods, the cursor keeper and paste. The inclinometer procedures and their strain
// twins share one implementation driven by the grids' column layouts.

#include "EntryCells.h"
#include "EntryGridColumns.h"
#include "SurveyRecords.h"

#include <QString>

// The reference code of the combo's choice: the index for "初回測定日", "前回測定日" and "入力"
// (0 to 2), otherwise the date its text names (missing, so the first measurement, for none).
double ReferenceCodeOfChoice(int index, const QString& text);

// Resolves the reference of measurement `measurementNo` (-1 for a new one) of `survey` into
// state.referenceNo and writes the reference columns of rows 1 to the row count of measurement
// 1: measurement 1 itself gets blanks, "入力" rereads the grid's own cells, any other reference
// its measured values by position (missing past the end of a shorter reference). Cells get the
// typed-reference or the locked colour. Nothing is recomputed.
void ApplyTiltReference(EntryCells& cells, EntryGridState& state, const SurveyRecord& survey, int measurementNo,
                        double referenceCode);
void ApplyStrainReference(EntryCells& cells, EntryGridState& state, const SurveyRecord& survey, int measurementNo,
                          double referenceCode);

// Measured values and changes of one row (the first-measurement layout blanks the reference,
// change and cumulative columns).
void RecalcTiltRow(EntryCells& cells, const EntryGridState& state, int row);
void RecalcStrainRow(EntryCells& cells, const EntryGridState& state, int row);
// Every row bottom up, with the cumulative changes from the deepest row and the resultant.
void RecalcTiltGrid(EntryCells& cells, const EntryGridState& state);
void RecalcStrainGrid(EntryCells& cells, const EntryGridState& state);

// The end of an edit of (row, col): an overwritten measured value, change or cumulative change
// rewrites the row's two readings of its axis as full-precision texts, then the grid is
// recomputed. A target measured value that is missing leaves the readings as they are.
void BackSolveTiltCell(EntryCells& cells, const EntryGridState& state, int row, int col);
void BackSolveStrainCell(EntryCells& cells, const EntryGridState& state, int row, int col);

// Back colours of every data row.
void ColorTiltGrid(EntryCells& cells, const EntryGridState& state);
void ColorStrainGrid(EntryCells& cells, const EntryGridState& state);

// Sorts the rows by depth (stable, numbers as numbers, a blank depth smallest, equal depths in
// their order), drops the rows without a depth and recomputes. Unless flag is -1 (tidy for
// storing) it then adds the spare row of the first-measurement layout, recolours and puts the
// cursor on the row it stood on, at that row's sorted place (the last row when it was dropped).
// What the moves kept of the typing is forgotten.
void TidyTiltGrid(EntryCells& cells, EntryGridState& state, int flag);
void TidyStrainGrid(EntryCells& cells, EntryGridState& state, int flag);

// The cursor move after Enter in the cell editor, by state.inputType. A depth just entered is
// tidied to its place first and the cursor follows its row; a move to "the next row" from that
// row goes to the row that came after it as typed (the spare row when the depth was typed into
// it), until the user moves the cursor to another row. After the last reading of a row typed
// across, a row whose depth was typed into the spare row goes on to the spare row.
void MoveTiltCursor(EntryCells& cells, EntryGridState& state);
void MoveStrainCursor(EntryCells& cells, EntryGridState& state);

// One tick of the cursor keeper: brings the current cell into the editable columns, slides it
// off a locked cell, and answers true when the cell editor should open (input mode, no editor
// open, the cell in view).
bool KeepTiltCursor(EntryCells& cells, const EntryGridState& state, bool editorOpen);
bool KeepStrainCursor(EntryCells& cells, const EntryGridState& state, bool editorOpen);

// Pastes a tab-separated text of more than one line at the current cell, cut at the last row
// and column, then recomputes; answers the range written (false for a refused text). Fields a
// line lacks leave their cells as they are.
struct PastedRange {
    bool pasted = false;
    int top = 0, left = 0, bottom = 0, right = 0;
    // A field bound for a cell that reads as no number ("1,250", "12mm"): a cell holding it would show one text and
    // give another value, so nothing at all is pasted. Empty when the text was pasted or was no block.
    QString unreadable;
};
PastedRange PasteTiltText(EntryCells& cells, const EntryGridState& state, const QString& text);
PastedRange PasteStrainText(EntryCells& cells, const EntryGridState& state, const QString& text);
