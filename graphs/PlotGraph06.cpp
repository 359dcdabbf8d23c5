// The direction-of-change chart.

#include "PlotGraph06.h"

#include "ChartConventions.h"
#include "ClassCrDraw.h"
#include "CtrlSub02.h"
#include "MathSub01.h"
#include "PlotGraph04.h"
#include "PlotGraph04Style.h"
#include "StringSub01.h"
#include "TickRange.h"

#include <cmath>

namespace {

// Works on its own copies because OpenDepthChart changes the sheet and chart. m_frame must be
// filled before middle() or the drawing methods are used, and m_legendCount carries the next free
// legend place from one trace to the next.
class DirectionChart {
public:
    DirectionChart(ClassCrDraw& draw, const PrintJob& job, const GraphSheetRecord& sheet, const GraphChartRecord& chart)
        : m_draw(draw), m_job(job), m_sheet(sheet), m_chart(chart) {}

    void plot();

private:
    PlotPoint middle() const {
        return PlotPoint{(m_frame.left + m_frame.right) / 2, (m_frame.top + m_frame.bottom) / 2};
    }
    void DrawDirectionCircle(const PlotPoint& centre);
    void PlotDirectionTrace(int measurement);

    ClassCrDraw& m_draw;
    PrintJob m_job;
    GraphSheetRecord m_sheet;
    GraphChartRecord m_chart;
    DepthChartFrame m_frame;
    int16_t m_legendCount = 0;
};

void DirectionChart::plot() {
    m_frame = OpenDepthChart(m_draw, 6, m_sheet, m_chart);
    m_legendCount = 0;
    // The shared circle is drawn once before the loop so that the traces lie over it; in the time
    // layout each measurement gets its circle just before its trace.
    if (m_chart.Overwrite) DrawDirectionCircle(middle());
    for (int m = 1; m <= m_frame.count; ++m) {
        if (!m_sheet.SelectedMeasurements[std::size_t(m)]) continue;
        const double x = MapToAxis(m_chart.DateAxis, m_frame.measurements[m].測定日時, false);
        // The date is tested in the overlay layout too, although x does not place anything there,
        // so measurements without a position on the date axis stay out of both layouts.
        if (m > 1 && !IsMissing(x)) {
            if (!m_chart.Overwrite) DrawDirectionCircle(PlotPoint{x, middle().y});
            PlotDirectionTrace(m);
        }
        m_draw.Redraw();
    }
}

void DirectionChart::DrawDirectionCircle(const PlotPoint& c) {
    const double s = m_chart.AxisX.Len;
    if (!IsPlottable(c) || !std::isfinite(s)) return;
    m_draw.drCircle(c.x, c.y, s, SolidLine, 2, 0, -1, -1);
    SetChartFont(m_draw, DirectionLabelFont(s));
    // The label sides must agree with DirectionTracePoint, which moves left for positive Y and
    // down for positive X. The alignments keep the text outside the circle.
    DrawChartText(m_draw, c.x - s, c.y, QStringLiteral("Y+"), 1, 2, -1);
    DrawChartText(m_draw, c.x + s, c.y, QStringLiteral("Y-"), 0, 2, -1);
    DrawChartText(m_draw, c.x, c.y - s, QStringLiteral("X+"), 2, 0, -1);
    DrawChartText(m_draw, c.x, c.y + s, QStringLiteral("X-"), 2, 1, -1);
    if (m_chart.ZeroLine) {
        DrawAxisLine(m_draw, c.x - s, c.y, c.x + s, c.y);
        DrawAxisLine(m_draw, c.x, c.y - s, c.x, c.y + s);
    }
    const AxisSetting& a = m_chart.AxisX;
    // A zero or non-finite Max is shut out because each ring radius is divided by it.
    if (a.Grid >= 1 && std::isfinite(a.Max) && a.Max != 0) {
        const double minor = ApplyScaleRatio(a.Step, a.Grid);
        // Starts at one minor step, as 0 would be a circle without radius. With s = 20 and Max =
        // 10, v = 5 gives a ring of radius 10.
        for (double v : TickRange(minor, a.Max, minor)) m_draw.drCircle(c.x, c.y, v * s / a.Max, DottedLine, 1, -1, -1, -1);
    }
}

void DirectionChart::PlotDirectionTrace(int measurement) {
    const MeasurementRecord& m = m_frame.measurements[measurement];
    // Must give the same centre that plot() used for the circle, or the trace would not sit inside
    // it.
    const PlotPoint centre =
        m_chart.Overwrite ? middle() : PlotPoint{MapToAxis(m_chart.DateAxis, m.測定日時, false), middle().y};
    const SeriesDrawStyle style = m_chart.Overwrite
                                      ? RecordOrSeriesStyle(m_sheet.MeasurementLines[measurement], m_chart.Series[1])
                                      : SeriesStyleOf(m_chart.Series[1]);
    // Leaves before the legend part, so a measurement with nothing to show takes no legend place.
    if (!style.draws()) return;
    if (m_chart.Overwrite) {
        // Five entries fill a column downwards, then the next starts 30 mm to the right. Count 7
        // is column 1, row 2: x = left + 40, y = top + 6.
        const double x = m_frame.left + 10 + 30 * (m_legendCount / 5);
        const double y = m_frame.top + 12 - 3 * (m_legendCount % 5);
        DrawLegendSample(m_draw, x, y, style);
        // Set after the sample, whose mark may have changed the font.
        SetChartFont(m_draw, 2.2);
        DrawChartText(m_draw, x + 14, y, FormatByCode(FormatValue::date(m.測定日時), -17), 0, 2, 0);
        ++m_legendCount;
    }
    // Starts absent, so the first pass draws only a mark. A row with a missing change makes p
    // absent, which drops the line to it and the line from it.
    PlotPoint previous;
    for (int r = m.Rows.UpperBound(); r >= 1; --r) {
        const DepthRow& row = m.Rows[r];
        const PlotPoint p =
            DirectionTracePoint(centre, row.累計変動量X, row.累計変動量Y, m_chart.AxisX.Max, m_chart.AxisX.Len);
        DrawPointLine(m_draw, p, previous, style.lineType, style.lineWidth, style.lineColor);
        DrawSeriesMark(m_draw, p, style);
        previous = p;
    }
}

}  // namespace

// The middle branch joins the fixed sizes without a jump: 10 gives 2, 15 gives 3 and 25 gives 5.
double DirectionLabelFont(double s) { return s < 10 ? 2 : s < 25 ? s / 5 : 5; }

PlotPoint DirectionTracePoint(const PlotPoint& c, double x, double y, double max, double s) {
    if (IsMissing(x) || IsMissing(y) || max == 0) return PlotPoint{};
    // Around (100, 60) with max 10 and s 20, a change of x = 4, y = -2 lands at (104, 52), right
    // and below.
    return PlotPoint{c.x - y * s / max, c.y - x * s / max};
}

void PlotDirectionChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                        const GraphChartRecord& chart) {
    DirectionChart(draw, printJob, sheet, chart).plot();
}
