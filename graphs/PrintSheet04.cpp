/*
 * Prints one table page: it checks the request, writes the header, finds the full scale from the
 * whole measurement, then prints the page's rows and joins each row's cumulative change to the one
 * before. The scale step is settled before the rows because the scale lines and the profile both
 * depend on it. When there is no full scale, the numbers still print and the chart column stays
 * blank.
 */
#include "PrintSheet04.h"

#include "ClassCrDraw.h"
#include "MathSub01.h"
#include "OpenSurveyState.h"
#include "PrintJob.h"
#include "PrintSub01.h"
#include "StringSub01.h"
#include "TableSheetCommon.h"
#include "ValueMarkers.h"

#include <algorithm>
#include <cmath>

namespace {

// Row count, pitch and table edges belong together: 40 x 5.7 = 228 mm, which is 283 - 55.
constexpr int kRowsPerPage = 40;
constexpr double kRowPitch = 5.7;
constexpr double kTableTop = 55;
constexpr double kTableBottom = 283;
constexpr double kChartCentre = 160;
constexpr double kChartHalfWidth = 17.5;  // four steps each side
constexpr double kScalePitch = 4.375;

double TextLine(int i) { return 60 + kRowPitch * i; }
double RowMiddle(int i) { return kTableTop + 2.85 + kRowPitch * i; }

// The full scale: the size of the survey's fixed maximum when it is set (0 gives none), else the
// largest size of a cumulative change; MissingValue for none.
double FullScale(const MeasurementRecord& m) {
    const double fixed = CurrentSurvey.Detail.変動量最大値;
    if (!IsMissing(fixed)) return std::fabs(fixed);
    double largest = MissingValue;
    // Runs over all rows, not just those of the page, so each page of a measurement gets the same
    // scale. A missing change cannot raise the result above its starting value.
    for (const DepthRow& row : m.Rows.Entries()) largest = std::max(largest, std::fabs(row.累計変動量X));
    return largest;
}

void DrawScale(ClassCrDraw& draw, double step) {
    SetTableFont(draw, 1.5);
    for (int k = -4; k <= 4; ++k) {
        const double x = kChartCentre + kScalePitch * k;
        draw.drLine(x, kTableTop, x, kTableBottom, 3, -1, -1);
        PrintNumber(draw, x, kTableTop, k * step, -6, 0, 2, 1, QString());
    }
}

void DrawRowValues(ClassCrDraw& draw, const DepthRow& row, double y) {
    auto number = [&](double x, double value, int32_t code) {
        PrintNumber(draw, x, y, value, code, 0, 1, 1, QString());
    };
    number(28, row.深度, -8);
    number(46, row.指示値X1, -8);
    number(64, row.指示値X2, -8);
    number(82, row.測定値X, -9);
    number(100, row.初期値X, -9);
    number(118, row.変動量X, -9);
    number(136, row.累計変動量X, -9);
    number(194, row.深度, -8);
}

}  // namespace

void PrintStrainCalcSheet(ClassCrDraw& draw, const PrintJob& printJob) {
    const PrintJob job = printJob;
    const MeasurementRecord& m = TablePageMeasurement(job);
    draw.Initialize();
    PrintStrainCalcSheetHeader(draw, job);
    const double scale = FullScale(m);
    const bool chart = scale > MissingValue;
    double step = 0;
    if (chart) {
        double start = 0;
        ComputeAxisStep(0, scale, 4, start, step);
        DrawScale(draw, step);
    }
    // Needed again here because DrawScale leaves its 1.5 font set.
    SetTableFont(draw, 3.5);
    const int first = job.FirstDepthRow;
    const int last = std::min(first + kRowsPerPage - 1, m.Rows.UpperBound());
    // The column's 35 mm stand for eight steps. With a step of 5, span is 40 and a change of 10
    // lands at 160 + 35 x 10 / 40 = 168.75, on the second scale line right of centre. Without a
    // chart span is 0, and the chart test in the loop keeps it out of the division.
    const double span = 8 * step;
    for (int r = first; r <= last; ++r) {
        const int i = r - first;
        DrawRowValues(draw, m.Rows[r], TextLine(i));
        // The page's first row has no line leading to it, so r - 1 never reaches back before the
        // page.
        if (!chart || i == 0) continue;
        const double before = m.Rows[r - 1].累計変動量X;
        const double now = m.Rows[r].累計変動量X;
        // One missing or non-finite change drops the lines on both sides of it and leaves a gap.
        if (!IsPlottableChange(before) || !IsPlottableChange(now)) continue;
        draw.drLine(kChartCentre + 2 * kChartHalfWidth * before / span, RowMiddle(i - 1),
                    kChartCentre + 2 * kChartHalfWidth * now / span, RowMiddle(i), 1, 5, -1);
    }
}

void PrintStrainCalcSheetHeader(ClassCrDraw& draw, const PrintJob& printJob) {
    const MeasurementRecord& m = CurrentSurvey.MeasurementList[printJob.MeasurementNo];
    SetTableFont(draw, 3.5);
    PrintText(draw, 16, 26.5, CurrentSurvey.Head.調査名称, 0, 2);
    PrintText(draw, 110, 26.5, CurrentSurvey.Head.測点名, 2, 2);
    PrintText(draw, 141, 26.5, MeasurementDateText(m.測定日時), 2, 2);
    PrintText(draw, 178, 26.5, m.天候, 2, 2);
    const double ground = CurrentSurvey.Detail.地盤標高;
    if (!IsMissing(ground)) PrintText(draw, 30, 36.5, FormatByCode(ground, -8) + QStringLiteral("m"), 2, 2);
    if (!IsMissing(m.孔内水位)) PrintText(draw, 62, 36.5, FormatByCode(m.孔内水位, -8) + QStringLiteral("m"), 2, 2);
    PrintText(draw, 94, 36.5, m.測定者, 2, 2);
}
