// The chart frame of graph kinds 4 to 6 and the depth axis of kinds 4 and 5.

#include "PlotGraph04.h"

#include "ChartConventions.h"
#include "ChartFrame.h"
#include "ChartLayoutRules.h"
#include "ClassCrDraw.h"
#include "DepthAxis.h"
#include "CtrlSub02.h"
#include "MathSub01.h"
#include "OpenSurveyState.h"
#include "PatternFormatter.h"
#include "SheetPlotData.h"
#include "StringSub01.h"
#include "TickRange.h"

namespace {

// The vertical title and its character gap of a graph kind.
QString AxisTitle(int32_t graphKind) {
    // Only kind 4 looks at PlannerKind: 1 gives the inclinometer title, any other value the pipe
    // strain gauge title. A kind other than 4 or 5 gets the kind 6 title.
    switch (graphKind) {
    case 4:
        return PlannerKind == 1 ? QStringLiteral("孔内傾斜計深度別変動量") : QStringLiteral("パイプ歪計深度別変動量");
    case 5:
        return QStringLiteral("孔内傾斜計深度別変動方向図");
    default:
        return QStringLiteral("孔内傾斜計変動方向図");
    }
}

}  // namespace

DepthChartFrame OpenDepthChart(ClassCrDraw& draw, int32_t graphKind, GraphSheetRecord& sheet,
                               GraphChartRecord& chart) {
    draw.Origin = 6;
    DrawChartFrame(draw, chart);
    DepthChartFrame f;
    // Fills f.measurements and f.dates and may alter sheet, which is why callers pass their own
    // copy.
    f.count = PrepareSheetPlotData(sheet, f.measurements, f.dates);

    // Kind 6 in its overlay layout has no date axis, so its plot area reaches the chart's edge.
    const bool overlayOfKind6 = graphKind == 6 && chart.Overwrite;
    // With offsets (10, 20) and size 200 x 100, left is 40, right 210 and top 100; bottom is 30
    // with the date strip and 20 without it.
    f.left = chart.OffsetX + 30;
    f.right = chart.OffsetX + chart.SizeX;
    f.bottom = chart.DateType != 0 && !overlayOfKind6 ? chart.OffsetY + 10 : chart.OffsetY;
    f.top = chart.OffsetY + chart.SizeY - 20;
    DrawAxisLine(draw, f.left, f.bottom, f.left, f.top);
    DrawAxisLine(draw, f.left, f.bottom, f.right, f.bottom);

    // Set even when no date axis is drawn, because the charts still map measurement dates through
    // it.
    SetChartPeriod(chart.DateAxis, sheet, f.left, f.right);
    chart.AxisY.Min = 0;
    // Pos0 is the top edge, so depth 0 lies there and larger depths run downwards although y grows
    // upwards.
    chart.AxisY.Pos0 = f.top;
    chart.AxisY.Pos1 = f.bottom;
    if (chart.DateType >= 1 && !overlayOfKind6)
        DrawDateAxisWithDates(draw, 3, chart.DateAxis, PlotPoint{f.left, f.bottom}, f.right - f.left, f.dates);
    DrawChartTitle(draw, chart);
    SetChartFont(draw, 3);
    DrawChartTextV(draw, f.left - 15, chart.OffsetY + chart.SizeY / 2, AxisTitle(graphKind), 2, 2,
                   graphKind == 4 ? 0.7 : 1, -1);
    return f;
}

void DrawDepthAxis(ClassCrDraw& draw, const DepthChartFrame& frame, const GraphChartRecord& chart) {
    DrawDepthAxis(draw, frame.left, frame.top, frame.right, chart.AxisY);
}

// The row is tested before it is read because callers loop to measurement 1's row count, which
// another measurement may not reach. Any series other than 1 or 2 gives the resultant.
double RowChange(const MeasurementRecord& m, int row, int series) {
    if (!m.Rows.HasEntry(row)) return MissingValue;
    const DepthRow& r = m.Rows[row];
    return series == 1 ? r.変動量X : series == 2 ? r.変動量Y : r.変動量XY;
}

double RowCumulativeChange(const MeasurementRecord& m, int row, int series) {
    if (!m.Rows.HasEntry(row)) return MissingValue;
    const DepthRow& r = m.Rows[row];
    return series == 1 ? r.累計変動量X : series == 2 ? r.累計変動量Y : r.累計変動量XY;
}
