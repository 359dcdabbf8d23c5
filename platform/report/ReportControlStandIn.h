#pragma once
// Our report control: records each page as a display list on its form and sends it to a
// PDF file, the printer or a report document. Drawing settings carry over from page to
// page within a job. One job at a time.

#include "PageDisplayList.h"
#include "ReportControl.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class PageOutput;
class QPrinter;
class StandInForm;

class ReportControlStandIn final : public ReportControl {
public:
    ReportControlStandIn();
    ~ReportControlStandIn() override;
    ReportControlStandIn(const ReportControlStandIn&) = delete;
    ReportControlStandIn& operator=(const ReportControlStandIn&) = delete;

    // The installed printers; empty means there is none. Tests replace it.
    std::function<QStringList()> printerNames;
    // Makes the printer of a job, full-page; an empty name is the default printer.
    std::function<std::unique_ptr<QPrinter>(const QString& printerName)> makePrinter;
    // Told of every page output, in order (tests look at the display lists).
    std::function<void(const RecordedPage&)> pageObserver;

    int32_t initialize() override;
    int32_t printerCount() override;
    int32_t startPrinter(const QString& printerName, const QString& documentName) override;
    int32_t startDocument(const QString& filePath, const QString& documentName) override;
    int32_t startOption(int32_t option, const QString& filePath) override;
    std::shared_ptr<ReportForm> openForm(const QString& formFilePath) override;
    int32_t attachForm(ReportForm& form) override;
    void setPrintScale(int16_t percent) override;
    void setProperty8(int32_t value) override;
    int32_t endPrinter() override;
    int32_t endDocument() override;
    int32_t endOption() override;
    void abortPrinter() override;
    void abortDocument() override;
    void abortOption() override;
    QString failureText() const override { return failure_; }

    bool jobOpen() const { return output_ != nullptr; }

private:
    friend class StandInForm;
    enum class JobKind { None, Printer, Document, Pdf };

    int32_t outputPage(RecordedPage page);
    void remember(const PageOp& setting);
    QList<PageOp> carriedSettings() const;
    int32_t startJob(JobKind kind, std::unique_ptr<PageOutput> output, int32_t code);
    int32_t endJob(JobKind kind, int32_t notStarted);
    void abortJob(JobKind kind);

    std::unique_ptr<PageOutput> output_;
    JobKind job_ = JobKind::None;
    QList<PageOp> settings_;  // the last operation of each setting kind
    int32_t printScale_ = 100;
    QString failure_;  // of the last job's end
    std::vector<std::weak_ptr<StandInForm>> forms_;
};
