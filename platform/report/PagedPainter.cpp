#include "PagedPainter.h"

#include "PageRenderer.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include <algorithm>

namespace {

// Whole points make paper sizes a little off the millimetre; this much is still a fit.
constexpr qreal FitToleranceMm = 0.5;

QPageLayout::Orientation OrientationOf(const RecordedPage& page) {
    return page.form.pageWidth() > page.form.pageHeight() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageLayout OwnLayout(const RecordedPage& page) {
    const qreal w = page.form.pageWidth() / 100.0, h = page.form.pageHeight() / 100.0;
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter);
    QPageLayout layout(size, OrientationOf(page), QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

}  // namespace

PagedPainter::PagedPainter(QPagedPaintDevice& device, Placement placement, FailureCodes codes)
    : device_(device), placement_(placement), codes_(codes) {}

PagedPainter::~PagedPainter() {
    if (painter_.isActive()) painter_.end();
}

bool PagedPainter::startPage(const RecordedPage& page) {
    QPageLayout layout;
    if (placement_ == Placement::OwnPaper) {
        layout = OwnLayout(page);
    } else {
        layout = device_.pageLayout();
        layout.setOrientation(OrientationOf(page));
        layout.setMode(QPageLayout::FullPageMode);
    }
    device_.setPageLayout(layout);
    if (pages_ == 0) return painter_.begin(&device_);
    return device_.newPage();
}

int32_t PagedPainter::paint(const RecordedPage& page) {
    if (!startPage(page)) return pages_ == 0 ? codes_.begin : codes_.newPage;
    ++pages_;

    // Device pixels per hundredth of a millimetre; the painter's own viewport is not
    // trusted, since it keeps the first page's size.
    const qreal pixelsPerUnit = device_.logicalDpiX() / 2540.0;
    painter_.resetTransform();
    painter_.scale(pixelsPerUnit, pixelsPerUnit);
    if (placement_ == Placement::FitToPaper) {
        const QPageLayout layout = device_.pageLayout();
        const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
        const QRectF printable = paper.marginsRemoved(layout.margins(QPageLayout::Millimeter));
        const qreal w = page.form.pageWidth() / 100.0, h = page.form.pageHeight() / 100.0;
        if (w > paper.width() + FitToleranceMm || h > paper.height() + FitToleranceMm) {
            const qreal scale = std::min(printable.width() / w, printable.height() / h);
            painter_.translate(printable.left() * 100, printable.top() * 100);
            painter_.scale(scale, scale);
        }
    }
    RenderPage(painter_, page);
    return 0;
}

int32_t PagedPainter::finish() {
    if (pages_ == 0 && !painter_.begin(&device_)) return codes_.begin;
    return painter_.end() ? 0 : codes_.end;
}
