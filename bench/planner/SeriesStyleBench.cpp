// The series-style grid of a survey of 200 measurements x 100 depth rows: the per-depth grid
// (300 rows with pattern pictures and colour buttons) filled and read back, and the
// per-measurement grid (200 rows). Target: well under the 0.1 s a user notices.

#include "BindChartSettings.h"
#include "BindSeriesStyles.h"
#include "FlexGrid.h"
#include "GraphTypeNames.h"
#include "KeyedStatusBar.h"
#include "OpenSurveyState.h"
#include "RecordingUi.h"
#include "frmDataLine.h"
#include "frmGraphSetting.h"
#include "ui_frmDataLine.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds the globals the grids are filled from. The survey is replaced and the planner sheets are
// reset, so both benchmarks start from the same state, whichever runs first.
void setUpSurvey()
{
    CurrentSurvey = SurveyRecord{};
    CurrentSurvey.Kind = InclinometerKind;
    for (int m = 1; m <= 200; ++m) {
        MeasurementRecord record;
        // Each measurement gets a date serial of its own, 40001 to 40200.
        record.測定日時 = 40000 + m;
        for (int k = 1; k <= 100; ++k) {
            DepthRow row;
            row.深度 = 0.5 * k;
            record.Rows.Append(row);
        }
        CurrentSurvey.MeasurementList.Append(record);
    }
    PlannerKind = InclinometerKind;
    PlannerSheets.Reset();
    GraphSheetRecord sheet;
    GraphChartRecord chart;
    // The reference matters: without it the flags would be set on copies and the chart would keep
    // its defaults.
    for (auto& series : chart.Series)
        series.Flag = true;
    sheet.Charts.Append(chart);
    PlannerSheets.Append(sheet);
}

// Sets everything up once outside the timed loop. Only the window's life, the fill (1), the
// read-back (0) and the row check are measured.
void fillAndReadBack(benchmark::State& state, bool perDepth, int expectedRows)
{
    QTemporaryDir config;
    // On Linux Qt takes its configuration folder from this variable, so the user's own settings
    // stay out of the run.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    RecordingUi quiet;
    InitGraphTypeNames();
    setUpSurvey();
    QWidget planner;
    auto* bar = new KeyedStatusBar(&planner);
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID: 1"));
    bar->addPanel(QStringLiteral("図面№"), QStringLiteral("図面№: 1"));
    frmGraphSetting source;
    // Index 1 is the sheet and chart that setUpSurvey appended, so that call has to come first.
    BindChartSettings(1, 1, PlannerSheets[1].Charts[1], &planner, &source);
    for (auto _ : state) {
        frmDataLine window;
        BindSeriesStyles(1, &source, &window, perDepth);
        BindSeriesStyles(0, &source, &window, perDepth);
        if (window.ui().gridDataLine->rows() != expectedRows) {
            state.SkipWithError("the grid does not hold a row per style");
            break;
        }
    }
}

void BM_SeriesStylesPerDepth(benchmark::State& state)
{
    // 301 is one row more than the 300 styles; the per-measurement case likewise expects 201 for
    // 200.
    fillAndReadBack(state, true, 301);
}
BENCHMARK(BM_SeriesStylesPerDepth)->Unit(benchmark::kMillisecond);

void BM_SeriesStylesPerMeasurement(benchmark::State& state)
{
    fillAndReadBack(state, false, 201);
}
BENCHMARK(BM_SeriesStylesPerMeasurement)->Unit(benchmark::kMillisecond);

} // namespace

// A main of its own, because widgets need a QApplication before the first one is built, which
// BENCHMARK_MAIN would not create.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
