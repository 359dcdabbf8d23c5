#include "PagedPainter.h"

#include "PageRenderer.h"

#include <QPagedPaintDevice>

PagedPainter::PagedPainter(QPagedPaintDevice& device, FailureCodes codes, std::optional<PrinterPapers> printer)
    : device_(device), paper_(device, std::move(printer)), codes_(codes) {}

PagedPainter::~PagedPainter() {
    if (painter_.isActive()) painter_.end();
}

int32_t PagedPainter::paint(const RecordedPage& page) {
    // The paper is laid before the page begins: a device takes a new layout only for its next page.
    const QTransform placed = paper_.lay(page);
    const bool begun = pages_ == 0 ? painter_.begin(&device_) : device_.newPage();
    if (!begun) return pages_ == 0 ? codes_.begin : codes_.newPage;
    ++pages_;

    // Device pixels per hundredth of a millimetre; the painter's own viewport is not
    // trusted, since it keeps the first page's size.
    const qreal pixelsPerUnit = device_.logicalDpiX() / 2540.0;
    painter_.resetTransform();
    painter_.scale(pixelsPerUnit, pixelsPerUnit);
    painter_.setTransform(placed, true);
    RenderPage(painter_, page);
    return 0;
}

int32_t PagedPainter::finish() {
    if (pages_ == 0 && !painter_.begin(&device_)) return codes_.begin;
    return painter_.end() ? 0 : codes_.end;
}
