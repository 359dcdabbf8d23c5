// A survey of 200 measurements of 100 depth rows: an A3 sheet with a change-by-depth chart in its
// overlay layout (100 depths x 3 series), one with a direction-of-change chart in its time
// layout, and the inclinometer tables of every measurement, each to a PDF file through our
// report control. Targets: a sheet under 0.1 s, a table page under 20 ms.

#include "ClassCrDraw.h"
#include "DateSerial.h"
#include "DocumentOpener.h"
#include "OpenSurveyState.h"
#include "PrintJob.h"
#include "PrintSheet02.h"
#include "PrintSheet03.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"
#include "ReportControlStandIn.h"
#include "ValueMarkers.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Times the printing of graph sheets and measurement tables to PDF from one synthetic survey. main
// fills the globals the printing code works from, such as ProgramFolder and CurrentSurvey, before
// any benchmark runs. Each job follows the same order: OutStart once, then OutOpenForm, the
// drawing and PrintOut for each page, and OutEnd at the end. The opener here reports success
// without opening anything, so no viewer starts while the clock runs.
class NoOpener final : public DocumentOpener {
public:
    bool open(const QString&) override { return true; }
};

constexpr int kMeasurements = 200;
constexpr int kRows = 100;

SurveyRecord LargeSurvey() {
    SurveyRecord survey;
    survey.Kind = InclinometerKind;
    survey.Head.調査名称 = QStringLiteral("ベンチマーク地区地すべり観測");
    survey.Head.測点名 = QStringLiteral("BV-9");
    survey.Detail.地盤標高 = 120.5;
    // MissingValue stands for a value that is not set, as opposed to a real 0.
    survey.Detail.変動量最大値 = MissingValue;
    const double start = Runtime::DateSerial(2010, 1, 1);
    for (int m = 1; m <= kMeasurements; ++m) {
        MeasurementRecord measurement;
        // One measurement a week, at 0.4 of a day, which is 09:36; the last lies 1,393 days after
        // the first.
        measurement.測定日時 = start + 7 * (m - 1) + 0.4;
        measurement.孔内水位 = 3.2;
        measurement.天候 = QStringLiteral("晴");
        measurement.測定者 = QStringLiteral("計測 太郎");
        for (int r = 1; r <= kRows; ++r) {
            DepthRow row;
            row.深度 = 0.5 * r;
            // t grows with the measurement and d shrinks with depth to 0 in the last row, so the
            // cumulative curves lean out from a fixed foot. Measurement 200 has t = 2 and d = 0.99
            // in row 1, hence 19.8 in X and -9.9 in Y.
            const double t = m * 0.01, d = (kRows - r) * 0.01;
            row.指示値X1 = 10 + r;
            row.指示値Y1 = -5 + r;
            row.指示値X2 = -10 - r;
            row.指示値Y2 = 5 - r;
            row.測定値X = 20 + r;
            row.測定値Y = -10 + r;
            row.初期値X = 20;
            row.初期値Y = -10;
            row.変動量X = 0.1 * std::sin(m + r);
            row.変動量Y = 0.1 * std::cos(m + r);
            row.変動量XY = std::hypot(row.変動量X, row.変動量Y);
            row.累計変動量X = t * d * 10;
            row.累計変動量Y = -t * d * 5;
            row.累計変動量XY = std::hypot(row.累計変動量X, row.累計変動量Y);
            measurement.Rows.Append(row);
        }
        survey.MeasurementList.Append(measurement);
    }
    return survey;
}

GraphSheetRecord SheetOf(const GraphChartRecord& chart) {
    GraphSheetRecord sheet;
    sheet.SheetType = 1;
    // Needs CurrentSurvey to be filled already. The lists count from 1, and the extra day below
    // keeps the last measurement inside the period.
    sheet.開始日時 = CurrentSurvey.MeasurementList[1].測定日時;
    sheet.終了日時 = CurrentSurvey.MeasurementList[kMeasurements].測定日時 + 1;
    sheet.Charts.Append(chart);
    return sheet;
}

GraphChartRecord BigChart(int32_t kind, bool overwrite) {
    GraphChartRecord c;
    c.GraphType = kind;
    c.OffsetX = 20;
    c.OffsetY = 20;
    c.SizeX = 380;
    c.SizeY = 260;
    c.FrameFlag = c.TitleFlag = true;
    c.Title = QStringLiteral("ベンチマーク");
    c.DateType = 1;
    c.Overwrite = overwrite;
    // The depth axis runs from 0 to 50 because the deepest of the 100 rows lies at 0.5 * 100 = 50.
    c.AxisY = AxisSetting{0, 50, 5, 2, 0, 0, 0};
    c.AxisX = AxisSetting{0, 10, 2, 2, 8, 0, 0};
    // Turns on series 1 to 3, leaving index 0 alone, each with its own line type and colour; the
    // products are 0x0000FF, 0x0001FE and 0x0002FD.
    for (int k = 1; k <= 3; ++k) c.Series[std::size_t(k)] = SeriesStyle{true, k, 1, 0x0000FF * k, QString(), 0, 0};
    return c;
}

// Prints sheet 1 of the planner to PDF once per iteration.
void SheetToPdf(benchmark::State& state, const GraphChartRecord& chart) {
    NoOpener opener;
    SetDocumentOpener(&opener);
    ReportControlStandIn control;
    // Drops the sheet of an earlier benchmark, so the one appended next is number 1, the number
    // the job asks for.
    PlannerSheets.Reset();
    PlannerSheets.Append(SheetOf(chart));
    PlannerKind = InclinometerKind;
    PrintJob job;
    job.OutType = OutTypePdf;
    job.InstrumentKind = InclinometerKind;
    job.SheetNo = 1;
    for (auto _ : state) {
        ClassCrDraw draw;
        // If OutStart fails, the || keeps OutOpenForm from being called on a job that never began.
        if (draw.OutStart(control, OutTypePdf) != 0 || draw.OutOpenForm(1) != 0) {
            state.SkipWithError("the job did not start");
            break;
        }
        PrintGraphSheet(draw, job);
        if (draw.PrintOut() != 0 || draw.OutEnd() != 0) {
            state.SkipWithError("the page did not go out");
            break;
        }
    }
    // The opener is a local object, so the registered pointer must be cleared before this function
    // returns; the breaks above lead here too.
    SetDocumentOpener(nullptr);
}

void DepthHistoryOverlayToPdf(benchmark::State& state) { SheetToPdf(state, BigChart(4, true)); }
BENCHMARK(DepthHistoryOverlayToPdf)->Unit(benchmark::kMillisecond);

void DirectionTimeLayoutToPdf(benchmark::State& state) { SheetToPdf(state, BigChart(6, false)); }
BENCHMARK(DirectionTimeLayoutToPdf)->Unit(benchmark::kMillisecond);

// The tables of every measurement, 30 rows a page on A4, in one job; time per page reported.
void TiltTablesToPdf(benchmark::State& state) {
    NoOpener opener;
    SetDocumentOpener(&opener);
    ReportControlStandIn control;
    const int measurements = int(state.range(0));
    int64_t pages = 0;
    for (auto _ : state) {
        ClassCrDraw draw;
        if (draw.OutStart(control, OutTypePdf) != 0) {
            state.SkipWithError("the job did not start");
            break;
        }
        for (int16_t m = 1; m <= measurements; ++m) {
            // Pages start at rows 1, 31, 61 and 91, the last one with only 10 rows: four pages per
            // measurement, 800 for all 200. The cast is needed because the sum is an int.
            for (int16_t first = 1; first <= kRows; first = int16_t(first + 30)) {
                PrintJob job;
                job.OutType = OutTypePdf;
                job.SheetCode = 22;
                job.MeasurementNo = m;
                job.FirstDepthRow = first;
                job.DirectionDiagram = -1;
                job.RowsPerPage = 30;
                job.RowHeight = 5.2;
                job.FontSize = 3;
                // A form is opened for each page, while OutStart and OutEnd enclose the whole run,
                // so all tables go out as one job.
                if (draw.OutOpenForm(22, QString(), 1, 97, 6, 9) != 0) {
                    state.SkipWithError("a page did not open");
                    return;
                }
                PrintTiltCalcSheet(draw, job);
                if (draw.PrintOut() != 0) {
                    state.SkipWithError("a page did not go out");
                    return;
                }
                ++pages;
            }
        }
        if (draw.OutEnd() != 0) state.SkipWithError("the job did not end");
    }
    // The rate is thousands of pages per second, and inverting it gives milliseconds per page: 800
    // pages in 8 s are 0.1, inverted 10.
    state.counters["ms_per_page"] =
        benchmark::Counter(double(pages) / 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    SetDocumentOpener(nullptr);
}
// A single iteration already prints every page, so the time per page is an average over all of
// them.
BENCHMARK(TiltTablesToPdf)->Arg(kMeasurements)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    // The environment variable takes precedence over the forms folder set at build time.
    const QString forms = qEnvironmentVariable("KES_PROGRAM_DIR", QStringLiteral(KES_REPORT_FORMS_DIR));
    for (const QString& name : QDir(forms).entryList({QStringLiteral("*.crf")}))
        QFile::copy(QDir(forms).filePath(name), folder.filePath(name));
    // The temporary folder is deleted when main returns, so it outlasts every benchmark that reads
    // forms from it.
    ProgramFolder = folder.path();
    InputDigits = 2;
    ComputedDigits = 3;
    // Has to be set before the benchmarks run, because SheetOf takes its dates from it.
    CurrentSurvey = LargeSurvey();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
