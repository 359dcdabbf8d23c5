// The plot area and value axis of the charts over time.

#include "TimeChartArea.h"

#include "ChartConventions.h"
#include "CtrlSub02.h"
#include "MathSub01.h"
#include "PatternFormatter.h"
#include "TickRange.h"

// Works in sheet millimetres with y upward. A chart at offset (20, 50) sized 150 x 80, with a
// title and a date axis, gets left 50, right 170, bottom 60 and top 120.
PlotArea TimeChartArea(const GraphChartRecord& chart) {
    PlotArea a;
    a.left = chart.OffsetX + 30;
    a.right = chart.OffsetX + chart.SizeX;
    a.bottom = chart.DateType == 0 ? chart.OffsetY : chart.OffsetY + 10;
    a.top = chart.TitleFlag ? chart.OffsetY + chart.SizeY - 10 : chart.OffsetY + chart.SizeY;
    return a;
}

void DrawPlotAreaAxes(ClassCrDraw& draw, const PlotArea& area) {
    DrawAxisLine(draw, area.left, area.bottom, area.left, area.top);
    DrawAxisLine(draw, area.left, area.bottom, area.right, area.bottom);
}

void DrawValueAxisTicks(ClassCrDraw& draw, const AxisSetting& axis, const PlotArea& area, const QString& pattern) {
    SetChartFont(draw, 2);
    // A step that is zero or missing yields an empty walk, so such an axis gets no ticks instead
    // of an endless loop.
    for (double v : TickRange(axis.Min, axis.Max, axis.Step)) {
        const double y = MapToAxis(axis, v, false);
        DrawAxisLine(draw, area.left, y, area.left - 1.5, y);
        // The label is anchored half a millimetre beyond the outer end of its tick.
        DrawChartText(draw, area.left - 2, y, Runtime::FormatWithPattern(v, pattern), 1, 2, -1);
    }
    // The minor walk starts again from the minimum with its own step, so its lines also pass
    // through the minimum itself.
    if (axis.Grid >= 1)
        for (double v : TickRange(axis.Min, axis.Max, ApplyScaleRatio(axis.Step, axis.Grid))) {
            const double y = MapToAxis(axis, v, false);
            DrawAxisLine(draw, area.left, y, area.right, y, DottedLine);
        }
}
