// The cumulative change profile chart.

#include "PlotGraph03.h"

#include "ChartConventions.h"
#include "ChartFrame.h"
#include "ChartLayoutRules.h"
#include "ClassCrDraw.h"
#include "DepthAxis.h"
#include "CtrlSub02.h"
#include "MathSub01.h"
#include "OpenSurveyState.h"
#include "PatternFormatter.h"
#include "PlainNumberText.h"
#include "Rounding.h"
#include "SheetPlotData.h"
#include "StringSub01.h"
#include "TickRange.h"

#include <algorithm>
#include <cmath>

namespace {

// Callers pass 1 to 3, so the default branch is the resultant.
double cumulativeChange(const DepthRow& row, int series) {
    switch (series) {
    case 1:
        return row.累計変動量X;
    case 2:
        return row.累計変動量Y;
    default:
        return row.累計変動量XY;
    }
}

// One chart being drawn: the copies of its records and what the set-up works out.
class CumulativeProfileChart {
public:
    // The records are copied because plot() and the profile drawing write axis positions into the
    // chart. The drawing surface is held by reference and must outlive this object.
    CumulativeProfileChart(ClassCrDraw& draw, const PrintJob& job, const GraphSheetRecord& sheet,
                           const GraphChartRecord& chart)
        : m_draw(draw), m_job(job), m_sheet(sheet), m_chart(chart) {}

    void plot();

private:
    // The maximum is a divisor when ticks are placed, so one within MissingValue of 0 counts as no
    // scale. Both the profiles and the scales ask this first.
    bool hasScale() const {
        const double max = m_chart.AxisX.Max;
        return std::isfinite(max) && std::fabs(max) > MissingValue && std::isfinite(m_chart.AxisX.Len);
    }
    bool selected(int m) const { return m_sheet.SelectedMeasurements[std::size_t(m)]; }
    void drawDepthAxis();
    void drawLegend();
    // The profile lines of measurement index (from 1) around the x of base.
    void DrawCumulativeProfile(int index, const PlotPoint& base);
    // A change scale: the common one when common is set (index is then ignored), else the scale
    // of measurement index at its date.
    void DrawProfileScale(int index, bool common);
    void scaleExtent(int& l, int& o) const;

    ClassCrDraw& m_draw;
    PrintJob m_job;
    GraphSheetRecord m_sheet;
    GraphChartRecord m_chart;
    EntryList<MeasurementRecord> m_measurements;
    PlotDateList m_dates;
    int m_count = 0;
    double m_left = 0, m_right = 0, m_bottom = 0, m_top = 0;
};

// Each step uses what earlier ones set: the measurements and dates, then the plot area, then the
// axis ends, and only then the scales and profiles that are mapped onto them.
void CumulativeProfileChart::plot() {
    GraphChartRecord& c = m_chart;
    m_draw.Origin = 6;
    DrawChartFrame(m_draw, c);
    // Fills the measurements and dates that the loops below index from 1 to m_count.
    m_count = PrepareSheetPlotData(m_sheet, m_measurements, m_dates);

    // Leaves 30 mm on the left for the depth axis and title and 20 mm above for the title, scale
    // and legend. The 10 mm below is kept only when a date axis will be drawn.
    m_left = c.OffsetX + 30;
    m_right = c.OffsetX + c.SizeX;
    m_bottom = c.Overwrite || c.DateType == 0 ? c.OffsetY : c.OffsetY + 10;
    m_top = c.OffsetY + c.SizeY - 20;
    DrawAxisLine(m_draw, m_left, m_bottom, m_left, m_top);
    DrawAxisLine(m_draw, m_left, m_bottom, m_right, m_bottom);

    SetChartPeriod(c.DateAxis, m_sheet, m_left, m_right);
    c.AxisY.Min = 0;
    // Depth 0 sits at the top edge and the greatest depth at the bottom.
    c.AxisY.Pos0 = m_top;
    c.AxisY.Pos1 = m_bottom;
    if (c.DateType >= 1 && !c.Overwrite)
        DrawDateAxisWithDates(m_draw, 3, c.DateAxis, PlotPoint{m_left, m_bottom}, m_right - m_left, m_dates);
    DrawChartTitle(m_draw, c);

    SetChartFont(m_draw, 3);
    DrawChartTextV(m_draw, m_left - 15, c.OffsetY + c.SizeY / 2,
                   PlannerKind == 1 ? QStringLiteral("孔内傾斜計累計変動量") : QStringLiteral("パイプ歪計累計変動量"), 2, 2, 1,
                   -1);
    drawDepthAxis();
    // The overlay has a single change axis, so it gets the common scale whatever ScaleType says.
    if (c.ScaleType == 0 || c.Overwrite) DrawProfileScale(0, true);
    drawLegend();

    if (!c.Overwrite) {
        for (int m = 1; m <= m_count; ++m) {
            if (!selected(m)) continue;
            const double x = MapToAxis(c.DateAxis, m_measurements[m].測定日時, false);
            // A measurement whose date has no place on the axis is left out entirely: no scale,
            // zero line or profile.
            if (IsMissing(x)) continue;
            // Measurement 1 gets no scale of its own.
            if (c.ScaleType >= 1 && m >= 2) DrawProfileScale(m, false);
            if (c.ZeroLine) DrawAxisLine(m_draw, x, m_bottom, x, m_top, DashedLine);
            DrawCumulativeProfile(m, PlotPoint{x, m_bottom});
        }
    } else {
        // All overlaid profiles share this x, and their dates play no part in where they are
        // drawn.
        const double x = (c.DateAxis.Pos0 + c.DateAxis.Pos1) / 2;
        if (c.ZeroLine) DrawAxisLine(m_draw, x, m_bottom, x, m_top, DashedLine);
        for (int m = 1; m <= m_count; ++m)
            if (selected(m)) DrawCumulativeProfile(m, PlotPoint{x, m_bottom});
    }
}

void CumulativeProfileChart::drawDepthAxis() {
    DrawDepthAxis(m_draw, m_left, m_top, m_right, m_chart.AxisY);
}

void CumulativeProfileChart::drawLegend() {
    if (m_job.InstrumentKind != 1) return;
    static const QString labels = QStringLiteral("Ｘ   Ｙ   XY合成");
    const double x = m_left + 12;
    double y = m_top + 10;
    // Half of the 3 mm line spacing is added per entry, which keeps the block centred 11.5 mm
    // above m_top: three entries lie at 14.5, 11.5 and 8.5 mm, two at 13 and 10.
    for (int k = 1; k <= 3; ++k)
        if (m_chart.Series[std::size_t(k)].Flag) y += 1.5;
    for (int k = 1; k <= 3; ++k) {
        const SeriesStyle& s = m_chart.Series[std::size_t(k)];
        if (!s.Flag) continue;
        DrawPointLine(m_draw, PlotPoint{x, y}, PlotPoint{x + 15, y}, s.LineType, SeriesLineWidth(s.LineWidth), s.LineColor);
        // The label string is made of cells of four characters, so series 3 starts at character 8;
        // trimming removes the padding.
        DrawChartText(m_draw, x + 21, y, labels.mid((k - 1) * 4, 4).trimmed(), 2, 2, 0);
        y -= 3;
    }
}

// Centres the shared change axis on base.x, then draws one line per switched-on series. It
// rewrites Min, Pos0 and Pos1 of AxisX on each call but leaves Max and Len alone, so calls for
// different measurements do not affect one another.
void CumulativeProfileChart::DrawCumulativeProfile(int index, const PlotPoint& base) {
    if (!hasScale()) return;
    GraphChartRecord& c = m_chart;
    AxisSetting& change = c.AxisX;
    change.Min = -change.Max;
    // With Max 10, Len 20 and base.x 100 the axis runs from 80 to 120, and a change of 5 lies at
    // 110.
    change.Pos0 = base.x - change.Len;
    change.Pos1 = base.x + change.Len;
    const MeasurementRecord& m = m_measurements[index];
    // The rows of measurement 1; a row this measurement lacks leaves a gap.
    const int rows = m_measurements[1].Rows.UpperBound();
    for (int k = 1; k <= 3; ++k) {
        const SeriesStyle& s = c.Series[std::size_t(k)];
        if (!s.Flag) continue;
        PlotPoint previous;
        // Walks from the last row to row 1, so that previous ends as the point of row 1, where the
        // overlay's date label goes.
        for (int r = rows; r >= 1; --r) {
            PlotPoint p;
            if (m.Rows.HasEntry(r)) {
                const DepthRow& row = m.Rows[r];
                p = PlotPoint{MapToAxis(change, cumulativeChange(row, k), true), MapToAxis(c.AxisY, row.深度, false)};
            }
            DrawPointLine(m_draw, previous, p, s.LineType, SeriesLineWidth(s.LineWidth), s.LineColor);
            previous = p;
        }
        // Without a placeable point in row 1 the date label is omitted.
        if (IsPlottable(previous) && c.Overwrite && c.DateType != 0)
            DrawChartText(m_draw, previous.x, previous.y + 0.5,
                          FormatFixedWidth(FormatValue::date(m.測定日時), QStringLiteral("m/d")), 2, 1, 0);
    }
    m_draw.Redraw();
}

// The reach of every scale of the chart: l = -1 when a drawn change lies below 0, o = 1 when one
// lies above it.
void CumulativeProfileChart::scaleExtent(int& l, int& o) const {
    // Both start at 0, so changes from 2 to 7 give low 0 and high 7, and the scale reaches only to
    // the right.
    double low = 0, high = 0;
    for (int m = 1; m <= m_count; ++m) {
        // Measurements that are not selected or have no place in the period do not widen the
        // scale.
        if (!selected(m) || IsMissing(MapToAxis(m_chart.DateAxis, m_measurements[m].測定日時, false))) continue;
        for (const DepthRow& row : m_measurements[m].Rows.Entries())
            for (int k = 1; k <= 3; ++k) {
                if (!m_chart.Series[std::size_t(k)].Flag) continue;
                const double v = cumulativeChange(row, k);
                if (IsMissing(v) || !std::isfinite(v)) continue;
                low = std::min(low, v);
                high = std::max(high, v);
            }
    }
    l = low < 0 ? -1 : 0;
    o = high > 0 ? 1 : 0;
}

void CumulativeProfileChart::DrawProfileScale(int index, bool common) {
    if (!hasScale()) return;
    const GraphChartRecord& c = m_chart;
    const double max = c.AxisX.Max;
    const double len = c.AxisX.Len;
    double x;
    // Half a scale plus 10 mm from the left edge: with a length of 20 the centre is at m_left + 30
    // and the left arm starts at m_left + 10. The overlay uses the middle, where its profiles
    // stand.
    if (common)
        x = c.Overwrite ? (m_left + m_right) / 2 : m_left + 10 + len;
    else
        x = MapToAxis(c.DateAxis, m_measurements[index].測定日時, false);
    if (IsMissing(x)) return;
    const double y = m_top + 2;
    int l = 0, o = 0;
    scaleExtent(l, o);
    // With no change on either side of 0 the scale would have no length, so nothing is drawn.
    if (l == 0 && o == 0) return;
    DrawAxisLine(m_draw, x + l * len, y, x + o * len, y);
    SetChartFont(m_draw, c.ScaleType >= 1 ? 1.9 : 2);

    // Whole-number ticks, rounded without a limit on their size; a step that rounds to 0 runs
    // the unrounded step from the scale's ends instead, so that the walk always moves on.
    const double step = Runtime::RoundHalfEven(c.AxisX.Step);
    const TickRange ticks = step >= 1
                                ? TickRange(Runtime::RoundHalfEven(l * max), Runtime::RoundHalfEven(o * max), step)
                                : TickRange(l * max, o * max, c.AxisX.Step);
    for (double t : ticks) {
        // Divides by the unrounded maximum, as the profiles do, so a tick lines up with the same
        // change on the curve.
        const double xt = x + t / max * len;
        DrawAxisLine(m_draw, xt, y, xt, y + 1.5);
        DrawChartText(m_draw, xt, y + 2, PlainNumberText(t), 2, 1, -1);
    }
    if (c.AxisX.Grid >= 1 && c.ScaleType >= 1) {
        // The grid lines run from the scale down to the greatest depth. They use the unrounded
        // step, divided by the grid setting's ratio.
        const double bottom = MapToAxis(c.AxisY, c.AxisY.Max, false);
        for (double v : TickRange(l * max, o * max, ApplyScaleRatio(c.AxisX.Step, c.AxisX.Grid))) {
            const double xv = x + v / max * len;
            DrawAxisLine(m_draw, xv, y, xv, bottom, DottedLine);
        }
    }
}

}  // namespace

void PlotCumulativeProfileChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                                const GraphChartRecord& chart) {
    // The temporary object holds the copies for just this call, so the caller's records stay as
    // they were.
    CumulativeProfileChart(draw, printJob, sheet, chart).plot();
}
