#pragma once
// Corrections of a profile's working copy: scaling by a factor, tilting about the deepest row,
// dragging one point, and the copy-back of the readings whose change moved. Only rows that have
// a depth (the rows the chart draws) are corrected or written back.

#include "SurveyRecords.h"

#include <cstdint>

// One percent up and down.
inline constexpr double ScaleUpFactor = 1.01;
inline constexpr double ScaleDownFactor = 1 / 1.01;

// Multiplies 累計変動量X (type 0) or 累計変動量Y (type 1) of rows 1..n by factor; other types
// change nothing. A missing value stays missing; a row without a depth is left alone.
void ScaleProfile(EntryList<DepthRow>& rows, int16_t graphType, double factor);

// Adds sign * |S / 100| * (L - depth) / L to 累計変動量X (type 0) or 累計変動量Y (type 1) of
// the rows with a depth, L being the depth of the last of them: a straight line through zero at
// the deepest row that reaches S/100 at depth 0. sign is -1 or +1. Nothing changes for other
// types, when L is 0 or there is no row with a depth, when S is 0 or missing, or for a missing
// value.
void TiltProfile(EntryList<DepthRow>& rows, int16_t graphType, double largestChange, int sign);

// Sets the cumulative values of row `index` from the pointer's data values (h horizontal,
// v vertical) as a drag in the graph type does: type 0 累計変動量X := h, type 1 累計変動量Y := h,
// type 3 累計変動量Y := h and 累計変動量X := v; type 2 changes nothing. Answers whether the row
// changed its values (false for type 2, an index outside the list or a row without a depth).
bool ApplyDrag(EntryList<DepthRow>& rows, int16_t graphType, int index, double h, double v);

// Copies the readings of the corrected rows (working, back-calculated) into `chartRows`: for
// each row 1..n of chartRows, 指示値X1 and X2 when the change X rounded to 6 significant digits
// differs, 指示値Y1 and Y2 likewise for Y. An axis whose change was missing in chartRows keeps
// its readings, and a row without a depth in chartRows keeps all of them. Nothing else of
// chartRows changes. Answers the number of axes copied.
int CopyBackReadings(const EntryList<DepthRow>& working, EntryList<DepthRow>& chartRows);
