// The planner's PDF output of an A3 sheet of six charts (one of each kind, with the settings the
// graph settings dialog gives a new chart of that kind) over a survey of 200 measurements x 100
// depth rows, through the same job the planner's "PDF出力" runs.

#include "BindChartSettings.h"
#include "DataBase01.h"
#include "DocumentOpener.h"
#include "Initialize01.h"
#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "PlannerOutput.h"
#include "PrintJobControl.h"
#include "ProgramFolderFixture.h"
#include "ReportControlStandIn.h"
#include "SurveyDataAccess.h"
#include "frmGraphSetting.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

namespace {

constexpr int Measurements = 200;
constexpr int DepthRows = 100;

class NoOpener final : public DocumentOpener {
public:
    bool open(const QString&) override { return true; }
};

struct Place {
    int kind;
    double x, y, w, h;
};
constexpr Place Places[] = {
    {1, 15, 12, 120, 118}, {2, 150, 12, 120, 118}, {3, 285, 12, 120, 118},
    {4, 15, 148, 120, 136}, {5, 150, 148, 120, 136}, {6, 285, 148, 120, 136},
};

// A new chart of the kind as the graph settings dialog leaves it after OK.
GraphChartRecord dialogChart(int kind)
{
    GraphChartRecord chart = DefaultRecord<GraphChartRecord>(InitGraphChartRecord);
    frmGraphSetting dialog;
    BindChartSettings(1, 1, chart, nullptr, &dialog);
    dialog.findChild<QComboBox*>(QStringLiteral("cboGraphType"))->setCurrentIndex(kind);
    BindChartSettings(0, 1, chart, nullptr, &dialog);
    return chart;
}

// The sample survey's head over 200 measurements of 100 depth rows each, and one A3 sheet of six charts.
bool prepareWorld()
{
    EntryList<SurveyHead> heads;
    if (ListSurveyHeads(InclinometerKind, heads, 0) < 1) return false;
    int32_t id = heads[1].観測ID;
    SurveyRecord sample;
    InitSurveyRecord(sample);
    if (!LoadSaveSurvey(InclinometerKind, LoadSurveyOp, id, sample) || sample.MeasurementList.UpperBound() < 1)
        return false;
    CurrentSurvey = sample;
    CurrentSurvey.MeasurementList = {};
    PlannerKind = InclinometerKind;
    const double first = sample.MeasurementList[1].測定日時;
    for (int i = 1; i <= Measurements; ++i) {
        MeasurementRecord m = DefaultRecord<MeasurementRecord>(InitMeasurementRecord);
        m.測定日時 = first + i * 3;
        m.変動量 = 0.01 * i;
        m.孔内水位 = 2 + 0.01 * (i % 50);
        for (int j = 1; j <= DepthRows; ++j) {
            DepthRow r = DefaultRecord<DepthRow>(InitDepthRow);
            r.№ = int16_t(j);
            r.深度 = j * 0.5;
            r.変動量X = r.変動量Y = 0.001 * ((i * j) % 17);
            r.累計変動量X = 0.02 * i * (DepthRows - j) / DepthRows;
            r.累計変動量Y = -0.5 * r.累計変動量X;
            r.累計変動量XY = r.累計変動量X * 1.118;
            m.Rows.Append(r);
        }
        CurrentSurvey.MeasurementList.Append(m);
    }
    PlannerMeasurementCount = Measurements;
    PlannerDepthCount = DepthRows;
    PlannerFirstDate = CurrentSurvey.MeasurementList[1].測定日時;
    PlannerLastDate = CurrentSurvey.MeasurementList[Measurements].測定日時;
    GraphSheetRecord sheet = DefaultRecord<GraphSheetRecord>(InitGraphSheetRecord);
    sheet.Title = QStringLiteral("六つのグラフ");
    sheet.SheetType = 1;
    sheet.開始日時 = PlannerFirstDate;
    sheet.終了日時 = PlannerLastDate;
    for (const Place& p : Places) {
        GraphChartRecord chart = dialogChart(p.kind);
        chart.OffsetX = p.x;
        chart.OffsetY = p.y;
        chart.SizeX = p.w;
        chart.SizeY = p.h;
        chart.FrameFlag = 1;
        sheet.Charts.Append(chart);
    }
    for (int l = 1; l <= Measurements; ++l) sheet.MeasurementLines.Append(DefaultRecord<GraphLineRecord>(InitGraphLineRecord));
    sheet.DepthLines.Resize(DepthRows);
    PlannerSheets = {};
    PlannerSheets.Append(sheet);
    // Sheet 2: the first three charts only (water level, rainfall, cumulative profile), to tell
    // the time-chart part from the depth and direction charts.
    GraphSheetRecord timeCharts = sheet;
    timeCharts.Charts.Resize(3);
    PlannerSheets.Append(timeCharts);
    return true;
}

void PlannerSheetToPdf(benchmark::State& state)
{
    const auto sheetNo = int16_t(state.range(0));
    NoOpener opener;
    SetDocumentOpener(&opener);
    ReportControlStandIn control;
    SetPrintJobControl(&control);
    for (auto _ : state) {
        if (OutputGraphSheet(5, 1, sheetNo)) {
            state.SkipWithError("the job was abandoned");
            break;
        }
    }
    SetPrintJobControl(nullptr);
    SetDocumentOpener(nullptr);
}
// Argument: the sheet (1 all six kinds, 2 the first three).
BENCHMARK(PlannerSheetToPdf)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramFolderFixture folder;
    if (!InitializeApplication(folder.programFolder()) || !prepareWorld()) {
        fprintf(stderr, "the sample world did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseAllDatabases();
    return 0;
}
