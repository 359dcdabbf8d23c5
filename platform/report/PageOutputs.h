#pragma once
// Where a print job's pages go: a PDF file, a printer or a report document file.
// Files are written through QSaveFile, so a failed or abandoned job leaves no partial file.

#include "PageDisplayList.h"

#include <QString>

#include <cstdint>
#include <memory>

class QPrinter;

class PageOutput {
public:
    virtual ~PageOutput() = default;
    virtual int32_t addPage(const RecordedPage& page) = 0;
    // Completes the output; 0 when the file or print job is complete.
    virtual int32_t finish() = 0;
    // Drops the output; a partial file is deleted.
    virtual void abandon() = 0;
    // After a failed finish, what failed and why, one a line (a printer's name and its print server's reason);
    // empty where the code says it all.
    virtual QString failure() const { return {}; }
};

// Each sets *code (0 or the failure code) and returns the output, or nothing on failure.
std::unique_ptr<PageOutput> StartPdfOutput(const QString& path, const QString& title, int32_t* code);
std::unique_ptr<PageOutput> StartDocumentOutput(const QString& path, int32_t* code);
// A printer of the print system gets the pages as jobs that the program hands over itself, one per run of consecutive
// pages on the same paper (SubmitPdfRuns), each page on paper the printer has (PagePaper); a printer that writes a PDF
// file gets them as they are.
std::unique_ptr<PageOutput> StartPrinterOutput(std::unique_ptr<QPrinter> printer, int32_t* code);
// The same on a printer the caller keeps until the output is finished or dropped.
std::unique_ptr<PageOutput> StartPrinterOutput(QPrinter& printer, int32_t* code);

// Adds the pages of order (indexes into pages) to a started output and finishes it, or drops it at the first
// failure; 0 or the failure's code, and what failed in *failure.
int32_t OutputPages(std::unique_ptr<PageOutput> output, int32_t code, const QList<RecordedPage>& pages,
                    const QList<int>& order, QString* failure = nullptr);

// Writes pages to a PDF file in one go (the viewer's "save as PDF"); 0 or a failure code.
int32_t WritePdfFile(const QString& path, const QList<RecordedPage>& pages);
