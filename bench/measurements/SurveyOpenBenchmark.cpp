// Opening a survey of 200 measurements x 100 depth rows in the inclinometer survey window
// (load, recompute every measurement, fill the window), beside the load and the recomputation
// alone: the window's own share should stay within a fifth of the rest.

#include "DataBase01.h"
#include "FlexGrid.h"
#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "ProgramSettings.h"
#include "Recalculation.h"
#include "SurveyDataAccess.h"
#include "SurveyProcedures.h"
#include "frm傾斜Input.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Measurements = 200;
constexpr int DepthRows = 100;

SurveyRecord benchSurvey() {
    SurveyRecord survey;
    InitSurveyRecord(survey);
    survey.Head = {-1, QStringLiteral("ベンチ"), QStringLiteral("BV-1"), 1};
    for (int i = 1; i <= Measurements; ++i) {
        MeasurementRecord m = DefaultRecord<MeasurementRecord>(InitMeasurementRecord);
        // Weekly measurements, each at 9:00 (0.375 of a day), with serials from 39007.375 to
        // 40400.375.
        m.測定日時 = 39000 + 7 * i + 0.375;
        m.測定者 = QStringLiteral("山田");
        m.孔内水位 = 3 + 0.01 * i;
        m.初期値測定日時 = i % 2;  // first and previous measurement in turn
        for (int j = 1; j <= DepthRows; ++j) {
            DepthRow r = DefaultRecord<DepthRow>(InitDepthRow);
            r.№ = int16_t(j);
            r.深度 = 0.5 * j;
            // The two readings of a pair nearly mirror each other: at i = 200, j = 100 the X pair
            // is 139 and -134.4. Their sum, 0.023 * i, changes with the measurement but not with
            // the depth.
            r.指示値X1 = 100 + 0.01 * i + 0.37 * j;
            r.指示値X2 = -100 + 0.013 * i - 0.37 * j;
            r.指示値Y1 = 50 - 0.02 * i + 0.11 * j;
            r.指示値Y2 = -50 + 0.017 * i - 0.11 * j;
            m.Rows.Append(r);
        }
        survey.MeasurementList.Append(m);
    }
    return survey;
}

// A copy of the empty data file holding the bench survey.
struct BenchFile {
    BenchFile() {
        path = dir.filePath(QStringLiteral("Bench.DKR"));
        // The copy takes over the permissions of the template, which may be read-only, so write
        // access is set before the survey is saved.
        stored = QFile::copy(QStringLiteral(KES_TEMPLATE_FOLDER "/MeasureKR.DB0"), path) &&
                 QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        CurrentDataFilePath = path;
        SurveyRecord survey = benchSurvey();
        // The save is tried only on a usable copy, and it must replace the initial -1 in id with a
        // positive number, which the benchmarks then load by.
        stored = stored && SaveSurvey(InclinometerKind, id, survey) && id > 0;
        CloseAllDatabases();
    }
    // The body runs before the members are destroyed, so the databases are closed before dir
    // deletes the folder that holds the file.
    ~BenchFile() {
        CloseAllDatabases();
        CurrentDataFilePath.clear();
    }
    QTemporaryDir dir;
    QString path;
    int32_t id = -1;
    bool stored = false;
};

// Closing first makes each load open the data file again, and that cost is part of the time. The
// id is a copy, so the caller's stays the same for the next pass. The list counts from 1, so its
// upper bound equals the number of measurements.
bool loadInto(int32_t id, SurveyRecord& survey) {
    CloseAllDatabases();
    return LoadSaveSurvey(InclinometerKind, LoadSurveyOp, id, survey) &&
           survey.MeasurementList.UpperBound() == Measurements;
}

void BM_LoadOnly(benchmark::State& state) {
    BenchFile file;
    if (!file.stored) return state.SkipWithError("the bench survey could not be stored");
    for (auto _ : state) {
        // A new record for each pass, so nothing loaded or recomputed earlier carries over.
        SurveyRecord survey;
        if (!loadInto(file.id, survey)) return state.SkipWithError("the survey did not load whole");
    }
}

void BM_LoadAndRecompute(benchmark::State& state) {
    BenchFile file;
    if (!file.stored) return state.SkipWithError("the bench survey could not be stored");
    for (auto _ : state) {
        SurveyRecord survey;
        if (!loadInto(file.id, survey)) return state.SkipWithError("the survey did not load whole");
        RecalcAllMeasurements(survey);
        benchmark::DoNotOptimize(survey.MeasurementList[Measurements].変動量);
    }
}

void BM_OpenInSurveyWindow(benchmark::State& state) {
    BenchFile file;
    if (!file.stored) return state.SkipWithError("the bench survey could not be stored");
    // Built once outside the timing and never shown here, so the loop measures refilling an
    // existing window. Declared after file, it is destroyed before the data file is closed and
    // removed.
    frm傾斜Input window;
    const FlexGrid* grid = window.findChild<FlexGrid*>(QStringLiteral("grid傾斜試験"));
    for (auto _ : state) {
        // The same close as in loadInto, so the times of the three benchmarks can be compared.
        CloseAllDatabases();
        CurrentSurveyId = file.id;
        OpenSaveTiltSurvey(1, &window);
        // The grid has one row more than the measurements, 201 for 200, so both the loaded survey
        // and the filled window are checked.
        if (CurrentSurvey.MeasurementList.UpperBound() != Measurements || grid->rows() != Measurements + 1)
            return state.SkipWithError("the survey window does not list every measurement");
    }
}

BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndRecompute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInSurveyWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir settings;  // the survey window keeps its place in a private settings store
    // Set before the application and any window exist, so no settings are read from the user's own
    // store. The folder is declared before app and therefore outlives it.
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the options it knows; anything left over ends the program with 1 before a
    // benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
