// RecalcTiltGrid over 1,000 depth rows: on the plain text matrix, and in the inclinometer entry
// window's grid with its repainting held (the target is within five times the matrix).

#include "EntryGridRules.h"
#include "OpenSurveyState.h"
#include "TextMatrix.h"
#include "frm傾斜Experiment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 1000;

// Readings, references and a blank here and there, as a typed measurement has them.
void fillRows(EntryCells& cells)
{
    cells.setRows(Rows + 1);
    for (int r = 1; r <= Rows; ++r) {
        cells.setText(r, 1, QString::number(0.5 * r, 'f', 2));
        cells.setText(r, 2, QString::number(100 + 0.37 * r, 'f', 2));
        cells.setText(r, 3, r % 17 == 0 ? QString() : QString::number(50 - 0.07 * r, 'f', 2));
        cells.setText(r, 4, QString::number(-100 + 0.11 * r, 'f', 2));
        cells.setText(r, 5, QString::number(-50 + 0.05 * r, 'f', 2));
        cells.setText(r, 8, QString::number(0.2 * r, 'f', 3));
        cells.setText(r, 9, QString::number(-0.1 * r, 'f', 3));
    }
}

void BM_RecalcTiltGridMatrix(benchmark::State& state)
{
    TextMatrix matrix(2, 15);
    fillRows(matrix);
    const EntryGridState later;
    for (auto _ : state) {
        RecalcTiltGrid(matrix, later);
        benchmark::DoNotOptimize(matrix.text(1, 14));
    }
    state.counters["rows"] = Rows;
}

void BM_RecalcTiltGridWindow(benchmark::State& state)
{
    CurrentSurvey = SurveyRecord{};
    CurrentSurvey.Kind = InclinometerKind;
    CurrentMeasurementNo = -1;
    frm傾斜Experiment window;
    window.show();
    fillRows(window.cells());
    window.state.firstMeasurement = false;
    for (auto _ : state) {
        RecalcTiltGrid(window.cells(), window.state);
        benchmark::DoNotOptimize(window.cells().text(1, 14));
    }
    if (window.cells().text(Rows, 6).isEmpty()) state.SkipWithError("the grid was not recomputed");
    state.counters["rows"] = Rows;
}

} // namespace

BENCHMARK(BM_RecalcTiltGridMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcTiltGridWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
