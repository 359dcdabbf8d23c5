#include "ViewGraphTypes.h"

#include <cmath>

QPointF ProfilePoint(const DepthRow& row, int16_t graphType) {
    switch (graphType) {
    case YProfileGraph: return {row.累計変動量Y, row.深度};
    case ResultantGraph: return {std::hypot(row.累計変動量X, row.累計変動量Y), row.深度};
    case DirectionGraph: return {row.累計変動量Y, row.累計変動量X};
    default: return {row.累計変動量X, row.深度};
    }
}

QList<QPointF> ProfilePoints(const EntryList<DepthRow>& rows, int16_t graphType) {
    QList<QPointF> points;
    points.reserve(rows.UpperBound());
    for (const DepthRow& row : rows.Entries()) points.append(ProfilePoint(row, graphType));
    return points;
}
