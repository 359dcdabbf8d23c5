// The drawing conventions shared by the charts.

#include "ChartConventions.h"

#include "ClassCrDraw.h"
#include "Rounding.h"

#include <cmath>

namespace {

// One absent, infinite or NaN coordinate is enough to drop the whole text.
bool placeable(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && !IsMissing(x) && !IsMissing(y);
}

}  // namespace

void SetChartFont(ClassCrDraw& draw, double size) {
    // Returning before SetFont leaves the previous font in force, so the texts that follow are
    // still drawn, in the old size.
    if (!std::isfinite(size)) return;
    draw.SetFont(size, 0, 0, QStringLiteral("ＭＳ 明朝"), false, false, 0, 0);
}

void DrawChartText(ClassCrDraw& draw, double x, double y, const QString& text, int32_t alignX, int32_t alignY,
                   int32_t color) {
    if (!placeable(x, y)) return;
    draw.drText(x, y, text, alignX, alignY, color, -1, -1, true, false);
}

void DrawChartTextV(ClassCrDraw& draw, double x, double y, const QString& text, int32_t alignX, int32_t alignY,
                    double gap, int32_t color) {
    if (!placeable(x, y)) return;
    draw.drTextV(x, y, text, alignX, alignY, gap, color);
}

void DrawAxisLine(ClassCrDraw& draw, double x1, double y1, double x2, double y2, int32_t lineType) {
    DrawPointLine(draw, PlotPoint{x1, y1}, PlotPoint{x2, y2}, lineType, 1, 0);
}

namespace {

// Zero and LargestStyleSize itself both pass.
bool drawableSize(double size) { return size >= 0 && size <= LargestStyleSize; }  // false for NaN

}  // namespace

int32_t SeriesLineWidth(double width) { return drawableSize(width) ? int32_t(Runtime::RoundHalfEven(width)) : 1; }

// Unlike a line width, a mark size keeps its fraction: 2.5 stays 2.5.
double ChartMarkSize(double size) { return drawableSize(size) ? size : 1; }
