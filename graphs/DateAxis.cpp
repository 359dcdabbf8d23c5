// The three kinds of date axis.

#include "DateAxis.h"

#include "ChartConventions.h"
#include "ClassCrDraw.h"
#include "DateSerial.h"
#include "MathSub01.h"
#include "StringSub01.h"
#include "TickRange.h"

#include <vector>

namespace {

QString dateText(double date, const QString& pattern) { return FormatFixedWidth(FormatValue::date(date), pattern); }

int dayOfMonth(double date) { return Runtime::SplitDate(date).day; }

// Steps through the axis one day at a time. The 1st gets a long tick of 5, the 10th and 20th a
// short one with the day number under it, and other days get nothing.
void dayTicks(ClassCrDraw& draw, AxisSetting& axis, double y0) {
    for (double d : TickRange(axis.Min, axis.Max, 1)) {
        const double x = MapToAxis(axis, d, false);
        const int day = dayOfMonth(d);
        if (day == 1) {
            DrawAxisLine(draw, x, y0, x, y0 - 5);
        } else if (day == 10 || day == 20) {
            DrawAxisLine(draw, x, y0, x, y0 - 1.5);
            DrawChartText(draw, x, y0 - 2, QString::number(day), 2, 0, -1);
        }
    }
}

// Works in two passes: the day loop draws ticks and collects month boundaries, then the second
// loop labels the segments between them. An axis from 15 January to 10 March gives the boundaries
// 15 January, 1 February, 1 March and 10 March, hence three labels.
void monthRows(ClassCrDraw& draw, AxisSetting& axis, double x0, double y0, double width) {
    DrawAxisLine(draw, x0, y0 - 5, x0 + width, y0 - 5);
    DrawAxisLine(draw, x0, y0 - 10, x0 + width, y0 - 10);
    const TickRange days(axis.Min, axis.Max, 1);
    std::vector<double> boundaries;
    // A boundary equal to the one before it (an axis starting or ending on a 1st) is dropped,
    // so that no label stands over an empty segment.
    auto addBoundary = [&boundaries](double d) {
        // Comparing with the last entry alone is enough because dates are added in ascending
        // order.
        if (boundaries.empty() || boundaries.back() != d) boundaries.push_back(d);
    };
    addBoundary(axis.Min);
    for (double d : days) {
        const double x = MapToAxis(axis, d, false);
        const int day = dayOfMonth(d);
        if (day == 1) {
            DrawAxisLine(draw, x, y0, x, y0 - 10);
            addBoundary(d);
        } else if (day == 5 || day == 15 || day == 25) {
            DrawAxisLine(draw, x, y0, x, y0 - 1);
        } else if (day == 10 || day == 20) {
            DrawAxisLine(draw, x, y0, x, y0 - 2);
            // Day numbers use the font set by the caller, so this pass has to run before the label
            // loop changes it.
            DrawChartText(draw, x, y0 - 2.5, QString::number(day), 2, 0, -1);
        } else {
            DrawAxisLine(draw, x, y0, x, y0 - 0.5);
        }
    }
    if (days.empty()) return;  // an axis too long or reversed has no months to label
    addBoundary(axis.Max);
    double previousX = 0;
    // Each round closes the segment that ended at the previous boundary, so the first round only
    // draws its line and sets previousX.
    for (std::size_t j = 1; j <= boundaries.size(); ++j) {
        const double x = MapToAxis(axis, boundaries[j - 1], false);
        if (j >= 2) {
            const double month = boundaries[j - 2];
            // The year appears on the first label and on each January: November 2023 to February
            // 2024 reads 2023年11月, 12月, 2024年1月, 2月.
            const bool withYear = j == 2 || Runtime::SplitDate(month).month == 1;
            SetChartFont(draw, withYear ? 2 : 3);
            DrawChartText(draw, (previousX + x) / 2, y0 - 7.5,
                          dateText(month, withYear ? QStringLiteral("yyyy年m月") : QStringLiteral("m月")), 2, 2, -1);
        }
        // The axis ends need not fall on a 1st, so the day loop may not have drawn their
        // full-height lines.
        DrawAxisLine(draw, x, y0, x, y0 - 10);
        previousX = x;
    }
}

// Writes each date as month and day with a slanted stroke between them; 5 March puts 3 nearer the
// axis and 5 further off.
void listedDates(ClassCrDraw& draw, AxisSetting& axis, double y0, const PlotDateList& dates) {
    // Entries count from 1 up to and including UpperBound.
    for (int i = 1; i <= dates.UpperBound(); ++i) {
        if (dates[i] == 0) continue;  // a measurement that is not drawn
        const double x = MapToAxis(axis, dates[i], false);
        if (IsMissing(x)) continue;
        DrawAxisLine(draw, x, y0, x, y0 - 2);
        DrawChartText(draw, x, y0 - 2.5, dateText(dates[i], QStringLiteral("m")), 1, 0, 0);
        DrawChartText(draw, x, y0 - 7, dateText(dates[i], QStringLiteral("d")), 0, 1, -1);
        DrawAxisLine(draw, x + 1.5, y0 - 3, x - 1.5, y0 - 6.5);
    }
}

}  // namespace

void DrawDateAxisWithDates(ClassCrDraw& draw, int16_t kind, AxisSetting& dateAxis, const PlotPoint& origin,
                           double width, const PlotDateList& dates) {
    const double x0 = origin.x;
    const double y0 = origin.y;
    SetChartFont(draw, 2);
    // Stored in the caller's axis before the switch, since the helpers map dates through it; the
    // values remain set after the return.
    dateAxis.Pos0 = x0;
    dateAxis.Pos1 = x0 + width;
    switch (kind) {
    case 1:
        dayTicks(draw, dateAxis, y0);
        break;
    case 2:
        monthRows(draw, dateAxis, x0, y0, width);
        break;
    case 3:
        listedDates(draw, dateAxis, y0, dates);
        break;
    // An unknown kind draws no axis, but the font, the positions and the redraw still apply.
    default:
        break;
    }
    draw.Redraw();
}

void DrawDateAxis(ClassCrDraw& draw, int16_t kind, AxisSetting& dateAxis, const PlotPoint& origin, double width) {
    // Only kind 3 reads the list, so kinds 1 and 2 lose nothing here.
    DrawDateAxisWithDates(draw, kind, dateAxis, origin, width, PlotDateList());
}
