#include "PrintSheet01.h"

#include "ClassCrDraw.h"
#include "Compute00.h"
#include "DateSerial.h"
#include "MathSub02.h"
#include "PatternFormatter.h"
#include "PrintJob.h"
#include "PrintSub01.h"
#include "RainfallRecords.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <array>

namespace {

constexpr int32_t AlignLeft = 0;
constexpr int32_t AlignRight = 1;
constexpr int32_t AlignCentre = 2;
constexpr int32_t OneDecimalCode = -7;  // "#######0.0"
constexpr double SheetFontSize = 3.5;
// The ink a number may take left of its end: every cell is 13 mm wide between rules, a number
// ends 0.5 mm short of the rule on its right and keeps clear of the one on its left.
constexpr double CellInkWidth = 12.3;
const QString SheetFontName = QStringLiteral("ＭＳ 明朝");

// Where a value of day d (1 to 31, 32 the month totals) in month m (1 to 12, 13 the day
// totals) ends: columns 13 mm apart from x 42, rows 6.5 mm apart from y 62.
double valueX(int m) { return 42 + 13.0 * (m - 1); }
double valueY(int d) { return 62 + 6.5 * (d - 1); }

// Sums by (day, month): row 0 the month totals, column 0 the day totals, (0, 0) the grand total.
using SheetTable = std::array<std::array<double, 13>, 32>;

void setSheetFont(ClassCrDraw& draw, double size) { draw.SetFont(size, 0, 0, SheetFontName, false, false, 0, 0); }

// A number too wide for its cell is printed in the smaller font that fits it.
void printValue(ClassCrDraw& draw, double x, double y, double value) {
    if (IsMissing(value)) return;
    const QString text = FormatFixedWidth(value, FormatStringFromCode(OneDecimalCode, 8)).trimmed();
    const double width = draw.GetTextWidht(text);
    const bool shrunk = width > CellInkWidth;
    if (shrunk) setSheetFont(draw, SheetFontSize * CellInkWidth / width);
    PrintNumber(draw, x, y, value, OneDecimalCode, 0, AlignRight, AlignCentre, QString());
    if (shrunk) setSheetFont(draw, SheetFontSize);
}

void add(double& total, double value) { total = IsMissing(total) ? value : total + value; }

}  // namespace

void PrintRainfallYearSheet(ClassCrDraw& draw, const PrintJob& job) {
    PrintRainfallYearSheet(draw, job, CurrentRainfallStation);
}

void PrintRainfallYearSheet(ClassCrDraw& draw, const PrintJob& job, const RainfallStation& station) {
    draw.Initialize();
    SheetTable table;
    for (auto& line : table) line.fill(MissingValue);
    const int year = Runtime::SplitDate(job.StartDate).year;

    setSheetFont(draw, SheetFontSize);
    const RainfallHead& head = station.Head;
    PrintText(draw, 23, 29, head.観測所番号, AlignLeft, AlignCentre);
    PrintText(draw, 41, 45.5, head.水系, AlignLeft, AlignCentre);
    PrintText(draw, 101, 45.5, head.河川, AlignLeft, AlignCentre);
    PrintText(draw, 161, 45.5, head.観測場所名, AlignLeft, AlignCentre);
    PrintText(draw, 200, 33, Runtime::FormatWithPattern(year, QStringLiteral("0000")) + QStringLiteral("年"),
              AlignRight, AlignCentre);

    for (const RainfallRow& row : station.Rows.Entries()) {
        if (!IsDateInRange(row.観測日時) || !(row.雨量 > MissingValue)) continue;
        const Runtime::DateParts date = Runtime::SplitDate(row.観測日時);
        if (date.year == year) add(table[date.day][date.month], row.雨量);
    }

    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            const double value = table[d][m];
            if (!(value > MissingValue)) continue;
            printValue(draw, valueX(m), valueY(d), value);
            add(table[0][m], value);
            add(table[d][0], value);
            add(table[0][0], value);
        }
    }
    for (int d = 1; d <= 31; ++d) printValue(draw, valueX(13), valueY(d), table[d][0]);
    for (int m = 1; m <= 12; ++m) printValue(draw, valueX(m), valueY(32), table[0][m]);
    printValue(draw, valueX(13), valueY(32), table[0][0]);
}
