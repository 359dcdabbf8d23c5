#include "ProfileAxes.h"

#include "MathSub01.h"
#include "ValueMarkers.h"
#include "ViewGraphTypes.h"

#include <algorithm>
#include <cmath>

namespace {

bool UsableLimit(double value) {
    return !IsMissing(value) && std::isfinite(value) && value > 0;
}

double Magnitude(double value) {
    return std::isfinite(value) ? std::fabs(value) : 0;
}

// The largest magnitude among the horizontal (and for both, the vertical) values.
double LargestMagnitude(const QList<QPointF>& points, bool both) {
    double largest = 0;
    for (const QPointF& p : points) {
        largest = std::max(largest, Magnitude(p.x()));
        if (both) largest = std::max(largest, Magnitude(p.y()));
    }
    return largest;
}

double DeepestPoint(const QList<QPointF>& points) {
    double deepest = 0;
    for (const QPointF& p : points)
        if (std::isfinite(p.y())) deepest = std::max(deepest, p.y());
    return deepest;
}

}  // namespace

double RoundUpForAxis(double value) {
    if (IsMissing(value) || !std::isfinite(value) || !(value > 0)) return 1;
    double start = 0;
    double step = 0;
    ComputeAxisStep(0, value, 5, start, step);
    if (!(step > 0) || !std::isfinite(step)) return value;
    const double rounded = std::ceil(value / step) * step;
    return std::isfinite(rounded) && rounded > 0 ? rounded : value;
}

ViewGraphAxes ComputeViewGraphAxes(int16_t graphType, const SurveyDetail& detail, const QList<QPointF>& points) {
    const bool direction = graphType == DirectionGraph;
    const double s = UsableLimit(detail.変動量最大値) ? detail.変動量最大値
                                                     : RoundUpForAxis(LargestMagnitude(points, direction));
    ViewGraphAxes axes;
    axes.horizontal = {graphType == ResultantGraph ? 0 : -s, s, direction};
    if (direction) {
        axes.vertical = {-s, s, true};
    } else {
        const double depth = UsableLimit(detail.削孔深度) ? detail.削孔深度 : RoundUpForAxis(DeepestPoint(points));
        axes.vertical = {0, depth, true};
    }
    return axes;
}
