// The water-level chart.

#include "PlotGraph01.h"

#include "ChartConventions.h"
#include "ChartFrame.h"
#include "ChartLayoutRules.h"
#include "ClassCrDraw.h"
#include "DateAxis.h"
#include "MathSub01.h"
#include "OpenSurveyState.h"
#include "TimeChartArea.h"

#include <vector>

// The order matters: the plot area is worked out first, the two axes are then tied to it, and only
// after that can ticks and points be mapped.
void PlotWaterLevelChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                         const GraphChartRecord& chart) {
    draw.Origin = 6;
    const PrintJob job = printJob;
    const GraphSheetRecord sheetCopy = sheet;
    // The working copy is needed because the axis positions are written into it below.
    GraphChartRecord c = chart;
    DrawChartFrame(draw, c);

    std::vector<PlotPoint> points;
    // For another instrument kind the list stays empty, and the chart still shows its frame, axes
    // and titles.
    if (job.InstrumentKind == 1 || job.InstrumentKind == 2)
        for (const MeasurementRecord& m : CurrentSurvey.MeasurementList.Entries())
            points.push_back(PlotPoint{m.測定日時, m.孔内水位});

    const PlotArea area = TimeChartArea(c);
    DrawPlotAreaAxes(draw, area);
    SetChartPeriod(c.DateAxis, sheetCopy, area.left, area.right);
    AxisSetting& level = c.AxisY;  // grows downwards
    // Pos0 at the top puts the smallest level there, so a larger depth to water lies lower on the
    // sheet.
    level.Pos0 = area.top;
    level.Pos1 = area.bottom;

    DrawChartTitle(draw, c);
    if (c.DateType >= 1) DrawDateAxis(draw, 1, c.DateAxis, PlotPoint{area.left, area.bottom}, area.right - area.left);

    const double middle = c.OffsetY + c.SizeY / 2;
    SetChartFont(draw, 4);
    DrawChartTextV(draw, c.OffsetX + 8, middle, QStringLiteral("孔内水位"), 2, 2, 2, -1);
    SetChartFont(draw, 3);
    DrawChartText(draw, c.OffsetX + 8, middle - 21, QStringLiteral("GL-m"), 2, 2, -1);
    DrawValueAxisTicks(draw, level, area, QStringLiteral("###0.0"));

    // A mark size from 0 up to MissingValue (an emptied box) draws no mark.
    const SeriesStyle& series = c.Series[1];
    const double markSize = ChartMarkSize(series.MarkSize);
    const bool marks = markSize > MissingValue;
    if (marks) SetChartFont(draw, markSize);
    // The default point stands for "no predecessor", so the first measurement starts the curve
    // without a line leading to it.
    PlotPoint previous;
    for (const PlotPoint& point : points) {
        const PlotPoint p{MapToAxis(c.DateAxis, point.x, false), MapToAxis(level, point.y, false)};
        if (marks) DrawChartText(draw, p.x, p.y, series.Mark, 2, 2, series.MarkColor);
        DrawPointLine(draw, previous, p, series.LineType, SeriesLineWidth(series.LineWidth), series.LineColor);
        // Updated even when p could not be placed, so the curve breaks there and does not bridge
        // the gap.
        previous = p;
    }
}
