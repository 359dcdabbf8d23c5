// Start-up up to the main window without the splash's fixed wait: InitializeApplication on the
// sample files, in a private program folder, documents folder and settings store.

#include "DataBase01.h"
#include "Initialize01.h"
#include "RegSub01.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A program folder with the built templates and samples, and a home of its own.
struct StartupWorld {
    QTemporaryDir root;
    StartupWorld() {
        for (const char* folder : {"program", "home", "config"}) QDir(root.path()).mkpath(QLatin1String(folder));
        qputenv("HOME", (root.path() + QStringLiteral("/home")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root.path() + QStringLiteral("/config")).toLocal8Bit());
        for (const char* name : {"MasterKR.db0", "MeasureKR.DB0", "RainfallData.DB0", "SampleAme.AME", "SampleHizumi.DKR"})
            QFile::copy(QStringLiteral(KES_TEMPLATE_FOLDER "/") + QLatin1String(name),
                        programFolder() + u'/' + QLatin1String(name));
    }
    QString programFolder() const { return root.path() + QStringLiteral("/program"); }
};

// The usual start: the settings name the master, the rainfall file and the data file, and
// each is checked.
void BM_StartWithSetFiles(benchmark::State& state) {
    StartupWorld world;
    if (!InitializeApplication(world.programFolder())) state.SkipWithError("first start failed");
    SaveProgramSettings();
    for (auto _ : state) benchmark::DoNotOptimize(InitializeApplication(world.programFolder()));
}
BENCHMARK(BM_StartWithSetFiles)->Unit(benchmark::kMillisecond);

// The first start: the master made from its template, both samples copied and checked.
void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<StartupWorld>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(InitializeApplication(world->programFolder()));
        state.PauseTiming();
        CloseAllDatabases();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
