// Reference values, recomputation, back-solving and colours of the entry grids' cells.

#include "EntryGridRules.h"

#include "DigitSettings.h"
#include "ProgramSettings.h"
#include "ReferenceChoice.h"
#include "StringSub01.h"
#include "ValueHelpers.h"
#include "ValueMarkers.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Recomputes measured values, changes, cumulative changes and the resultant from the cell texts,
// and works back from an overwritten result to the two readings behind it. The cells are the
// working data: a stage writes its result and the next reads it back, so rounding in a cell
// carries into what follows. The reference has to be applied first, because it fills the columns
// that the changes subtract and sets the reference number that colouring reads. Both grids share
// the routines and differ in the column layout passed in.
constexpr int ReferenceFormatCode = -9;

// Format of computed cells: the inclinometer grid follows the rounding switch (full precision
// when it is off), the strain grid always shows three decimals.
int32_t computedCode(const EntryGridColumns& columns)
{
    if (columns.kind == StrainGaugeKind) return -9;
    return RoundComputedValues ? GetFormatCode(true) : -11;
}

double valueAt(const EntryCells& cells, int row, int col)
{
    return TextToValue(cells.text(row, col));
}

void writeValue(EntryCells& cells, int row, int col, double value, int32_t code)
{
    cells.setText(row, col, FormatByCode(value, code));
}

double measuredOf(const DepthRow& row, int axis)
{
    return axis == 0 ? row.測定値X : row.測定値Y;
}

void applyReference(const EntryGridColumns& columns, EntryCells& cells, EntryGridState& state,
                    const SurveyRecord& survey, int measurementNo, double code)
{
    const auto& list = survey.MeasurementList;
    const int firstRows = list.HasEntry(1) ? list[1].Rows.UpperBound() : 0;
    // Kept in the state even when no row is filled below, since colorGrid later picks the colour
    // of the reference column from it.
    state.referenceNo = FindReferenceMeasurement(survey, measurementNo, code);
    const bool typed = state.referenceNo == TypedReference;
    const MeasurementRecord* reference = list.HasEntry(state.referenceNo) ? &list[state.referenceNo] : nullptr;
    const int color = typed ? WindowBackgroundColor() : LockedCellColor;
    for (int i = 1; i <= firstRows; ++i) {
        for (int a = 0; a < columns.axes; ++a) {
            // Remains missing where the reference has no such row: with 5 rows in measurement 1
            // and 3 in the reference, rows 4 and 5 get no value.
            double value = MissingValue;
            if (measurementNo == 1) value = MissingValue;
            else if (typed) value = valueAt(cells, i, columns.reference[a]);
            else if (reference && reference->Rows.HasEntry(i)) value = measuredOf(reference->Rows[i], a);
            // The grid can be shorter than measurement 1; its last row is cells.rows() - 1.
            if (i < cells.rows()) {
                writeValue(cells, i, columns.reference[a], value, ReferenceFormatCode);
                cells.setBackColor(i, columns.reference[a], color);
            }
        }
    }
}

// Leaves the cumulative columns of a later measurement as they were, because they depend on the
// rows below; recalcGrid brings them up to date.
void recalcRow(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state, int r)
{
    const int32_t code = computedCode(columns);
    for (int a = 0; a < columns.axes; ++a) {
        const double measured = CalcMeasuredValue(valueAt(cells, r, columns.reading1[a]),
                                                  valueAt(cells, r, columns.reading2[a]));
        writeValue(cells, r, columns.measured[a], measured, code);
        if (!state.firstMeasurement) {
            // Takes the measured value from the cell just written, not from the variable, so the
            // change agrees with the figures on screen.
            const double change = CalcDifference(valueAt(cells, r, columns.measured[a]),
                                                 valueAt(cells, r, columns.reference[a]));
            writeValue(cells, r, columns.change[a], change, code);
        }
    }
    if (state.firstMeasurement) {
        // Relies on the layout having every column from the first reference column to the last one
        // belong to reference, change, cumulative or resultant.
        for (int c = columns.reference[0]; c <= columns.lastCol(); ++c) cells.setText(r, c, QString());
    }
}

void recalcGrid(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state)
{
    const int32_t code = computedCode(columns);
    // Redrawing is off until the end of the loop, so a return added in between would have to turn
    // it on again.
    cells.setRedraw(false);
    const int last = cells.rows() - 1;
    // Runs upward because a row's cumulative change adds the one below it, which must be new
    // already. Changes of 0.1, 0.2 and 0.3 from top to bottom give 0.6, 0.5 and 0.3.
    for (int r = last; r >= 1; --r) {
        recalcRow(columns, cells, state, r);
        // Has room for two axes, which a column layout must not exceed.
        double cumulative[2] = {MissingValue, MissingValue};
        for (int a = 0; a < columns.axes; ++a) {
            const double below = r == last ? MissingValue : valueAt(cells, r + 1, columns.cumulative[a]);
            cumulative[a] = CalcSumSkipMissing(valueAt(cells, r, columns.change[a]), below);
            writeValue(cells, r, columns.cumulative[a], cumulative[a], code);
        }
        if (columns.resultant >= 0) {
            const double resultant = CalcResultant(valueAt(cells, r, columns.cumulative[0]),
                                                   valueAt(cells, r, columns.cumulative[1]));
            writeValue(cells, r, columns.resultant, resultant, code);
        }
    }
    cells.setRedraw(true);
}

// Solves for the measured value that would give the typed result, splits it into two readings and
// lets recalcGrid derive everything again, so the readings remain the source of all results.
void backSolve(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state, int r, int c)
{
    int axis = -1;
    enum { Measured, Change, Cumulative } role = Measured;
    for (int a = 0; a < columns.axes; ++a) {
        if (c == columns.measured[a]) axis = a, role = Measured;
        else if (c == columns.change[a]) axis = a, role = Change;
        else if (c == columns.cumulative[a]) axis = a, role = Cumulative;
    }
    // Other columns, such as the readings, end here without a recomputation.
    if (axis < 0 || r < 1 || r >= cells.rows()) return;
    double p1 = valueAt(cells, r, columns.reading1[axis]);
    double p2 = valueAt(cells, r, columns.reading2[axis]);
    const double reference = valueAt(cells, r, columns.reference[axis]);
    const double v = valueAt(cells, r, c);
    double m = v;
    if (role == Change) {
        m = CalcSum(v, reference);
    } else if (role == Cumulative) {
        const double below = r + 1 < cells.rows() ? valueAt(cells, r + 1, c) : MissingValue;
        // Undoes the sum and then the difference: a cumulative change of 0.5 above one of 0.3 with
        // a reference of 1.0 means a change of 0.2 and a measured value of 1.2. In the last row
        // nothing lies below, and the typed value itself is the change.
        m = CalcSum(CalcDifferenceKeepFirst(v, below), reference);
    }
    if (!IsMissing(m)) {
        SplitMeasuredValue(m, p1, p2);
        cells.setText(r, columns.reading1[axis], NumberToText(p1));
        cells.setText(r, columns.reading2[axis], NumberToText(p2));
    }
    // Runs even when no reading was rewritten, so the typed text gives way to the value the
    // readings yield. Cumulative changes in the rows above follow the new readings.
    recalcGrid(columns, cells, state);
}

// The colours also steer the cursor: the keeper moves off a cell that has LockedCellColor, so
// giving a column that colour closes it to typing.
void colorGrid(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state)
{
    const int referenceColor = state.referenceNo == TypedReference ? WindowBackgroundColor() : LockedCellColor;
    for (int r = 1; r < cells.rows(); ++r) {
        for (int a = 0; a < columns.axes; ++a) {
            cells.setBackColor(r, columns.measured[a], ComputedCellColor);
            cells.setBackColor(r, columns.change[a], ComputedCellColor);
            cells.setBackColor(r, columns.cumulative[a], ComputedCellColor);
            cells.setBackColor(r, columns.reference[a], referenceColor);
        }
        if (columns.resultant >= 0) cells.setBackColor(r, columns.resultant, LockedCellColor);
    }
}

} // namespace

int WindowBackgroundColor()
{
    // Without a GUI application there is no palette to ask, so plain white is used.
    if (!qGuiApp) return 0xFFFFFF;
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    // Red is the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
    return base.red() + 256 * base.green() + 65536 * base.blue();
}

double ReferenceCodeOfChoice(int index, const QString& text)
{
    // An index of -1 or of 3 and above falls through to the text.
    if (index >= 0 && index < 3) return index;
    return TextToDate(text);
}

void ApplyTiltReference(EntryCells& cells, EntryGridState& state, const SurveyRecord& survey, int measurementNo,
                        double referenceCode)
{
    applyReference(TiltColumns, cells, state, survey, measurementNo, referenceCode);
}

void ApplyStrainReference(EntryCells& cells, EntryGridState& state, const SurveyRecord& survey, int measurementNo,
                          double referenceCode)
{
    applyReference(StrainColumns, cells, state, survey, measurementNo, referenceCode);
}

// Enough for one row's measured values and changes; cumulative changes and the resultant need
// RecalcTiltGrid.
void RecalcTiltRow(EntryCells& cells, const EntryGridState& state, int row)
{
    recalcRow(TiltColumns, cells, state, row);
}

void RecalcStrainRow(EntryCells& cells, const EntryGridState& state, int row)
{
    recalcRow(StrainColumns, cells, state, row);
}

void RecalcTiltGrid(EntryCells& cells, const EntryGridState& state)
{
    recalcGrid(TiltColumns, cells, state);
}

void RecalcStrainGrid(EntryCells& cells, const EntryGridState& state)
{
    recalcGrid(StrainColumns, cells, state);
}

void BackSolveTiltCell(EntryCells& cells, const EntryGridState& state, int row, int col)
{
    backSolve(TiltColumns, cells, state, row, col);
}

void BackSolveStrainCell(EntryCells& cells, const EntryGridState& state, int row, int col)
{
    backSolve(StrainColumns, cells, state, row, col);
}

// Colours are set cell by cell from the state at the time of the call, so rows added later or a
// new reference call for another run.
void ColorTiltGrid(EntryCells& cells, const EntryGridState& state)
{
    colorGrid(TiltColumns, cells, state);
}

void ColorStrainGrid(EntryCells& cells, const EntryGridState& state)
{
    colorGrid(StrainColumns, cells, state);
}
