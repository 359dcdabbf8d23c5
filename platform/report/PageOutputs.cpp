#include "PageOutputs.h"

#include "PagedPainter.h"
#include "ReportControl.h"
#include "ReportDocumentFile.h"
#include "ReportErrorCodes.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {

class PdfOutput final : public PageOutput {
public:
    PdfOutput(const QString& path, const QString& title) : file_(path) {
        if (!file_.open(QIODevice::WriteOnly)) return;
        writer_ = std::make_unique<QPdfWriter>(&file_);
        writer_->setResolution(2540);  // one unit is a hundredth of a millimetre
        writer_->setCreator(QStringLiteral("Kestrune"));
        writer_->setTitle(title);
        painter_ = std::make_unique<PagedPainter>(*writer_, PagedPainter::FailureCodes{ReportCode::DocumentCreate,
                                                                                        ReportCode::DocumentWrite,
                                                                                        ReportCode::DocumentWrite});
    }
    bool started() const { return painter_ != nullptr; }

    int32_t addPage(const RecordedPage& page) override { return painter_->paint(page); }

    int32_t finish() override {
        int32_t code = painter_->finish();
        if (code == 0 && !file_.commit()) code = ReportCode::DocumentWrite;
        if (code != 0) abandon();
        return code;
    }

    void abandon() override {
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
    explicit PrinterOutput(std::unique_ptr<QPrinter> printer)
        : printer_(std::move(printer)),
          painter_(*printer_, {ReportCode::PrinterContext, ReportCode::PageStart, ReportCode::JobEnd}) {}

    int32_t addPage(const RecordedPage& page) override { return painter_.paint(page); }
    int32_t finish() override { return painter_.finish(); }
    void abandon() override {
        if (painter_.pageCount() > 0) printer_->abort();
    }

private:
    std::unique_ptr<QPrinter> printer_;
    PagedPainter painter_;
};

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
    *code = printer && printer->isValid() ? 0 : ReportCode::PrinterContext;
    if (*code != 0) return nullptr;
    return std::make_unique<PrinterOutput>(std::move(printer));
}

int32_t WritePdfFile(const QString& path, const QList<RecordedPage>& pages) {
    int32_t code = 0;
    auto output = StartPdfOutput(path, ReportJobName, &code);
    for (qsizetype i = 0; output && code == 0 && i < pages.size(); ++i) code = output->addPage(pages[i]);
    if (!output) return code;
    if (code != 0) {
        output->abandon();
        return code;
    }
    return output->finish();
}
