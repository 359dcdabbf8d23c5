// The chart line primitive.

#include "PlotPoint.h"

#include "ClassCrDraw.h"

#include <cmath>

namespace {

// Turns NaN and infinities into the one marker the drawing class is given for an absent
// coordinate.
double finiteOrMissing(double v) { return std::isfinite(v) ? v : MissingValue; }

}  // namespace

bool IsPlottable(const PlotPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && !IsMissing(p.x) && !IsMissing(p.y);
}

// Each coordinate is converted on its own and drLine is called regardless; skipping the line is
// left to it.
void DrawPointLine(ClassCrDraw& draw, const PlotPoint& p1, const PlotPoint& p2, int32_t lineType,
                   int32_t lineWidth, int32_t lineColor) {
    draw.drLine(finiteOrMissing(p1.x), finiteOrMissing(p1.y), finiteOrMissing(p2.x), finiteOrMissing(p2.y),
                lineType, lineWidth, lineColor);
}
