// The rainfall chart to a PDF file over one year and over 31 years (1995 to 2025) of rain on
// every day: bars, the effective rainfall over 7 days and the cumulative curve, one segment of
// each a day, on an A3 sheet. The cost grows with the days of the period.

#include "ClassCrDraw.h"
#include "DateSerial.h"
#include "OpenSurveyState.h"
#include "PdfBenchSupport.h"
#include "PlotGraph02.h"
#include "RainfallRecords.h"
#include "RecordingReportControl.h"
#include "ReportControlStandIn.h"
#include "ThreeChartSheet.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

using Runtime::DateSerial;

const double First = DateSerial(1995, 1, 1);
const double Last = DateSerial(2025, 12, 31);

// Rain on every day of the 31 years, 0.5 to 60 mm, held in memory as the chart's station.
void holdStationWithDailyRain() {
    RainfallStation station;
    uint32_t seed = 2024;
    for (double day = First; day <= Last; day += 1) {
        seed = seed * 1664525u + 1013904223u;
        RainfallRow row;
        row.観測日時 = day;
        row.雨量 = 0.5 + std::round(double(seed >> 8) / double(1u << 24) * 119) / 2;
        station.Rows.Append(row);
    }
    AccumulateDailyRainfall(station.DailyRainfall, station.Rows.Entries());
    CurrentRainfallStation = station;
}

// The rainfall chart of the A3 sheet, 370 mm wide, over the years from 1995; the effective
// rainfall looks back 7 days.
GraphSheetRecord sheetOverYears(int years, GraphChartRecord& chart) {
    const GraphSheetRecord sheet = ThreeChartA3Sheet(First, DateSerial(1995 + years - 1, 12, 31));
    chart = sheet.Charts[1];
    chart.SizeX = 370;
    chart.SizeY = 200;
    chart.DateType = 0;  // the date axis of 31 years draws no ticks: compare the days alone
    return sheet;
}

// Draws the chart on a page of the control; false when the job fails.
bool plotPage(ReportControl& control, const GraphSheetRecord& sheet, const GraphChartRecord& chart) {
    PrintJob job;
    job.OutType = OutTypePdf;
    job.InstrumentKind = 0;  // the station held in memory
    ClassCrDraw draw;
    if (draw.OutStart(control, OutTypePdf) != 0 || draw.OutOpenForm(1) != 0) return false;
    PlotRainfallChart(draw, job, sheet, chart);
    return draw.PrintOut() == 0 && draw.OutEnd() == 0;
}

void RainfallChartToPdf(benchmark::State& state) {
    NoOpener opener;
    SetDocumentOpener(&opener);
    GraphChartRecord chart;
    const GraphSheetRecord sheet = sheetOverYears(int(state.range(0)), chart);
    const int64_t days = int64_t(sheet.終了日時 - sheet.開始日時) + 1;

    // Every day drawn: at least a bar a day (the curves break where they leave the axis).
    RecordingReportControl recording;
    if (!plotPage(recording, sheet, chart)) {
        state.SkipWithError("the recorded page did not go out");
        SetDocumentOpener(nullptr);
        return;
    }
    if (recording.log->only({"line"}).size() < days) {
        state.SkipWithError("days of the period were not drawn");
        SetDocumentOpener(nullptr);
        return;
    }

    ReportControlStandIn control;
    for (auto _ : state) {
        if (!plotPage(control, sheet, chart)) {
            state.SkipWithError("the PDF did not go out");
            break;
        }
    }
    state.SetComplexityN(days);
    state.counters["days"] = double(days);
    SetDocumentOpener(nullptr);
}
BENCHMARK(RainfallChartToPdf)->Arg(1)->Arg(31)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The chart alone (the page recorded as a display list by our report control), without writing
// the PDF file.
void RainfallChartDrawingOnly(benchmark::State& state) {
    GraphChartRecord chart;
    const GraphSheetRecord sheet = sheetOverYears(int(state.range(0)), chart);
    PrintJob job;
    job.OutType = OutTypePdf;
    job.InstrumentKind = 0;
    TimeRecordedDrawing(state, [&](ClassCrDraw& draw) { PlotRainfallChart(draw, job, sheet, chart); });
    state.SetComplexityN(int64_t(sheet.終了日時 - sheet.開始日時) + 1);
}
BENCHMARK(RainfallChartDrawingOnly)->Arg(1)->Arg(31)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    UseFolderWithReportForms(folder);
    holdStationWithDailyRain();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
