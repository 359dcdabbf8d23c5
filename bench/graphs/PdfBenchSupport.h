#pragma once
// What the PDF benchmarks share: an opener that opens nothing, a program folder holding the
// report forms (from KES_PROGRAM_DIR when it has them, else from the source tree), and the
// timing of charts drawn onto a recorded page.

#include "ClassCrDraw.h"
#include "DocumentOpener.h"
#include "PrintJob.h"
#include "ProgramFolders.h"
#include "ReportControlStandIn.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class NoOpener final : public DocumentOpener {
public:
    bool open(const QString&) override { return true; }
};

// Copies the report forms into the folder and makes it the program folder.
inline void UseFolderWithReportForms(const QTemporaryDir& folder) {
    const QString program = qEnvironmentVariable("KES_PROGRAM_DIR");
    const QString forms = QFile::exists(program + QStringLiteral("/SheetA4.crf")) ? program
                                                                                   : QStringLiteral(KES_REPORT_FORMS_DIR);
    for (const QString& name : QDir(forms).entryList({QStringLiteral("*.crf")}))
        QFile::copy(QDir(forms).filePath(name), folder.filePath(name));
    ProgramFolder = folder.path();
}

// Times drawCharts(ClassCrDraw&) alone, on a page our report control records, without writing
// the PDF file: the job's start and end stay out of the timing.
template <class DrawCharts>
void TimeRecordedDrawing(benchmark::State& state, DrawCharts drawCharts) {
    ReportControlStandIn control;
    for (auto _ : state) {
        state.PauseTiming();
        auto draw = std::make_unique<ClassCrDraw>();
        if (draw->OutStart(control, OutTypePdf) != 0 || draw->OutOpenForm(1) != 0) {
            state.SkipWithError("the job did not start");
            break;
        }
        state.ResumeTiming();
        drawCharts(*draw);
        state.PauseTiming();
        draw->OutAbort(0);
        draw.reset();
        state.ResumeTiming();
    }
}
