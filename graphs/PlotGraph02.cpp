// The rainfall chart.

#include "PlotGraph02.h"

#include "ChartConventions.h"
#include "ChartFrame.h"
#include "ChartLayoutRules.h"
#include "ClassCrDraw.h"
#include "DataBaseAccessRainfall.h"
#include "DateAxis.h"
#include "MathSub01.h"
#include "MathSub03.h"
#include "OpenSurveyState.h"
#include "PatternFormatter.h"
#include "TimeChartArea.h"
#include "RainfallRecords.h"
#include "TickRange.h"

namespace {

// The day's total; 0 for a day outside the totals (a checked lookup).
double dailyTotal(const RainfallStation& station, double day) {
    // The 1 and MissingValue stand where the effective curve passes 影響日数 and 逓減係数, so this is the
    // same kind of sum narrowed to a single day.
    return EffectiveRainfall(station.DailyRainfall, day, 1, MissingValue);
}

// Works on the shared CurrentRainfallStation, with the station number taken from the open survey,
// so the survey must be loaded first. Both totals are built from the rows after the fallback, so
// an empty station goes through the same steps.
void loadSurveyStation() {
    CurrentRainfallStationNo = CurrentSurvey.Detail.雨量観測所№;
    // Without this reset a failed load could leave the rain of the station held before on the
    // chart.
    if (!LoadSaveRainfallStation(LoadStationOp, CurrentRainfallStationNo, CurrentRainfallStation))
        CurrentRainfallStation = RainfallStation{};
    RainfallStation& station = CurrentRainfallStation;
    AccumulateDailyRainfall(station.DailyRainfall, station.Rows.Entries());
    AccumulateMonthlyRainfall(station.MonthlyRainfall, station.Rows.Entries());
}

// A curve over every day of the period: a line from each day's point to the next one's.
template <class ValueOfDay>
void drawDailyCurve(ClassCrDraw& draw, const AxisSetting& dateAxis, const AxisSetting& valueAxis,
                    const SeriesStyle& style, ValueOfDay valueOf) {
    PlotPoint previous;
    // The first day only supplies a starting point; lines begin with the second. valueOf is called
    // once for each day, in the order of the walk, and the running sum of the cumulative curve
    // depends on that.
    bool first = true;
    for (double d : PeriodDays(dateAxis.Min, dateAxis.Max)) {
        const PlotPoint p{MapToAxis(dateAxis, d, false), MapToAxis(valueAxis, valueOf(d), false)};
        if (!first) DrawPointLine(draw, previous, p, style.LineType, SeriesLineWidth(style.LineWidth), style.LineColor);
        first = false;
        previous = p;
    }
}

}  // namespace

double CumulativeScaleFactor(int32_t index) {
    static constexpr double factors[] = {2, 3, 5, 10, 20};
    // Index 2 gives 5, while -1 or 7 falls back to 10, the same as index 3.
    return index >= 0 && index <= 4 ? factors[index] : 10;
}

void PlotRainfallChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                       const GraphChartRecord& chart) {
    const double factor = CumulativeScaleFactor(chart.累積雨量軸);
    draw.Origin = 6;
    const PrintJob job = printJob;
    const GraphSheetRecord sheetCopy = sheet;
    GraphChartRecord c = chart;
    DrawChartFrame(draw, c);
    // Other instrument kinds skip the load and plot whatever station CurrentRainfallStation
    // already holds.
    if (job.InstrumentKind == 1 || job.InstrumentKind == 2) loadSurveyStation();
    // A reference to the shared station, not a copy: nothing may replace that station while the
    // chart is being drawn.
    const RainfallStation& station = CurrentRainfallStation;

    const PlotArea area = TimeChartArea(c);
    DrawPlotAreaAxes(draw, area);
    SetChartPeriod(c.DateAxis, sheetCopy, area.left, area.right);
    AxisSetting& daily = c.AxisY;
    daily.Min = 0;  // the settings have no minimum for this kind: one left from another kind never shifts it
    // Pos0 at the bottom makes this axis grow upwards.
    daily.Pos0 = area.bottom;
    daily.Pos1 = area.top;

    DrawChartTitle(draw, c);
    if (c.DateType >= 1) DrawDateAxis(draw, 2, c.DateAxis, PlotPoint{area.left, area.bottom}, area.right - area.left);

    const double middle = c.OffsetY + c.SizeY / 2;
    const SeriesStyle& cumulative = c.Series[2];
    const SeriesStyle& effective = c.Series[3];
    SetChartFont(draw, 4);
    DrawChartTextV(draw, area.left - 9, middle,
                   effective.Flag ? QStringLiteral("日雨量・実効雨量") : QStringLiteral("日雨量"), 2, 2, 2, -1);
    DrawValueAxisTicks(draw, daily, area, QStringLiteral("###0"));
    const double left = area.left;
    const double bottom = area.bottom;
    const double top = area.top;
    if (cumulative.Flag) {
        SetChartFont(draw, 5);
        DrawChartTextV(draw, left - 25, middle, QStringLiteral("実効雨量"), 2, 2, 2, -1);
        DrawAxisLine(draw, left - 15, bottom, left - 15, top);
        SetChartFont(draw, 2);
        // The outer scale reuses the daily ticks and multiplies only their labels: with a factor
        // of 5 the tick at 20 reads 100. Its heights therefore match the sums axis used for the
        // cumulative curve below.
        for (double v : TickRange(daily.Min, daily.Max, daily.Step)) {
            const double y = MapToAxis(daily, v, false);
            DrawAxisLine(draw, left - 15, y, left - 16.5, y);
            DrawChartText(draw, left - 17, y, Runtime::FormatWithPattern(v * factor, QStringLiteral("###0")), 1, 2, -1);
        }
    }
    draw.Redraw();

    for (double d : PeriodDays(c.DateAxis.Min, c.DateAxis.Max)) {
        const double r = dailyTotal(station, d);
        // Written as a negation so that NaN is skipped too; totals up to MissingValue get no bar.
        if (!(r > MissingValue)) continue;
        const double x = MapToAxis(c.DateAxis, d, false);
        // The bar is a single thick line from the day's value down to the axis.
        DrawPointLine(draw, PlotPoint{x, MapToAxis(daily, r, false)}, PlotPoint{x, bottom}, SolidLine, 2,
                      c.Series[1].LineColor);
    }
    draw.Redraw();

    if (effective.Flag)
        drawDailyCurve(draw, c.DateAxis, daily, effective,
                       [&](double d) { return EffectiveRainfall(station, d, c.影響日数, c.逓減係数); });
    draw.Redraw();

    if (cumulative.Flag) {
        // Stretching the range by the factor makes the curve agree with the outer labels: with a
        // daily maximum of 100 and a factor of 10, a sum of 500 lies at the height of 50 on the
        // daily axis. The copy leaves the daily axis unchanged.
        AxisSetting sums = daily;
        sums.Min *= factor;
        sums.Max *= factor;
        double sum = 0;
        // The sum starts at 0 on the first day of the period, so earlier rain is not included, and
        // a day without rain continues the line level.
        drawDailyCurve(draw, c.DateAxis, sums, cumulative, [&](double d) { return sum += dailyTotal(station, d); });
    }
    draw.Redraw();
}
