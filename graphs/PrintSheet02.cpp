/*
 * Draws one page of the inclinometer calculation table: a heading line, the numeric depth rows
 * and, beside them, a displacement chart with an optional direction diagram. PrintTiltCalcSheet
 * first settles the column positions and full scale, then draws the scale and diagram frame, the
 * row lines, the values with the chart line, and last the diagram trace. Chart and diagram share
 * one full scale of five steps, so both depend on FullScale finding a value. The survey data come
 * from CurrentSurvey; the page range and sizes come from the print job. Here y grows downwards.
 */
#include "PrintSheet02.h"

#include "ClassCrDraw.h"
#include "DigitSettings.h"
#include "MathSub01.h"
#include "OpenSurveyState.h"
#include "PrintJob.h"
#include "PrintSub01.h"
#include "StringSub01.h"
#include "TableSheetCommon.h"
#include "ValueMarkers.h"

#include <algorithm>

namespace {

constexpr double kTableTop = 45;
constexpr double kChartLeft = 234;   // displacement chart: 0 at 234, full scale at 269
constexpr double kChartWidth = 35;
constexpr double kScalePitch = 7;    // 35 mm in five divisions
constexpr double kDiagramRadius = 15;
constexpr int32_t kWhite = 255 + 256 * 255 + 65536 * 255;

double TableBottom(int32_t sheetCode) { return sheetCode == 22 ? 201 : 409; }
// The centre lies 16 mm above TableBottom for either sheet, leaving 1 mm below the circle of
// radius 15; change the two functions together.
double DiagramCentreY(int32_t sheetCode) { return sheetCode == 22 ? 185 : 393; }
constexpr double kDiagramCentreX = 258;

// The full scale of the displacement chart: the survey's fixed maximum, else the largest
// cumulative resultant (missing and negative values never raise it); MissingValue for none.
double FullScale(const MeasurementRecord& m) {
    const double fixed = CurrentSurvey.Detail.変動量最大値;
    if (fixed > MissingValue) return fixed;
    double largest = MissingValue;
    // Keeping largest as the first argument matters: a NaN change compares false and leaves it as
    // it was.
    for (const DepthRow& row : m.Rows.Entries()) largest = std::max(largest, row.累計変動量XY);
    return largest;
}

void DrawScale(ClassCrDraw& draw, double step, double bottom) {
    SetTableFont(draw, 2);
    for (int i = 0; i <= 5; ++i) {
        const double x = kChartLeft + kScalePitch * i;
        draw.drLine(x, kTableTop, x, bottom, 3, 1, -1);
        PrintNumber(draw, x, kTableTop, i * step, -7, 0, 2, 1, QString());
    }
}

void DrawDiagramFrame(ClassCrDraw& draw, double cx, double cy) {
    const double r = kDiagramRadius;
    // The white circle goes down first, over scale lines already drawn there, so that the rings,
    // axes and outline stay on top.
    draw.drCircle(cx, cy, r, 0, -1, -1, 1, kWhite);
    // The radius stands for five steps, so ring k marks a change of k steps, matching the lines of
    // DrawScale.
    for (int k = 1; k <= 5; ++k) draw.drCircle(cx, cy, 3.0 * k, 3, 1, -1, 0, -1);
    draw.drLine(cx - r, cy, cx + r, cy, 3, -1, -1);
    draw.drLine(cx, cy - r, cx, cy + r, 3, -1, -1);
    draw.drCircle(cx, cy, r, 1, 2, 0, 0, -1);
    draw.drText(cx, cy - 14.5, QStringLiteral("X-"), 0, 0, -1);
    draw.drText(cx, cy + 14.5, QStringLiteral("X+"), 0, 1, -1);
    draw.drText(cx - 14.5, cy, QStringLiteral("Y+"), 0, 1, -1);
    draw.drText(cx + 14.5, cy, QStringLiteral("Y-"), 1, 1, -1);
}

// The trace of the cumulative change over every row of the measurement, X+ down and Y+ left; a
// missing change breaks it (no line to or from that row).
void DrawDiagramTrace(ClassCrDraw& draw, const MeasurementRecord& m, double cx, double cy, double span) {
    // Starts at 2 because each segment needs the row before it; a single row draws nothing.
    for (int k = 2; k <= m.Rows.UpperBound(); ++k) {
        const DepthRow& a = m.Rows[k - 1];
        const DepthRow& b = m.Rows[k];
        if (!IsPlottableChange(a.累計変動量X) || !IsPlottableChange(a.累計変動量Y) ||
            !IsPlottableChange(b.累計変動量X) || !IsPlottableChange(b.累計変動量Y))
            continue;
        // With span 10, a change of X = 5, Y = -2 lies 3 mm right of the centre and 7.5 mm below
        // it.
        draw.drLine(cx - kDiagramRadius * a.累計変動量Y / span, cy + kDiagramRadius * a.累計変動量X / span,
                    cx - kDiagramRadius * b.累計変動量Y / span, cy + kDiagramRadius * b.累計変動量X / span, 1, 5,
                    -1);
    }
}

// The starting x and number format of the two column groups, readings and computed values, worked
// out once per page.
struct RowColumns {
    double readingBase;
    double computedBase;
    int32_t readingCode;
    int32_t computedCode;
};

// Columns are 16 mm apart: readings take places 1 to 4 and computed values 5 to 13. With both
// bases at 23 that is x 39 to 87 and 103 to 231. The depth is printed at both ends of the row.
void DrawRowValues(ClassCrDraw& draw, const DepthRow& row, double y, const RowColumns& c) {
    auto number = [&](double x, double value, int32_t code) {
        PrintNumber(draw, x, y, value, code, 0, 1, 2, QString());
    };
    number(23, row.深度, -8);
    const double readings[] = {row.指示値X1, row.指示値Y1, row.指示値X2, row.指示値Y2};
    for (int i = 0; i < 4; ++i) number(c.readingBase + 16.0 * (i + 1), readings[i], c.readingCode);
    const double computed[] = {row.測定値X,   row.測定値Y,     row.初期値X,     row.初期値Y,     row.変動量X,
                               row.変動量Y, row.累計変動量X, row.累計変動量Y, row.累計変動量XY};
    for (int i = 0; i < 9; ++i) number(c.computedBase + 16.0 * (i + 5), computed[i], c.computedCode);
    number(287, row.深度, -8);
}

}  // namespace

void PrintTiltCalcSheet(ClassCrDraw& draw, const PrintJob& printJob) {
    const PrintJob job = printJob;
    const MeasurementRecord& m = TablePageMeasurement(job);
    draw.Initialize();
    const double s = job.FontSize;
    const double h = job.RowHeight;
    RowColumns columns{};
    columns.readingCode = GetFormatCode(false);
    columns.computedCode = GetFormatCode(true);
    // Shifts the columns by a quarter of the font size per format code step, so the base follows
    // the number format: code -8 gives 23, code -7 gives 23 - s / 4.
    columns.readingBase = 23 + (-6 - columns.readingCode - 2) * s / 4;
    columns.computedBase = 23 + (-6 - columns.computedCode - 2) * s / 4;

    PrintTiltCalcSheetHeader(draw, job);
    const int lastRow = m.Rows.UpperBound();
    const double bottom = TableBottom(job.SheetCode);
    const double scale = FullScale(m);
    // Without a full scale there is no step to divide by, so the scale, chart line and diagram are
    // all left out and only the table is drawn.
    const bool chart = scale > MissingValue;
    const bool diagram = chart && job.DirectionDiagram != 0;
    double step = 0;
    if (chart) {
        double start = 0;
        ComputeAxisStep(0, scale, 5, start, step);
        DrawScale(draw, step, bottom);
        if (diagram) DrawDiagramFrame(draw, kDiagramCentreX, DiagramCentreY(job.SheetCode));
    }
    // Draws the lines between rows only, so 3 rows give 2 lines. Each line breaks off from 234 to
    // 274 to leave the chart area free.
    for (int i = 1; i <= job.RowsPerPage - 1; ++i) {
        const double y = kTableTop + h * i;
        draw.drLine(10, y, 234, y, 3, 1, 0);
        draw.drLine(274, y, 290, y, 3, 1, 0);
    }

    SetTableFont(draw, s);
    const int first = job.FirstDepthRow;
    // Cuts the last page short: with 40 rows per page, first row 41 and 65 rows in all, it ends at
    // 65 rather than 80.
    const int last = std::min(first + job.RowsPerPage - 1, lastRow);
    const double span = 5 * step;
    // The middle of the j-th row of the page, counted from 0: with h = 4, j = 2 gives 45 + 2 + 8 =
    // 55.
    auto rowCentre = [&](int j) { return kTableTop + h / 2 + h * j; };
    for (int r = first; r <= last; ++r) {
        const int j = r - first;
        DrawRowValues(draw, m.Rows[r], rowCentre(j), columns);
        // The first row of a page has no row centre above it to join, and for row 1 this also
        // prevents reading row 0.
        if (!chart || j == 0) continue;
        const double before = m.Rows[r - 1].累計変動量XY;
        const double now = m.Rows[r].累計変動量XY;
        if (!IsPlottableChange(before) || !IsPlottableChange(now)) continue;
        draw.drLine(kChartLeft + kChartWidth * before / span, rowCentre(j - 1), kChartLeft + kChartWidth * now / span,
                    rowCentre(j), 1, 5, -1);
    }
    // Uses all rows of the measurement, not just this page's, so each page with a diagram shows
    // the whole trace.
    if (diagram) DrawDiagramTrace(draw, m, kDiagramCentreX, DiagramCentreY(job.SheetCode), span);
}

void PrintTiltCalcSheetHeader(ClassCrDraw& draw, const PrintJob& printJob) {
    constexpr double y = 26.5;
    const MeasurementRecord& m = CurrentSurvey.MeasurementList[printJob.MeasurementNo];
    const QString name = CurrentSurvey.Head.調査名称;
    SetTableFont(draw, 3.5);
    // The limit is in bytes, not characters. A longer name is split at its break mark when it has
    // one, otherwise shrunk to one line.
    if (AnsiByteLength(name) > 44) {
        const int16_t mark = FindLineBreakMark(name);
        if (mark != 0) {
            // Both halves share the same y and differ only in vertical alignment, which stacks
            // them as two lines.
            PrintTiltCalcSheetText(draw, 12, y, TextBeforeMark(name, mark), 2.4, 80, 1);
            PrintTiltCalcSheetText(draw, 12, y, TextAfterMark(name, mark), 2.4, 80, 0);
        } else {
            // The size 5 never survives here: over 44 bytes the text is too wide for 78 mm, so it
            // is always reduced, for example to about 3.39 at 46 bytes.
            PrintTiltCalcSheetText(draw, 12, y, name, 5, 78, 2);
        }
        // PrintTiltCalcSheetText leaves its own font set, so the heading size is restored for the
        // remaining fields.
        SetTableFont(draw, 3.5);
    } else {
        PrintText(draw, 12, y, name, 0, 2);
    }
    PrintText(draw, 106, y, CurrentSurvey.Head.測点名, 2, 2);
    const double ground = CurrentSurvey.Detail.地盤標高;
    // A missing elevation leaves its field blank instead of printing the marker value; the water
    // level below is treated the same way.
    if (!IsMissing(ground)) PrintText(draw, 138, y, FormatByCode(ground, -8) + QStringLiteral("m"), 2, 2);
    PrintText(draw, 170, y, MeasurementDateText(m.測定日時), 2, 2);
    if (!IsMissing(m.孔内水位)) PrintText(draw, 202, y, FormatByCode(m.孔内水位, -8) + QStringLiteral("m"), 2, 2);
    PrintText(draw, 234, y, m.天候, 2, 2);
    PrintText(draw, 270, y, m.測定者, 2, 2);
}

void PrintTiltCalcSheetText(ClassCrDraw& draw, double x, double y, const QString& text, double size,
                            double width, int32_t verticalAlignment) {
    SetTableFont(draw, size);
    const double halfBytes = AnsiByteLength(text) / 2.0;
    // Half the byte count is taken as the text's width in font sizes. At 2.4 and width 80, 70
    // bytes count as 35 against 33.3 available, so the font drops to 80 / 35, about 2.29. Empty
    // text passes the test for a positive width and size, so nothing is divided by 0.
    if (!(width / size > halfBytes)) SetTableFont(draw, width / halfBytes);
    draw.drText(x, y, text, 0, verticalAlignment, -1);
}
