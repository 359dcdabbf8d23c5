// An A3 graph sheet of 20,000 segments and 200 circles, through the drawing class and our
// report control to a PDF file.

#include "ClassCrDraw.h"
#include "DocumentOpener.h"
#include "ProgramFolders.h"
#include "ReportControlStandIn.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Answers that the finished document was opened without starting a viewer, so that no outside
// program runs in the timed loop.
class NoOpener final : public DocumentOpener {
public:
    bool open(const QString&) override { return true; }
};

// Segments lie in 50 rows of 400: i = 19999 starts at x = 409, y = 10 + 49 * 5.5 = 279.5. The line
// setting changes once per 1000 segments, 20 times in all. The last circle, i = 199, has its
// centre at 381, 263 and radius 7.
void DrawSheet(ClassCrDraw& draw) {
    draw.Origin = 6;
    for (int i = 0; i < 20000; ++i) {
        const double x = 10 + (i % 400), y = 10 + (i / 400) * 5.5;
        if (i % 1000 == 0) draw.SetLine(1 + (i / 1000) % 5, 1 + (i / 1000) % 3, 0);
        draw.drLine(x, y, x + 0.8, y + 2.5);
    }
    for (int i = 0; i < 200; ++i) draw.drCircle(20 + (i % 20) * 19, 20 + (i / 20) * 27, 3 + i % 5, 1, 1, 0, 0, 0);
}

void ReportA3SheetToPdf(benchmark::State& state) {
    NoOpener opener;
    SetDocumentOpener(&opener);
    ReportControlStandIn control;
    for (auto _ : state) {
        // Each iteration is a whole job with a drawing object of its own. A non-zero answer from
        // any step ends the run, and break rather than return still reaches the reset of the
        // opener below.
        ClassCrDraw draw;
        if (draw.OutStart(control, 5) != 0 || draw.OutOpenForm(1) != 0) {
            state.SkipWithError("the job did not start");
            break;
        }
        DrawSheet(draw);
        if (draw.PrintOut() != 0 || draw.OutEnd() != 0) {
            state.SkipWithError("the page did not go out");
            break;
        }
    }
    // The opener is a local object, so its pointer is withdrawn before it goes out of scope.
    SetDocumentOpener(nullptr);
}
BENCHMARK(ReportA3SheetToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The forms from the program folder; the PDF goes to a folder of its own.
    QTemporaryDir folder;
    const QString forms = qEnvironmentVariable("KES_PROGRAM_DIR", QStringLiteral(KES_REPORT_FORMS_DIR));
    for (const QString& name : QDir(forms).entryList({QStringLiteral("*.crf")}))
        QFile::copy(QDir(forms).filePath(name), folder.filePath(name));
    // Set before the benchmarks run.
    ProgramFolder = folder.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
