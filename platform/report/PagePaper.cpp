#include "PagePaper.h"

#include <QPagedPaintDevice>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

// Whole points make paper sizes a little off the millimetre; this much is still a fit.
constexpr qreal FitToleranceMm = 0.5;
// Paper sizes of a printer's driver are whole points, ours come from millimetres.
constexpr qreal SamePaperPoints = 2;

bool SamePaper(const QPageSize& a, const QPageSize& b) {
    const QSizeF x = a.size(QPageSize::Point), y = b.size(QPageSize::Point);
    const auto near = [](qreal p, qreal q) { return std::abs(p - q) <= SamePaperPoints; };
    return near(std::min(x.width(), x.height()), std::min(y.width(), y.height())) &&
           near(std::max(x.width(), x.height()), std::max(y.width(), y.height()));
}

}  // namespace

PagePaper::PagePaper(QPagedPaintDevice& device) : device_(device), startPaper_(device.pageLayout().pageSize()) {
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (!printer || printer->outputFormat() != QPrinter::NativeFormat) return;  // a PDF file takes any paper
    const QPrinterInfo info(*printer);
    if (info.isNull() || info.supportsCustomPageSizes()) return;
    papers_ = info.supportedPageSizes();
    anySize_ = papers_.isEmpty();
}

std::optional<QPageSize> PagePaper::paperLike(const QPageSize& wanted) const {
    if (anySize_) return wanted;
    for (const QPageSize& paper : papers_)
        if (SamePaper(paper, wanted)) return paper;  // by the printer's own name for it
    return std::nullopt;
}

void PagePaper::ask(const QPageSize& size, QPageLayout::Orientation orientation) {
    QPageLayout whole(size, orientation, QMarginsF(), QPageLayout::Millimeter);
    whole.setMode(QPageLayout::FullPageMode);
    auto* printer = dynamic_cast<QPrinter*>(&device_);
    if (!device_.setPageLayout(whole)) {
        // A printer that cannot print to the paper's edge refuses margins below its own, and the
        // orientation with them (Qt 6.4): each is asked on its own, the margins left at the printer's.
        device_.setPageOrientation(orientation);
        device_.setPageSize(size);
    }
    if (printer && !printer->fullPage()) printer->setFullPage(true);
}

QTransform PagePaper::lay(const RecordedPage& page) {
    const qreal w = page.form.pageWidth() / 100.0, h = page.form.pageHeight() / 100.0;
    if (!(w > 0 && h > 0)) return {};
    const QPageSize own(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter);
    ask(paperLike(own).value_or(startPaper_), w > h ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Placed on what the device took, whatever it was asked.
    return PlacePageOnPaper(w, h, device_.pageLayout());
}

QTransform PlacePageOnPaper(qreal widthMm, qreal heightMm, const QPageLayout& paper) {
    QTransform placed;
    if (!(widthMm > 0 && heightMm > 0)) return placed;
    const QRectF full = paper.fullRect(QPageLayout::Millimeter);
    const QRectF printable = full.marginsRemoved(paper.margins(QPageLayout::Millimeter));
    const bool turned = (widthMm > heightMm && full.width() < full.height()) ||
                        (widthMm < heightMm && full.width() > full.height());
    const qreal across = turned ? heightMm : widthMm, down = turned ? widthMm : heightMm;
    if (across > full.width() + FitToleranceMm || down > full.height() + FitToleranceMm) {
        const qreal scale = std::min(printable.width() / across, printable.height() / down);
        placed.translate(printable.left() * 100, printable.top() * 100);
        placed.scale(scale, scale);
    }
    if (turned) {
        placed.translate(0, widthMm * 100);
        placed.rotate(-90);
    }
    return placed;
}
