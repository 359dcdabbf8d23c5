// The period and title rules of the charts.

#include "ChartLayoutRules.h"

#include "ChartConventions.h"

#include <cmath>

namespace {

// Dates count in days, so this is one second as a fraction of a day.
constexpr double OneSecond = 1.0 / 86400.0;

}  // namespace

double ChartPeriodStart(double start) { return std::floor(start); }

// Taking off a second keeps an end at midnight on its own day: 10.0 gives 10, while 10.5 gives 11.
// An end less than a second past midnight still counts as that midnight.
double ChartPeriodEnd(double end) { return std::floor(end - OneSecond + 1); }

void SetChartPeriod(AxisSetting& dateAxis, const GraphSheetRecord& sheet, double left, double right) {
    dateAxis.Min = ChartPeriodStart(sheet.開始日時);
    dateAxis.Max = ChartPeriodEnd(sheet.終了日時);
    dateAxis.Pos0 = left;
    dateAxis.Pos1 = right;
}

void DrawChartTitle(ClassCrDraw& draw, const GraphChartRecord& chart) {
    if (!chart.TitleFlag) return;
    // NaN already fails the comparison with 1; isfinite is there to turn away infinity.
    SetChartFont(draw, chart.TitleSize >= 1 && std::isfinite(chart.TitleSize) ? chart.TitleSize : 6);
    DrawChartText(draw, chart.OffsetX + chart.SizeX / 2, chart.OffsetY + chart.SizeY, chart.Title, 2, 0, -1);
}
