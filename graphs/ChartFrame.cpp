// The chart frame.

#include "ChartFrame.h"

#include "ChartConventions.h"
#include "ClassCrDraw.h"

#include <cmath>

void DrawChartFrame(ClassCrDraw& draw, const GraphChartRecord& chart) {
    // All four values are tested together because drBoxLine draws each side as its own line: with
    // only SizeX infinite, the left side would still appear.
    const bool finite = std::isfinite(chart.OffsetX) && std::isfinite(chart.OffsetY) && std::isfinite(chart.SizeX) &&
                        std::isfinite(chart.SizeY);
    if (chart.FrameFlag && finite) draw.drBoxLine(chart.OffsetX, chart.OffsetY, chart.SizeX, chart.SizeY, SolidLine, 1, 0);
    draw.Redraw();
}
