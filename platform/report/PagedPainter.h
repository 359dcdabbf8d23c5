#pragma once
// Paints recorded pages one after another onto a paged device: a PDF writer or a printer.

#include "PageDisplayList.h"

#include <QPainter>

#include <cstdint>

class QPagedPaintDevice;

class PagedPainter {
public:
    // How a page meets the paper.
    enum class Placement {
        OwnPaper,    // every page gets paper of its own size and orientation
        FitToPaper,  // the device keeps its paper; each page is turned to its own
                     // orientation, at 100 % when it fits, else scaled into the printable area
    };
    // The codes returned when starting, adding a page or finishing fails.
    struct FailureCodes {
        int32_t begin, newPage, end;
    };

    PagedPainter(QPagedPaintDevice& device, Placement placement, FailureCodes codes);
    ~PagedPainter();
    PagedPainter(const PagedPainter&) = delete;
    PagedPainter& operator=(const PagedPainter&) = delete;

    int32_t paint(const RecordedPage& page);
    // Ends the output; a device that saw no page gets one blank page.
    int32_t finish();
    int pageCount() const { return pages_; }

private:
    bool startPage(const RecordedPage& page);

    QPagedPaintDevice& device_;
    Placement placement_;
    FailureCodes codes_;
    QPainter painter_;
    int pages_ = 0;
};
