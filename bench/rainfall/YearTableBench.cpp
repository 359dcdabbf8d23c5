// The annual table of a station with 30 years of daily rows: opened (the daily grid read into
// the working list and one year shown) and written back (the working list rebuilt and the daily
// grid filled again), on the model alone and through the entry window's grid.

#include "DateSerial.h"
#include "FlexGrid.h"
#include "PatternFormatter.h"
#include "RainfallDayGrid.h"
#include "RainfallEntryRows.h"
#include "RainfallYearTable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

QList<RainfallDayText> ThirtyYearsOfDays() {
    QList<RainfallDayText> days;
    for (double d = Runtime::DateSerial(1995, 1, 1); d < Runtime::DateSerial(2025, 1, 1); d += 1) {
        const int n = int(d) % 97;
        days.append({Runtime::FormatWithPattern(d, QStringLiteral("yyyy/mm/dd")), QString::number(0.5 * n, 'f', 1),
                     n == 3 ? QStringLiteral("台風") : QString()});
    }
    days.append(RainfallDayText{});
    return days;
}

void BM_AnnualTableOpenedAndWrittenBack(benchmark::State& state) {
    const QList<RainfallDayText> days = ThirtyYearsOfDays();
    RainfallYearTable table;
    for (auto _ : state) {
        EntryList<RainfallRow> working = WorkingRowsOfDayTexts(days);
        table.SetGridData(2010, working);
        table.SetTypedText(5, 5, QStringLiteral("12.5"));
        working = table.GetGridData(working);
        const QList<RainfallDayText> back = DayTextsOfWorkingRows(working);
        benchmark::DoNotOptimize(back.size());
    }
    if (table.text(5, 5) != QStringLiteral("  12.5")) state.SkipWithError("the typed value did not show");
    state.counters["rows"] = double(days.size());
}
BENCHMARK(BM_AnnualTableOpenedAndWrittenBack)->Unit(benchmark::kMillisecond);

void BM_AnnualTableThroughTheDailyGrid(benchmark::State& state) {
    static int argc = 1;
    static char arg0[] = "rainfall_year_table_bench";
    static char* argv[] = {arg0, nullptr};
    static QApplication app(argc, argv);
    const QList<RainfallDayText> days = ThirtyYearsOfDays();
    FlexGrid grid;
    SetupRainfallDayGrid(grid);
    ShowDayTexts(grid, days.mid(0, days.size() - 1));
    RainfallYearTable table;
    for (auto _ : state) {
        EntryList<RainfallRow> working = WorkingRowsOfDayTexts(ReadDayTexts(grid));
        table.SetGridData(2010, working);
        working = table.GetGridData(working);
        ShowDayTexts(grid, DayTextsOfWorkingRows(working));
    }
    if (grid.rows() < 10000) state.SkipWithError("the daily grid lost its rows");
    state.counters["rows"] = double(grid.rows() - 2);
}
BENCHMARK(BM_AnnualTableThroughTheDailyGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
