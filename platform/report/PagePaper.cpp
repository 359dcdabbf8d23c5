/*
 * Chooses the paper for a page and works out where the page lies on it. PapersOf reads a printer's
 * papers, and LayPage tries them in turn: a paper of the same size, then a custom size, then the
 * fallback paper. Only the fallback needs a placement from PlacePageOnPaper; otherwise the page
 * covers its paper. PagePaper::lay and PageMedia both go through LayRecordedPage, so with the same
 * papers the layout and the name in the print job agree.
 */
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

QSizeF Upright(const QSizeF& s) { return {std::min(s.width(), s.height()), std::max(s.width(), s.height())}; }

bool SamePaper(const QPageSize& a, const QSizeF& uprightPoints) {
    const QSizeF x = Upright(a.size(QPageSize::Point));
    return std::abs(x.width() - uprightPoints.width()) <= SamePaperPoints &&
           std::abs(x.height() - uprightPoints.height()) <= SamePaperPoints;
}

// Full-page mode lets drawing reach the edges, but the margins stay in the layout, where
// PlacePageOnPaper reads them.
QPageLayout WholePaper(const QPageSize& size, QPageLayout::Orientation orientation, const QMarginsF& margins = {}) {
    QPageLayout paper(size, orientation, margins, QPageLayout::Point);
    paper.setMode(QPageLayout::FullPageMode);
    return paper;
}

// The margins a printer leaves on a paper, upright, in points.
QMarginsF MarginsOn(QPrinter& scratch, const QPageSize& size) {
    // Portrait is set first so that the margins come back for the upright paper. The scratch
    // printer takes these changes, so the job's own printer keeps its settings.
    scratch.setPageOrientation(QPageLayout::Portrait);
    scratch.setPageSize(size);
    QPageLayout laid = scratch.pageLayout();
    laid.setUnits(QPageLayout::Point);
    return laid.minimumMargins();
}

}  // namespace

PrinterPapers PapersOf(const QPrinter& printer) {
    PrinterPapers papers;
    const QPrinterInfo info(printer);
    // With no papers and no custom sizes, LayPage gives each page its own size.
    if (info.isNull()) return papers;
    QPrinter scratch(info, QPrinter::HighResolution);
    for (const QPageSize& size : info.supportedPageSizes()) papers.papers.append({size, MarginsOn(scratch, size)});
    if (info.supportsCustomPageSizes()) {
        papers.smallestCustom = Upright(info.minimumPhysicalPageSize().size(QPageSize::Point));
        papers.largestCustom = Upright(info.maximumPhysicalPageSize().size(QPageSize::Point));
    }
    // The paper the printer is set to (in the print dialog, the paper chosen there), where it has it; Qt's own
    // starting paper may be one the printer lacks.
    for (const QPageSize& wanted : {printer.pageLayout().pageSize(), info.defaultPageSize()}) {
        const QSizeF upright = Upright(wanted.size(QPageSize::Point));
        for (const PrinterPapers::Paper& paper : papers.papers) {
            if (SamePaper(paper.size, upright)) {
                // The printer's own entry is kept, not the wanted size, because it carries the
                // margins and the driver's name for the paper.
                papers.fallback = paper;
                return papers;
            }
        }
    }
    if (!papers.papers.isEmpty()) papers.fallback = papers.papers.constFirst();
    return papers;
}

void SetPrintersOwnPaper(QPrinter& printer) {
    const QPrinterInfo info(printer);
    if (!info.isNull() && info.defaultPageSize().isValid()) printer.setPageSize(info.defaultPageSize());
}

LaidPage LayPage(qreal widthMm, qreal heightMm, const std::optional<PrinterPapers>& printer) {
    // Written as a negation so that NaN is refused too. The empty result has an invalid layout,
    // which lay() checks for.
    if (!(widthMm > 0 && heightMm > 0)) return {};
    const QPageLayout::Orientation own = widthMm > heightMm ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QSizeF uprightMm = Upright({widthMm, heightMm});
    const QPageSize ownSize(uprightMm, QPageSize::Millimeter);
    const QSizeF upright = uprightMm * (72 / 25.4);  // points
    const bool anySize = !printer || (printer->papers.isEmpty() && printer->largestCustom.isEmpty());
    if (anySize) return {WholePaper(ownSize, own), {}, ownSize.key()};

    for (const PrinterPapers::Paper& paper : printer->papers)
        if (SamePaper(paper.size, upright)) return {WholePaper(paper.size, own), {}, paper.size.key()};
    const QSizeF& least = printer->smallestCustom;
    const QSizeF& most = printer->largestCustom;
    constexpr qreal tolerance = SamePaperPoints;
    const bool custom = !most.isEmpty() && upright.width() >= least.width() - tolerance &&
                        upright.height() >= least.height() - tolerance &&
                        upright.width() <= most.width() + tolerance && upright.height() <= most.height() + tolerance;
    if (custom) {
        // Whole points, always upright: a page of 300 x 200 mm gives Custom.567x850.
        const QString media =
            QStringLiteral("Custom.%1x%2").arg(std::lround(upright.width())).arg(std::lround(upright.height()));
        return {WholePaper(ownSize, own), {}, media};
    }

    // On the fallback paper as it lies in the printer, into the printable area it has there.
    const PrinterPapers::Paper& paper = printer->fallback;
    // Always portrait, because the stored margins belong to the upright paper; a landscape page is
    // turned by the placement instead.
    const QPageLayout laid = WholePaper(paper.size, QPageLayout::Portrait, paper.margins);
    return {laid, PlacePageOnPaper(widthMm, heightMm, laid), paper.size.key()};
}

PagePaper::PagePaper(QPagedPaintDevice& device, std::optional<PrinterPapers> printer)
    : device_(device), printer_(std::move(printer)) {}

namespace {

LaidPage LayRecordedPage(const RecordedPage& page, const std::optional<PrinterPapers>& printer) {
    return LayPage(page.form.pageWidth() / 100.0, page.form.pageHeight() / 100.0, printer);
}

}  // namespace

QTransform PagePaper::lay(const RecordedPage& page) {
    const LaidPage laid = LayRecordedPage(page, printer_);
    if (!laid.paper.isValid()) return {};
    device_.setPageLayout(laid.paper);
    return laid.placement;
}

QString PageMedia(const RecordedPage& page, const std::optional<PrinterPapers>& printer) {
    // Leaves the device alone, so PrinterOutput can ask for the paper before it decides whether to
    // start a new run.
    return LayRecordedPage(page, printer).media;
}

QTransform PlacePageOnPaper(qreal widthMm, qreal heightMm, const QPageLayout& paper) {
    QTransform placed;
    if (!(widthMm > 0 && heightMm > 0)) return placed;
    const QRectF full = paper.fullRect(QPageLayout::Millimeter);
    const QRectF printable = full.marginsRemoved(paper.margins(QPageLayout::Millimeter));
    const bool turned = (widthMm > heightMm && full.width() < full.height()) ||
                        (widthMm < heightMm && full.width() > full.height());
    // The page's extent as it will lie on the paper, after any turn.
    const qreal across = turned ? heightMm : widthMm, down = turned ? widthMm : heightMm;
    if (across > full.width() + FitToleranceMm || down > full.height() + FitToleranceMm) {
        // The smaller ratio keeps the proportions and fits both ways. A page of 297 x 420 mm on
        // 210 x 297 mm paper with 5 mm margins gets min(200/297, 287/420), about 0.67, and starts
        // at the printable area's top left corner.
        const qreal scale = std::min(printable.width() / across, printable.height() / down);
        placed.translate(printable.left() * 100, printable.top() * 100);
        placed.scale(scale, scale);
    }
    if (turned) {
        // QTransform applies the latest call first, so a point is turned, then moved down by the
        // page's width, then scaled and shifted. A page 297 mm wide has its top left corner sent
        // to (0, 29700), the lower left of the paper; without the move it would lie above the top
        // edge.
        placed.translate(0, widthMm * 100);
        placed.rotate(-90);
    }
    return placed;
}
