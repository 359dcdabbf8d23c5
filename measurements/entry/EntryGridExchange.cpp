// The depth rows of a measurement into an entry grid's cells and back.

#include "EntryGridExchange.h"

#include "DigitSettings.h"
#include "StringSub01.h"
#include "ValueHelpers.h"
#include "ValueMarkers.h"

#include <algorithm>

namespace {

// Moves depth rows between survey records and grid cells as formatted text. Filling a grid first
// plans which index the measurement has or would take, then empties the grid and writes either
// measurement 1's depths and measured values for a new entry, or the stored rows of an existing
// one. Binding works on a plain row list, in the direction the mode picks. Both directions depend
// on the same fixed column order, so a column moved in one must move in the others, and a value
// read back has only the digits its cell shows.
constexpr int32_t StoredCode = -9;
constexpr int32_t StrainReadingCode = -8;

void put(EntryCells& cells, int row, int col, double value, int32_t code)
{
    cells.setText(row, col, FormatByCode(value, code));
}

double read(const EntryCells& cells, int row, int col)
{
    return TextToValue(cells.text(row, col));
}

// Settled once by planFill so that both grids agree on what counts as a new measurement and on how
// many rows measurement 1 gives.
struct FillPlan {
    int v = 0;            // index the measurement has or will take
    bool isNew = false;
    int firstRows = 0;    // depth rows of measurement 1
};

FillPlan planFill(const SurveyRecord& survey, int measurementNo)
{
    const auto& list = survey.MeasurementList;
    FillPlan plan;
    // A number that has no entry is treated like -1. With an upper bound of 3, both -1 and 7 give
    // v = 4 and a new measurement.
    plan.isNew = measurementNo == -1 || !list.HasEntry(measurementNo);
    plan.v = plan.isNew ? list.UpperBound() + 1 : measurementNo;
    // Stays 0 when there is no measurement 1, so the loops over its rows do not run.
    plan.firstRows = list.HasEntry(1) ? list[1].Rows.UpperBound() : 0;
    return plan;
}

// Clears the grid to the given data rows (plus the title row); answers measurement 1 or null.
const MeasurementRecord* resetGrid(EntryCells& cells, const SurveyRecord& survey, int dataRows)
{
    // Shrinking to the title row first drops the old data rows, so that no text of the measurement
    // shown before is left in the new ones.
    cells.setRows(1);
    cells.setRows(dataRows + 1);
    return survey.MeasurementList.HasEntry(1) ? &survey.MeasurementList[1] : nullptr;
}

// A grid of as many data rows as measurement 1 or the shown one has, whichever is more: row
// numbers in column 0 and measurement 1's depths in column 1.
void fillRowHeads(EntryCells& cells, const SurveyRecord& survey, const FillPlan& plan, int ownRows)
{
    // With 10 rows in measurement 1 and 12 in the shown one, 12 rows are numbered, row 13 stays
    // empty and the grid has 14 rows with its title.
    const int count = std::max(plan.firstRows, ownRows);
    const MeasurementRecord* first = resetGrid(cells, survey, count + 1);
    for (int i = 1; i <= count; ++i) cells.setText(i, 0, FormatByCode(i, -1));
    // Depths come from measurement 1 alone, so the shown measurement's rows are matched to them by
    // position. Rows past firstRows get a number but no depth.
    for (int i = 1; first && i <= plan.firstRows; ++i) put(cells, i, 1, first->Rows[i].深度, -8);
}

} // namespace

void FillTiltGrid(EntryCells& cells, const SurveyRecord& survey, int measurementNo)
{
    const FillPlan plan = planFill(survey, measurementNo);
    const int32_t readingCode = GetFormatCode(false);
    if (plan.isNew) {
        // The very first measurement has no depths to take over and starts with one empty row; a
        // later one gets a row for each depth of measurement 1 plus an empty one.
        const MeasurementRecord* first = resetGrid(cells, survey, plan.v == 1 ? 1 : plan.firstRows + 1);
        for (int i = 1; first && plan.v > 1 && i <= plan.firstRows; ++i) {
            put(cells, i, 1, first->Rows[i].深度, -8);
            // The measured values of measurement 1 go into the reference columns 8 and 9, not into
            // the measured columns 6 and 7, which wait for this measurement's own readings.
            put(cells, i, 8, first->Rows[i].測定値X, StoredCode);
            put(cells, i, 9, first->Rows[i].測定値Y, StoredCode);
        }
        return;
    }
    const MeasurementRecord& m = survey.MeasurementList[plan.v];
    // May differ from measurement 1's row count, so the readings below run to this count and not
    // to the number of depths.
    const int own = m.Rows.UpperBound();
    fillRowHeads(cells, survey, plan, own);
    for (int i = 1; i <= own; ++i) {
        const DepthRow& r = m.Rows[i];
        const double readings[] = {r.指示値X1, r.指示値Y1, r.指示値X2, r.指示値Y2};
        for (int k = 0; k < 4; ++k) put(cells, i, 2 + k, readings[k], readingCode);
        const double stored[] = {r.測定値X, r.測定値Y, r.初期値X, r.初期値Y};
        for (int k = 0; k < 4; ++k) put(cells, i, 6 + k, stored[k], StoredCode);
        const double changes[] = {r.変動量X, r.変動量Y, r.累計変動量X, r.累計変動量Y, r.累計変動量XY};
        for (int k = 0; k < 5; ++k) {
            if (plan.v == 1) cells.setText(i, 10 + k, QString());
            else put(cells, i, 10 + k, changes[k], StoredCode);
        }
    }
}

void FillStrainGrid(EntryCells& cells, const SurveyRecord& survey, int measurementNo)
{
    const FillPlan plan = planFill(survey, measurementNo);
    if (plan.isNew) {
        const MeasurementRecord* first = resetGrid(cells, survey, plan.v == 1 ? 1 : plan.firstRows + 1);
        for (int i = 1; first && plan.v > 1 && i <= plan.firstRows; ++i) {
            put(cells, i, 1, first->Rows[i].深度, -8);
            // Column 5 is the strain grid's reference column; its measured column is 4.
            put(cells, i, 5, first->Rows[i].測定値X, StoredCode);
        }
        return;
    }
    const MeasurementRecord& m = survey.MeasurementList[plan.v];
    const int own = m.Rows.UpperBound();
    fillRowHeads(cells, survey, plan, own);
    for (int i = 1; i <= own; ++i) {
        const DepthRow& r = m.Rows[i];
        put(cells, i, 2, r.指示値X1, StrainReadingCode);
        put(cells, i, 3, r.指示値X2, StrainReadingCode);
        put(cells, i, 4, r.測定値X, StoredCode);
        put(cells, i, 5, r.初期値X, StoredCode);
        if (plan.v == 1) {
            cells.setText(i, 6, QString());
            cells.setText(i, 7, QString());
        } else {
            put(cells, i, 6, r.変動量X, StoredCode);
            put(cells, i, 7, r.累計変動量X, StoredCode);
        }
    }
}

void BindTiltDepthGrid(int32_t mode, EntryList<DepthRow>& rows, EntryCells& cells)
{
    if (mode == 1) {
        const int32_t readingCode = GetFormatCode(false);
        // The grid is resized without being emptied first, unlike in resetGrid, because the depth
        // column is not written here and rows without a depth have to keep their texts.
        cells.setRows(rows.UpperBound() + 1);
        for (int i = 1; i <= rows.UpperBound(); ++i) {
            DepthRow& r = rows[i];
            r.№ = int16_t(i);
            // The row number is set before this test, so a skipped row is still numbered in the
            // list.
            if (!HasDepth(r.深度)) continue;
            const double readings[] = {r.指示値X1, r.指示値Y1, r.指示値X2, r.指示値Y2};
            for (int k = 0; k < 4; ++k) put(cells, i, 2 + k, readings[k], readingCode);
            const double values[] = {r.測定値X, r.測定値Y, r.初期値X, r.初期値Y, r.変動量X,
                                     r.変動量Y, r.累計変動量X, r.累計変動量Y, r.累計変動量XY};
            for (int k = 0; k < 9; ++k) put(cells, i, 6 + k, values[k], StoredCode);
        }
        return;
    }
    // Read into a list of its own and handed over at the end, so what the caller's rows held
    // before does not mix with the grid's values.
    EntryList<DepthRow> list;
    list.Resize(cells.rows() - 1);
    for (int i = 1; i < cells.rows(); ++i) {
        DepthRow& r = list[i];
        r.№ = int16_t(i);
        r.深度 = read(cells, i, 1);
        // The order here is the column order: entry k belongs to column 2 + k, so k = 4 reads the
        // measured X from column 6 and k = 12 the resultant from column 14.
        double* fields[] = {&r.指示値X1, &r.指示値Y1, &r.指示値X2, &r.指示値Y2, &r.測定値X,
                            &r.測定値Y,  &r.初期値X,  &r.初期値Y,  &r.変動量X,  &r.変動量Y,
                            &r.累計変動量X, &r.累計変動量Y, &r.累計変動量XY};
        for (int k = 0; k < 13; ++k) *fields[k] = read(cells, i, 2 + k);
    }
    rows = list;
}

void BindStrainDepthGrid(int32_t mode, EntryList<DepthRow>& rows, EntryCells& cells)
{
    if (mode == 1) {
        cells.setRows(rows.UpperBound() + 1);
        // Unlike the tilt exchange, rows without a depth are written too. Column 1 is left alone,
        // so the depths in the grid stay as they are.
        for (int i = 1; i <= rows.UpperBound(); ++i) {
            DepthRow& r = rows[i];
            r.№ = int16_t(i);
            put(cells, i, 2, r.指示値X1, StrainReadingCode);
            put(cells, i, 3, r.指示値X2, StrainReadingCode);
            const double values[] = {r.測定値X, r.初期値X, r.変動量X, r.累計変動量X};
            for (int k = 0; k < 4; ++k) put(cells, i, 4 + k, values[k], StoredCode);
        }
        return;
    }
    EntryList<DepthRow> list;
    list.Resize(cells.rows() - 1);
    for (int i = 1; i < cells.rows(); ++i) {
        DepthRow& r = list[i];
        r.№ = int16_t(i);
        // The depth leads this array, so entry k belongs to column 1 + k: k = 3 reads the measured
        // value from column 4.
        double* fields[] = {&r.深度, &r.指示値X1, &r.指示値X2, &r.測定値X, &r.初期値X, &r.変動量X, &r.累計変動量X};
        for (int k = 0; k < 7; ++k) *fields[k] = read(cells, i, 1 + k);
    }
    rows = list;
}
