/*
 * Changes the cumulative values of a working copy of depth rows and carries the resulting readings
 * back to the chart's rows. Scaling and tilting send each row through one selector that gives a
 * pointer to the field to change, or null to skip the row; a drag writes its single row directly.
 * None of the three updates the readings, so the caller has to back-calculate the working copy
 * before the copy-back, which pairs the two lists by row number.
 */
#include "ProfileCorrections.h"

#include "MathSub01.h"
#include "ValueHelpers.h"
#include "ValueMarkers.h"
#include "ViewGraphTypes.h"

#include <cmath>

namespace {

// The cumulative value a profile type corrects; nullptr for the types without corrections and
// for a row without a depth.
double* CorrectedValue(DepthRow& row, int16_t graphType) {
    if (!HasDepth(row.深度)) return nullptr;
    if (graphType == XProfileGraph) return &row.累計変動量X;
    if (graphType == YProfileGraph) return &row.累計変動量Y;
    return nullptr;
}

bool ChangeMoved(double working, double before) {
    // Rounding keeps arithmetic noise from counting as a correction: 1.2345671 and 1.2345674 both
    // become 1.23457, so that row keeps its readings.
    return RoundSignificant(working, 6) != RoundSignificant(before, 6);
}

}  // namespace

void ScaleProfile(EntryList<DepthRow>& rows, int16_t graphType, double factor) {
    for (DepthRow& row : rows.Entries()) {
        double* value = CorrectedValue(row, graphType);
        if (value && !IsMissing(*value)) *value *= factor;
    }
}

void TiltProfile(EntryList<DepthRow>& rows, int16_t graphType, double largestChange, int sign) {
    const QList<int> drawn = DrawnRows(rows);
    if (drawn.isEmpty()) return;
    // The last drawn row is taken as the deepest, so the depths are expected in ascending order.
    const double deepest = rows[drawn.last()].深度;
    if (deepest == 0) return;
    if (IsMissing(largestChange) || largestChange == 0 || !std::isfinite(largestChange)) return;
    // With 50 as largest change and 20 m as deepest row, step is 0.5; a row at 5 m then moves by
    // 0.5 * 15 / 20 = 0.375.
    const double step = std::fabs(largestChange / 100);
    for (DepthRow& row : rows.Entries()) {
        double* value = CorrectedValue(row, graphType);
        if (value && !IsMissing(*value)) *value = sign * step * (deepest - row.深度) / deepest + *value;
    }
}

bool ApplyDrag(EntryList<DepthRow>& rows, int16_t graphType, int index, double h, double v) {
    if (!rows.HasEntry(index) || !HasDepth(rows[index].深度)) return false;
    DepthRow& row = rows[index];
    switch (graphType) {
    case XProfileGraph: row.累計変動量X = h; return true;
    case YProfileGraph: row.累計変動量Y = h; return true;
    case DirectionGraph:
        row.累計変動量Y = h;
        row.累計変動量X = v;
        return true;
    default: return false;
    }
}

int CopyBackReadings(const EntryList<DepthRow>& working, EntryList<DepthRow>& chartRows) {
    int copied = 0;
    // The shorter list sets the limit, so neither is read past its end.
    const int count = std::min(working.UpperBound(), chartRows.UpperBound());
    for (int i = 1; i <= count; ++i) {
        const DepthRow& from = working[i];
        DepthRow& to = chartRows[i];
        if (!HasDepth(to.深度)) continue;
        if (!IsMissing(to.変動量X) && ChangeMoved(from.変動量X, to.変動量X)) {
            to.指示値X1 = from.指示値X1;
            to.指示値X2 = from.指示値X2;
            ++copied;
        }
        if (!IsMissing(to.変動量Y) && ChangeMoved(from.変動量Y, to.変動量Y)) {
            to.指示値Y1 = from.指示値Y1;
            to.指示値Y2 = from.指示値Y2;
            ++copied;
        }
    }
    return copied;
}
