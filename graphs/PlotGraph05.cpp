// The direction-by-depth chart.

#include "PlotGraph05.h"

#include "ChartConventions.h"
#include "ClassCrDraw.h"
#include "MathSub01.h"
#include "PlainNumberText.h"
#include "PlotGraph04.h"
#include "PlotGraph04Style.h"

#include <cmath>

namespace {

// Holds copies of the sheet and chart because OpenDepthChart writes to both, but only a reference
// to the drawing object, which must outlive the chart. plot() has to fill m_frame before drawKey
// or PlotDirectionVector runs, since both read it.
class DirectionByDepthChart {
public:
    DirectionByDepthChart(ClassCrDraw& draw, const PrintJob& job, const GraphSheetRecord& sheet,
                          const GraphChartRecord& chart)
        : m_draw(draw), m_job(job), m_sheet(sheet), m_chart(chart) {}

    void plot();

private:
    void drawKey();
    void PlotDirectionVector(int measurement, int row, const PlotPoint& point);

    ClassCrDraw& m_draw;
    PrintJob m_job;
    GraphSheetRecord m_sheet;
    GraphChartRecord m_chart;
    DepthChartFrame m_frame;
};

void DirectionByDepthChart::plot() {
    m_frame = OpenDepthChart(m_draw, 5, m_sheet, m_chart);
    DrawDepthAxis(m_draw, m_frame, m_chart);
    drawKey();
    // Measurement 1 sets the row count for all measurements: rows beyond it are not drawn, and
    // rows a shorter measurement lacks are skipped by HasEntry.
    const int depthRows = m_frame.depthRows();
    for (int m = 1; m <= m_frame.count; ++m) {
        if (!m_sheet.SelectedMeasurements[std::size_t(m)]) continue;
        const MeasurementRecord& measurement = m_frame.measurements[m];
        for (int d = 1; d <= depthRows; ++d) {
            if (!m_sheet.SelectedDepths[std::size_t(d)] || !measurement.Rows.HasEntry(d)) continue;
            const PlotPoint p{MapToAxis(m_chart.DateAxis, measurement.測定日時, false),
                              MapToAxis(m_chart.AxisY, measurement.Rows[d].深度, false)};
            if (!IsPlottable(p)) continue;
            // The cross is 1 mm wide and high and marks the point even when its change is missing
            // and no line follows.
            if (m_chart.ZeroLine) {
                DrawAxisLine(m_draw, p.x - 0.5, p.y, p.x + 0.5, p.y);
                DrawAxisLine(m_draw, p.x, p.y - 0.5, p.x, p.y + 0.5);
            }
            PlotDirectionVector(m, d, p);
        }
        m_draw.Redraw();
    }
}

// The key of the convention: X grows to the right, Y downwards, with the scale at 0 and 1.
void DirectionByDepthChart::drawKey() {
    // The corner of the key sits in the 20 mm band above the plot area. Its arms are AxisX.Len
    // long, so a length over 15 makes the Y arm reach down into the plot area.
    const double ox = m_frame.left + 10, oy = m_frame.top + 15;
    const double s = m_chart.AxisX.Len;
    DrawAxisLine(m_draw, ox, oy, ox, oy - s);
    DrawChartText(m_draw, ox - 2, oy - s / 2, QStringLiteral("Y"), 1, 2, -1);
    DrawAxisLine(m_draw, ox, oy, ox + s, oy);
    DrawChartText(m_draw, ox + s / 2, oy + 2, QStringLiteral("X"), 2, 1, -1);
    // With AxisX.Max 20 and Len 10, k = 0 labels the corner and k = 1 puts "20mm" 10 mm to the
    // right and 10 mm below it, which is the scale DirectionVectorEnd uses.
    for (int k = 0; k <= 1; ++k) {
        const QString label = PlainNumberText(k * m_chart.AxisX.Max) + (k == 1 ? QStringLiteral("mm") : QString());
        DrawAxisLine(m_draw, ox, oy - k * s, ox - 1.5, oy - k * s);
        DrawChartText(m_draw, ox - 2, oy - k * s, label, 1, 2, -1);
        DrawAxisLine(m_draw, ox + k * s, oy, ox + k * s, oy + 1.5);
        DrawChartText(m_draw, ox + k * s, oy + 2, label, 2, 1, -1);
    }
}

// A missing change or a zero AxisX.Max gives an absent end point, which DrawPointLine turns into
// no line, so no test is needed here. All lines share the style of series 1.
void DirectionByDepthChart::PlotDirectionVector(int measurement, int row, const PlotPoint& point) {
    const MeasurementRecord& m = m_frame.measurements[measurement];
    const PlotPoint end =
        DirectionVectorEnd(point, RowChange(m, row, 1), RowChange(m, row, 2), m_chart.AxisX.Max, m_chart.AxisX.Len);
    const SeriesDrawStyle style = SeriesStyleOf(m_chart.Series[1]);
    DrawPointLine(m_draw, point, end, style.lineType, style.lineWidth, style.lineColor);
}

}  // namespace

PlotPoint DirectionVectorEnd(const PlotPoint& p, double vx, double vy, double max, double len) {
    // Also keeps the division below from running with a zero max.
    if (IsMissing(vx) || IsMissing(vy) || max == 0) return PlotPoint{};
    // From (50, 80) a change of (3, -4) with max 10 and len 5 ends at (51.5, 82): y grows upwards,
    // so subtracting vy sends positive values down.
    return PlotPoint{p.x + vx * len / max, p.y - vy * len / max};
}

void PlotDirectionByDepthChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                               const GraphChartRecord& chart) {
    DirectionByDepthChart(draw, printJob, sheet, chart).plot();
}
