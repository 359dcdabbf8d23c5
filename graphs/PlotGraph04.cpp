// The change-by-depth chart: the depth layout (a band per selected depth) and the overlay
// layout (every selected depth on one change axis with its legend entry).

#include "PlotGraph04.h"

#include "ChartConventions.h"
#include "ClassCrDraw.h"
#include "CtrlSub02.h"
#include "MathSub01.h"
#include "PlainNumberText.h"
#include "PlotGraph04Style.h"
#include "Rounding.h"
#include "StringSub01.h"
#include "TickRange.h"

#include <algorithm>
#include <cmath>

namespace {

// One chart being drawn: the copies of its records and what the set-up works out.
class DepthHistoryChart {
public:
    // Takes copies because drawing a row rewrites the change axis in m_chart; only the drawing
    // surface is shared, and it must outlive the object.
    DepthHistoryChart(ClassCrDraw& draw, const PrintJob& job, const GraphSheetRecord& sheet,
                      const GraphChartRecord& chart)
        : m_draw(draw), m_job(job), m_sheet(sheet), m_chart(chart) {}

    void plot();

private:
    // Changes can be placed only on a change axis of a finite, non-zero maximum and finite length.
    bool placesChanges() const {
        const AxisSetting& a = m_chart.AxisX;
        return std::isfinite(a.Max) && a.Max != 0 && std::isfinite(a.Len);
    }
    QString unit() const { return m_job.InstrumentKind == 1 ? QStringLiteral("mm") : QStringLiteral("μ"); }
    void drawScaleBar();
    void drawFixedLegend();
    double drawOverlayAxis();
    void PlotDepthHistoryRow(int row, double baseY);
    void drawLegendEntry(int row, int series, const SeriesDrawStyle& style);

    ClassCrDraw& m_draw;
    PrintJob m_job;
    GraphSheetRecord m_sheet;
    GraphChartRecord m_chart;
    DepthChartFrame m_frame;
    int16_t m_legendCount = 0;
};

void DepthHistoryChart::plot() {
    // Must come first: it supplies the plot area, the measurements and the count that every later
    // step reads.
    m_frame = OpenDepthChart(m_draw, 4, m_sheet, m_chart);
    m_legendCount = 0;
    // A reference to the working copy, so it also sees the AxisX values that PlotDepthHistoryRow
    // rewrites. The depth mapping below reads AxisY, which those calls leave alone.
    const GraphChartRecord& c = m_chart;
    double zeroY = 0;
    if (!c.Overwrite) {
        DrawDepthAxis(m_draw, m_frame, c);
        drawScaleBar();
        drawFixedLegend();
    } else {
        zeroY = drawOverlayAxis();
    }
    const int depthRows = m_frame.depthRows();
    for (int d = 1; d <= depthRows; ++d) {
        if (!m_sheet.SelectedDepths[std::size_t(d)]) continue;
        if (c.Overwrite) {
            // In the overlay every depth shares the zero line of the one change axis, so its own
            // depth is not mapped.
            PlotDepthHistoryRow(d, zeroY);
            continue;
        }
        // The depths are read from measurement 1, which therefore fixes the height of each band
        // for all measurements.
        const double y = MapToAxis(c.AxisY, m_frame.measurements[1].Rows[d].深度, false);
        if (IsMissing(y)) continue;
        if (c.ZeroLine) DrawAxisLine(m_draw, m_frame.left, y, m_frame.right, y, DashedLine);
        PlotDepthHistoryRow(d, y);
    }
}

// The bar is two axis lengths tall, from the negative to the positive maximum: with a maximum of 5
// in mm its labels read -5mm, 0mm and 5mm from bottom to top.
void DepthHistoryChart::drawScaleBar() {
    const double x = m_frame.left + 5;
    const double top = m_frame.top + 2;
    const double len = m_chart.AxisX.Len;
    DrawAxisLine(m_draw, x, top, x, top + 2 * len);
    for (int k = 0; k <= 2; ++k) {
        const double y = top + k * len;
        DrawAxisLine(m_draw, x, y, x + 1.5, y);
        DrawChartText(m_draw, x + 2, y, PlainNumberText((k - 1) * m_chart.AxisX.Max) + unit(), 0, 2, -1);
    }
}

void DepthHistoryChart::drawFixedLegend() {
    if (m_job.InstrumentKind != 1) return;
    static const QString labels = QStringLiteral("Ｘ   Ｙ   XY合成");
    SetChartFont(m_draw, 2);
    double y = m_frame.top + 6;
    // Raising y by half a line per entry keeps the block centred 7.5 mm above the frame's top,
    // whether one, two or three series are on.
    for (int k = 1; k <= 3; ++k)
        if (m_chart.Series[std::size_t(k)].Flag) y += 1.5;
    for (int k = 1; k <= 3; ++k) {
        const SeriesStyle& s = m_chart.Series[std::size_t(k)];
        if (!s.Flag) continue;
        DrawPointLine(m_draw, PlotPoint{m_frame.left + 20, y}, PlotPoint{m_frame.left + 35, y}, s.LineType,
                      SeriesLineWidth(s.LineWidth), s.LineColor);
        DrawChartText(m_draw, m_frame.left + 41, y, labels.mid((k - 1) * 4, 4).trimmed(), 2, 2, 0);
        y -= 3;
    }
}

// The overlay's change axis on the left: unit, ticks and labels, grid and zero line. Answers the
// height of the zero change.
double DepthHistoryChart::drawOverlayAxis() {
    const GraphChartRecord& c = m_chart;
    const double max = c.AxisX.Max;
    const double len = c.AxisX.Len;
    const int16_t sign = GetDepthHistorySign(m_frame, m_sheet, c);
    const double middle = (m_frame.top + m_frame.bottom) / 2;
    // Changes of one sign need only one axis length, centred on the plot area; otherwise there is
    // one length on each side of zero. With a middle of 100 and a length of 40, sign 1 puts zero
    // at 80, sign -1 at 120 and sign 0 at 100, with the top at 140.
    const double zeroY = sign == 1 ? middle - len / 2 : sign == -1 ? middle + len / 2 : middle;
    const double axisTop = sign == -1 ? zeroY : zeroY + len;

    // Whole-number ticks; a step that rounds to 0 runs from the unrounded maximum by the
    // unrounded step instead, so the walk always moves on.
    double reach = Runtime::RoundHalfEven(max);
    double step = Runtime::RoundHalfEven(c.AxisX.Step);
    // A step of 0.5 rounds to 0, so a maximum of 2 then gives ticks from -2 to 2 by 0.5 when both
    // signs occur.
    if (step == 0) {
        reach = max;
        step = c.AxisX.Step;
    }
    const double from = sign == 1 ? 0 : -reach;
    const double to = sign == -1 ? 0 : reach;
    // Dividing by a zero maximum is avoided by using NaN, which carries into every y; the finite
    // test below then suppresses the labels.
    const double perUnit = placesChanges() ? len / max : std::nan("");

    SetChartFont(m_draw, 2);
    DrawChartText(m_draw, m_frame.left - 2, axisTop + 1, QStringLiteral("(") + unit() + QStringLiteral(")"), 1, 1, -1);
    for (double k : TickRange(from, to, step)) {
        const double y = zeroY + k * perUnit;
        DrawAxisLine(m_draw, m_frame.left, y, m_frame.left - 1.5, y);
        if (std::isfinite(y)) DrawChartText(m_draw, m_frame.left - 2, y, PlainNumberText(k), 1, 2, -1);
    }
    if (c.AxisX.Grid >= 1)
        for (double v : TickRange(from, to, ApplyScaleRatio(c.AxisX.Step, c.AxisX.Grid))) {
            const double y = zeroY + v * perUnit;
            DrawAxisLine(m_draw, m_frame.left, y, m_frame.right, y, DottedLine);
        }
    if (c.ZeroLine) DrawAxisLine(m_draw, m_frame.left, zeroY, m_frame.right, zeroY, DashedLine);
    return zeroY;
}

// Draws one depth over time, in both layouts, around the height where its change is zero. The
// change axis is set again for each depth, before anything is mapped with it; Max and Len stay
// untouched, so the order of the rows does not matter.
void DepthHistoryChart::PlotDepthHistoryRow(int row, double baseY) {
    AxisSetting& change = m_chart.AxisX;
    const double max = change.Max;
    change.Min = -max;
    // With a maximum of 10, a length of 20 and baseY 100, a change of 5 lies at 110 and -10 at 80.
    change.Pos0 = baseY - change.Len;
    change.Pos1 = baseY + change.Len;
    for (int k = 1; k <= 3; ++k) {
        const SeriesStyle& series = m_chart.Series[std::size_t(k)];
        if (!series.Flag) continue;
        // The overlay asks for a style per series and depth, since many depths share one axis; in
        // the bands all depths use the style of the series.
        const SeriesDrawStyle style =
            m_chart.Overwrite ? RecordOrSeriesStyle(m_sheet.DepthLines(k, row), series) : SeriesStyleOf(series);
        if (!style.draws()) continue;
        // Comes after the test for a visible style, so a hidden line takes no legend slot, but
        // before the scale test, so the legend appears even when no change can be placed.
        if (m_chart.Overwrite) drawLegendEntry(row, k, style);
        if (!placesChanges()) continue;
        // Starts afresh for each series, so that one series is never joined to the next.
        PlotPoint previous;
        for (int m = 1; m <= m_frame.count; ++m) {
            // Skipping leaves previous alone, so the line connects the selected measurements on
            // either side.
            if (!m_sheet.SelectedMeasurements[std::size_t(m)]) continue;
            const MeasurementRecord& measurement = m_frame.measurements[m];
            const PlotPoint p{MapToAxis(m_chart.DateAxis, measurement.測定日時, false),
                              MapToAxis(change, RowChange(measurement, row, k), true)};
            DrawPointLine(m_draw, p, previous, style.lineType, style.lineWidth, style.lineColor);
            DrawSeriesMark(m_draw, p, style);
            // A selected measurement that could not be placed still becomes previous, which breaks
            // the line there.
            previous = p;
        }
    }
    m_draw.Redraw();
}

void DepthHistoryChart::drawLegendEntry(int row, int series, const SeriesDrawStyle& style) {
    static const QString pieces = QStringLiteral("Ｘ   Ｙ   XY  ");
    const double x = m_frame.left + 20 + 30 * (m_legendCount / 5);
    const double y = m_frame.top + 18 - 3 * (m_legendCount % 5);
    DrawLegendSample(m_draw, x, y, style);
    SetChartFont(m_draw, 2.2);
    // The depth in the label comes from measurement 1, as the band heights do.
    const QString depth = FormatByCode(m_frame.measurements[1].Rows[row].深度, -7).trimmed();
    DrawChartText(m_draw, x + 14, y,
                  QStringLiteral("GL-") + depth + QStringLiteral("m ") + pieces.mid((series - 1) * 4, 4).trimmed(), 0,
                  2, 0);
    // Counted across all depths and series, so entries from later calls continue the same columns.
    ++m_legendCount;
}

}  // namespace

// Finds which side of zero the changes lie on, over the switched-on series and the selected
// measurements inside the period; drawOverlayAxis uses the answer to place its zero line.
int16_t GetDepthHistorySign(const DepthChartFrame& frame, const GraphSheetRecord& sheet,
                            const GraphChartRecord& chart) {
    double low = 0, high = 0;
    const int depthRows = frame.depthRows();
    for (int k = 1; k <= 3; ++k) {
        if (!chart.Series[std::size_t(k)].Flag) continue;
        for (int m = 1; m <= frame.count; ++m) {
            if (!sheet.SelectedMeasurements[std::size_t(m)]) continue;
            const MeasurementRecord& measurement = frame.measurements[m];
            if (IsMissing(MapToAxis(chart.DateAxis, measurement.測定日時, false))) continue;
            for (int r = depthRows; r >= 1; --r) {
                const double v = RowCumulativeChange(measurement, r, k);
                // A gap in the data must not count as a change, or it could turn a one-sided axis
                // into a two-sided one.
                if (IsMissing(v) || std::isnan(v)) continue;
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    // Changes from -2 to 6 give 0 and from 1 to 6 give 1. No change at all also ends in 0, which
    // keeps zero in the middle.
    if (low < 0 && high > 0) return 0;
    if (low < 0) return -1;
    if (high > 0) return 1;
    return 0;
}

void PlotDepthHistoryChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                           const GraphChartRecord& chart) {
    DepthHistoryChart(draw, printJob, sheet, chart).plot();
}
