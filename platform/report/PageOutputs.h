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
};

// Each sets *code (0 or the failure code) and returns the output, or nothing on failure.
std::unique_ptr<PageOutput> StartPdfOutput(const QString& path, const QString& title, int32_t* code);
std::unique_ptr<PageOutput> StartDocumentOutput(const QString& path, int32_t* code);
std::unique_ptr<PageOutput> StartPrinterOutput(std::unique_ptr<QPrinter> printer, int32_t* code);

// Writes pages to a PDF file in one go (the viewer's "save as PDF"); 0 or a failure code.
int32_t WritePdfFile(const QString& path, const QList<RecordedPage>& pages);
