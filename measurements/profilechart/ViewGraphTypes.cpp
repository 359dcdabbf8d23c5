/*
 * Turns depth rows into chart points: rows without a depth are filtered out, the graph type
 * selects the two values, and each value is then placed on the chart.
 */
#include "ViewGraphTypes.h"

#include "ProfileAxes.h"
#include "ValueHelpers.h"

#include <cmath>

QList<int> DrawnRows(const EntryList<DepthRow>& rows) {
    QList<int> drawn;
    // Entries are numbered from 1 and the upper bound is included.
    for (int i = 1; i <= rows.UpperBound(); ++i)
        if (HasDepth(rows[i].深度)) drawn.append(i);
    return drawn;
}

namespace {

QPointF UnplacedPoint(const DepthRow& row, int16_t graphType) {
    switch (graphType) {
    case YProfileGraph: return {row.累計変動量Y, row.深度};
    case ResultantGraph: return {std::hypot(row.累計変動量X, row.累計変動量Y), row.深度};
    case DirectionGraph: return {row.累計変動量Y, row.累計変動量X};
    default: return {row.累計変動量X, row.深度};
    }
}

}  // namespace

QPointF ProfilePoint(const DepthRow& row, int16_t graphType) {
    const QPointF p = UnplacedPoint(row, graphType);
    // Placing comes last, so the resultant is computed from the row's raw values, not from placed
    // ones.
    return {PlacedOnChart(p.x()), PlacedOnChart(p.y())};
}

QList<QPointF> ProfilePoints(const EntryList<DepthRow>& rows, int16_t graphType) {
    const QList<int> drawn = DrawnRows(rows);
    QList<QPointF> points;
    points.reserve(drawn.size());
    for (int i : drawn) points.append(ProfilePoint(rows[i], graphType));
    return points;
}
