/*
 * Sends recorded pages to a PDF file, a report document file or a printer through one interface.
 * The start functions build an output and set a code; OutputPages then adds the chosen pages in
 * order and ends with finish, or with abandon after a failure. PDF files and printing both paint
 * through PagedPainter, while a document only gathers its pages until finish. A native print job
 * becomes a series of temporary PDF files, a new one when the paper changes, and they are
 * submitted together in finish.
 */
#include "PageOutputs.h"

#include "PagedPainter.h"
#include "PrintQueue.h"
#include "ReportControl.h"
#include "ReportDocumentFile.h"
#include "ReportErrorCodes.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <numeric>
#include <vector>

namespace {

// A PDF writer in hundredths of a millimetre.
std::unique_ptr<QPdfWriter> MakePdfWriter(QIODevice* file, const QString& title) {
    // The writer keeps only a plain pointer to the device, so the file must outlive it.
    auto writer = std::make_unique<QPdfWriter>(file);
    writer->setResolution(2540);  // one unit is a hundredth of a millimetre
    writer->setCreator(QStringLiteral("Kestrune"));
    writer->setTitle(title);
    return writer;
}

class PdfOutput final : public PageOutput {
public:
    PdfOutput(const QString& path, const QString& title) : file_(path) {
        // A failed open leaves painter_ null. The other methods use painter_ unchecked, so
        // StartPdfOutput drops an output that has not started.
        if (!file_.open(QIODevice::WriteOnly)) return;
        writer_ = MakePdfWriter(&file_, title);
        painter_ = std::make_unique<PagedPainter>(*writer_, PagedPainter::FailureCodes{ReportCode::DocumentCreate,
                                                                                        ReportCode::DocumentWrite,
                                                                                        ReportCode::DocumentWrite});
    }
    bool started() const { return painter_ != nullptr; }

    int32_t addPage(const RecordedPage& page) override { return painter_->paint(page); }

    int32_t finish() override {
        // Ending the painter writes the closing part of the PDF, so it must come before the commit
        // that puts the file in place.
        int32_t code = painter_->finish();
        if (code == 0 && !file_.commit()) code = ReportCode::DocumentWrite;
        if (code != 0) abandon();
        return code;
    }

    void abandon() override {
        // Painter, writer and file go in this order because each one writes into the next as it
        // ends.
        painter_.reset();
        writer_.reset();
        file_.cancelWriting();
        if (file_.isOpen()) file_.commit();  // after cancelWriting this only discards the temporary file
    }

private:
    QSaveFile file_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PagedPainter> painter_;
};

// Holds the pages in memory and writes them all in finish, so adding a page cannot fail and write
// errors show up only at the end.
class DocumentOutput final : public PageOutput {
public:
    explicit DocumentOutput(const QString& path) : file_(path) { file_.open(QIODevice::WriteOnly); }
    bool started() const { return file_.isOpen(); }

    int32_t addPage(const RecordedPage& page) override {
        pages_.append(page);
        return 0;
    }

    int32_t finish() override {
        if (WriteReportDocument(file_, pages_) && file_.commit()) return 0;
        abandon();
        return ReportCode::DocumentWrite;
    }

    void abandon() override {
        file_.cancelWriting();
        if (file_.isOpen()) file_.commit();
    }

private:
    QSaveFile file_;
    QList<RecordedPage> pages_;
};

class PrinterOutput final : public PageOutput {
public:
    PrinterOutput(QPrinter& printer, std::unique_ptr<QPrinter> owned)
        : owned_(std::move(owned)), printer_(printer), spooled_(printer.outputFormat() == QPrinter::NativeFormat) {
        if (!spooled_) {  // a PDF file in place of paper
            painter_ = std::make_unique<PagedPainter>(printer_, Codes);
            return;
        }
        // The job is spooled here, a file per run of pages on the same paper, then handed to the print server, which
        // answers whether it took it.
        papers_ = PapersOf(printer_);
        // The first run starts before any page is known, with an empty paper name. A failure here
        // leaves painter_ null, which started() reports.
        startRun();
    }
    bool started() const { return painter_ != nullptr; }

    int32_t addPage(const RecordedPage& page) override {
        if (!painter_) return ReportCode::PageStart;  // a run that could not start
        if (spooled_) {
            const QString media = PageMedia(page, papers_);
            // Only the previous run is compared, so page order is kept: papers A4, A4, A3, A4 make
            // three runs. The runPages_ test matters because a new run has no paper name yet;
            // without it the first page would close an unused run, which PagedPainter::finish
            // would fill with a blank page.
            if (runPages_ > 0 && media != runs_.back().media) {
                if (const int32_t code = endRun(); code != 0) return code;
                if (!startRun()) return ReportCode::PageStart;
            }
            runs_.back().media = media;
            ++runPages_;
        }
        return painter_->paint(page);
    }

    int32_t finish() override {
        // painter_ is also null after a run that failed to end, since endRun drops it before it
        // returns.
        if (!painter_) return ReportCode::JobEnd;
        if (!spooled_) return painter_->finish();
        if (const int32_t code = endRun(); code != 0) return code;
        QList<PaperRun> runs;
        // Only file names are passed on; runs_ keeps the temporary files in existence while they
        // are submitted.
        for (const Run& run : runs_) runs.append({run.spool->fileName(), run.media});
        const QueueAnswer answer = SubmitPdfRuns(printer_, runs, title());
        if (answer.jobId > 0) return 0;
        failure_ = printer_.printerName() + u'\n' + answer.reason;
        return ReportCode::JobEnd;
    }

    void abandon() override {
        // The abort must come before painter_ is reset, because the destructor of PagedPainter
        // ends the painter and would complete the output.
        if (!spooled_ && painter_ && painter_->pageCount() > 0) printer_.abort();
        painter_.reset();
        writer_.reset();
        runs_.clear();  // a spooled job is never sent
    }

    QString failure() const override { return failure_; }

private:
    static constexpr PagedPainter::FailureCodes Codes{ReportCode::PrinterContext, ReportCode::PageStart,
                                                      ReportCode::JobEnd};

    // A run's spooled file and its paper.
    struct Run {
        // Held by pointer so that the file stays at one address, which the writer relies on, when
        // the Run is moved or the vector grows.
        std::unique_ptr<QTemporaryFile> spool;
        QString media;
    };

    QString title() const { return printer_.docName().isEmpty() ? ReportJobName : printer_.docName(); }

    // Opens the next run's file and paints on it; false when it cannot be opened.
    bool startRun() {
        // Opened before any member changes, so a failure adds no run.
        auto spool = std::make_unique<QTemporaryFile>();
        if (!spool->open()) return false;
        writer_ = MakePdfWriter(spool.get(), title());
        painter_ = std::make_unique<PagedPainter>(*writer_, Codes, papers_);
        runs_.push_back({std::move(spool), QString()});
        runPages_ = 0;
        return true;
    }

    // Completes the current run's file; 0 or the failure's code.
    int32_t endRun() {
        const int32_t code = painter_->finish();
        painter_.reset();
        writer_.reset();
        if (code != 0) return code;
        QTemporaryFile& spool = *runs_.back().spool;
        // Data may still sit in the file's buffer, and the job is submitted by file name, so it
        // must reach the disk first. The file stays open and is removed when its Run is destroyed.
        if (spool.flush()) return 0;
        failure_ = printer_.printerName() + u'\n' + spool.errorString();
        return ReportCode::JobEnd;
    }

    // Null when the caller keeps the printer. Declared first so that it is destroyed last, after
    // the painter that may still be drawing on it.
    std::unique_ptr<QPrinter> owned_;
    QPrinter& printer_;
    const bool spooled_;  // for the print server, not a PDF file
    std::optional<PrinterPapers> papers_;
    std::vector<Run> runs_;
    int runPages_ = 0;
    // Declared after runs_, so the painter and then the writer are destroyed before the files they
    // write to.
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PagedPainter> painter_;
    QString failure_;
};

std::unique_ptr<PageOutput> StartPrinterJob(QPrinter* printer, std::unique_ptr<QPrinter> owned, int32_t* code) {
    *code = printer && printer->isValid() ? 0 : ReportCode::PrinterContext;
    if (*code != 0) return nullptr;
    auto output = std::make_unique<PrinterOutput>(*printer, std::move(owned));
    if (!output->started()) {
        *code = ReportCode::PrinterContext;
        return nullptr;
    }
    return output;
}

}  // namespace

std::unique_ptr<PageOutput> StartPdfOutput(const QString& path, const QString& title, int32_t* code) {
    auto output = std::make_unique<PdfOutput>(path, title);
    *code = output->started() ? 0 : ReportCode::DocumentCreate;
    if (*code != 0) return nullptr;
    return output;
}

std::unique_ptr<PageOutput> StartDocumentOutput(const QString& path, int32_t* code) {
    auto output = std::make_unique<DocumentOutput>(path);
    *code = output->started() ? 0 : ReportCode::DocumentOpen;
    if (*code != 0) return nullptr;
    return output;
}

std::unique_ptr<PageOutput> StartPrinterOutput(std::unique_ptr<QPrinter> printer, int32_t* code) {
    // The pointer is taken first because the order in which arguments are evaluated is not fixed,
    // and the move could empty printer before get() ran.
    QPrinter* kept = printer.get();
    return StartPrinterJob(kept, std::move(printer), code);
}

std::unique_ptr<PageOutput> StartPrinterOutput(QPrinter& printer, int32_t* code) {
    return StartPrinterJob(&printer, nullptr, code);
}

int32_t OutputPages(std::unique_ptr<PageOutput> output, int32_t code, const QList<RecordedPage>& pages,
                    const QList<int>& order, QString* failure) {
    // On entry code is the result of the start function, so a job that never started returns its
    // own failure.
    if (!output) return code;
    for (qsizetype i = 0; code == 0 && i < order.size(); ++i) code = output->addPage(pages[order[i]]);
    if (code != 0) {
        output->abandon();
        return code;
    }
    code = output->finish();
    if (code != 0 && failure) *failure = output->failure();
    return code;
}

int32_t WritePdfFile(const QString& path, const QList<RecordedPage>& pages) {
    int32_t code = 0;
    auto output = StartPdfOutput(path, ReportJobName, &code);
    QList<int> order(pages.size());
    // Every page once, in sequence: three pages give 0, 1, 2. An empty list still produces a PDF,
    // with the one blank page from PagedPainter::finish.
    std::iota(order.begin(), order.end(), 0);
    return OutputPages(std::move(output), code, pages, order);
}
