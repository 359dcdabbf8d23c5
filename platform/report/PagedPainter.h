#pragma once
// Paints recorded pages one after another onto a paged device: a PDF writer or a printer. Each page
// goes on the paper PagePaper lays for it.

#include "PageDisplayList.h"
#include "PagePaper.h"

#include <QPainter>

#include <cstdint>

class QPagedPaintDevice;

class PagedPainter {
public:
    // The codes returned when starting, adding a page or finishing fails.
    struct FailureCodes {
        int32_t begin, newPage, end;
    };

    // Pages go on the device as on a printer of these papers, or each at its own size (PagePaper).
    PagedPainter(QPagedPaintDevice& device, FailureCodes codes, std::optional<PrinterPapers> printer = std::nullopt);
    ~PagedPainter();
    PagedPainter(const PagedPainter&) = delete;
    PagedPainter& operator=(const PagedPainter&) = delete;

    int32_t paint(const RecordedPage& page);
    // Ends the output; a device that saw no page gets one blank page.
    int32_t finish();
    int pageCount() const { return pages_; }

private:
    QPagedPaintDevice& device_;
    PagePaper paper_;
    FailureCodes codes_;
    QPainter painter_;
    int pages_ = 0;
};
