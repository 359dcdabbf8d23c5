#include "ProfileAxes.h"

#include "MathSub01.h"
#include "ValueMarkers.h"
#include "ViewGraphTypes.h"

#include <algorithm>
#include <cmath>

namespace {

// A limit of the survey's own that an axis can end at: finite, and not too fine to give it width.
bool UsableLimit(double value) {
    return std::isfinite(value) && value >= ChartFinest;
}

// The largest and the smallest of the values where the chart places them (NaN left out, the
// finest counted as 0); both 0 for no value.
struct Extent {
    double smallest = 0;
    double largest = 0;
    void take(double value) {
        if (std::isnan(value) || std::fabs(value) < ChartFinest) return;
        const double placed = PlacedOnChart(value);
        smallest = std::min(smallest, placed);
        largest = std::max(largest, placed);
    }
    double magnitude() const { return std::max(-smallest, largest); }
};

}  // namespace

double PlacedOnChart(double value) {
    if (std::isnan(value)) return 0;
    return std::clamp(value, -ChartReach, ChartReach);
}

double RoundUpForAxis(double value) {
    if (IsMissing(value) || !std::isfinite(value) || !(value >= ChartFinest)) return 1;
    double start = 0;
    double step = 0;
    ComputeAxisStep(0, value, 5, start, step);
    if (!(step > 0) || !std::isfinite(step)) return value;
    const double rounded = std::ceil(value / step) * step;
    if (!std::isfinite(rounded) || !(rounded >= value)) return value;
    return std::min(rounded, std::max(value, ChartReach));  // never beyond the chart's reach
}

double CoveringLimit(double ownLimit, double largest) {
    const double placed = PlacedOnChart(largest);
    if (UsableLimit(ownLimit) && !(placed > PlacedOnChart(ownLimit))) return PlacedOnChart(ownLimit);
    return RoundUpForAxis(placed);
}

ViewGraphAxes ComputeViewGraphAxes(int16_t graphType, const SurveyDetail& detail, const QList<QPointF>& points) {
    const bool direction = graphType == DirectionGraph;
    Extent across;
    Extent down;
    for (const QPointF& p : points) {
        across.take(p.x());
        down.take(p.y());
    }
    const double s = CoveringLimit(detail.変動量最大値,
                                   direction ? std::max(across.magnitude(), down.magnitude()) : across.magnitude());
    ViewGraphAxes axes;
    axes.horizontal = {graphType == ResultantGraph ? 0 : -s, s, direction};  // a resultant is never negative
    if (direction) {
        axes.vertical = {-s, s, true};
    } else {
        const double above = down.smallest < 0 ? -RoundUpForAxis(-down.smallest) : 0;
        axes.vertical = {above, CoveringLimit(detail.削孔深度, down.largest), true};
    }
    return axes;
}
