// A4 pages of many texts: 10,000 lines and 2,000 texts through the drawing class to a DXF
// file (goal: under 50 ms), and 2,000 texts through the report stand-in to PDF (under 0.1 s).

#include "ClassCrDraw.h"
#include "DocumentOpener.h"
#include "DxfCadDocument.h"
#include "PrintJob.h"
#include "ProgramFolders.h"
#include "ReportControlStandIn.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

class NoOpener final : public DocumentOpener {
public:
    bool open(const QString&) override { return true; }
};

// 2,000 texts in 40 rows of 50: a number, a short Japanese caption, alternately.
void DrawTexts(ClassCrDraw& draw) {
    draw.SetFont(2.5);
    for (int i = 0; i < 2000; ++i) {
        const double x = 8 + (i % 50) * 5.6, y = 8 + (i / 50) * 4.8;
        if (i % 2 == 0)
            draw.drText(x, y, QString::number(i * 0.25, 'f', 2), 2, 2);
        else
            draw.drText(x, y, QStringLiteral("観測%1").arg(i % 10), 0, 1);
    }
}

void DrawLines(ClassCrDraw& draw) {
    for (int i = 0; i < 10000; ++i) {
        const double x = 5 + (i % 200) * 1.4, y = 5 + (i / 200) * 4;
        if (i % 1000 == 0) draw.SetLine(1 + (i / 1000) % 5, 1 + (i / 1000) % 4, 0);
        draw.drLine(x, y, x + 1, y + 3);
    }
}

// Runs one job of one A4 landscape page of the output type.
bool RunJob(ReportControl& control, int32_t outType, bool lines) {
    ClassCrDraw draw;
    if (draw.OutStart(control, outType) != 0 || draw.OutOpenForm(0) != 0) return false;
    draw.Origin = 6;
    if (lines) DrawLines(draw);
    DrawTexts(draw);
    return draw.PrintOut() == 0 && draw.OutEnd() == 0;
}

void LinesAndTextsToDxf(benchmark::State& state) {
    InstallDxfCadDocument([] { return ProgramFolder; }, [](const QString&) {});
    ReportControlStandIn control;
    for (auto _ : state)
        if (!RunJob(control, OutTypeCad, true)) {
            state.SkipWithError("the CAD job failed");
            break;
        }
    CadDocumentFactory = nullptr;
}
BENCHMARK(LinesAndTextsToDxf)->Unit(benchmark::kMillisecond);

void TextsToPdf(benchmark::State& state) {
    NoOpener opener;
    SetDocumentOpener(&opener);
    ReportControlStandIn control;
    for (auto _ : state)
        if (!RunJob(control, OutTypePdf, false)) {
            state.SkipWithError("the PDF job failed");
            break;
        }
    SetDocumentOpener(nullptr);
}
BENCHMARK(TextsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    const QString forms = qEnvironmentVariable("KES_PROGRAM_DIR", QStringLiteral(KES_REPORT_FORMS_DIR));
    QFile::copy(QDir(forms).filePath(QStringLiteral("SheetA4.crf")), folder.filePath(QStringLiteral("SheetA4.crf")));
    ProgramFolder = folder.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
