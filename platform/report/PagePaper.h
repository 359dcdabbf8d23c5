#pragma once
// The paper each page of a job is printed on. A PDF file takes every page at its own size. A printer takes a page
// on paper of the page's own size where it has such paper (one of its papers, or a custom size within its range),
// in the page's own orientation; any other page goes on the printer's fallback paper as the paper lies in the
// printer, turned where it lies the other way, and scaled into the printable area where it is larger. Always in
// full-page mode, so that the drawing is measured from the paper's corner and a printed page lies where it lies in
// the PDF.

#include "PageDisplayList.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>

class QPagedPaintDevice;
class QPrinter;

// The papers a printer has, as its driver gives them.
struct PrinterPapers {
    struct Paper {
        QPageSize size;     // by the printer's own name for it
        QMarginsF margins;  // points it cannot print, the paper upright
    };
    QList<Paper> papers;
    // Custom sizes, upright, in points; empty when the printer takes none.
    QSizeF smallestCustom, largestCustom;
    // The paper of a page that has none of its own size.
    Paper fallback;
};

// The papers of a printer that prints through the print system; the fallback is the paper the printer is set to
// where the printer has it, else the printer's default paper.
PrinterPapers PapersOf(const QPrinter& printer);

// Sets the printer to its own default paper, not Qt's starting one, which the printer may lack.
void SetPrintersOwnPaper(QPrinter& printer);

// The paper a page goes on and where it lies there.
struct LaidPage {
    QPageLayout paper;      // full page, in the orientation the page goes on it
    QTransform placement;   // from hundredths of a millimetre of the page to those from the paper's corner
    QString media;          // the paper's name for a print job
};

// Lays a page of w x h millimetres on a printer of these papers, or on a PDF file's page of its own size.
LaidPage LayPage(qreal widthMm, qreal heightMm, const std::optional<PrinterPapers>& printer);

class PagePaper {
public:
    // Pages go on the device as on a printer of these papers, or each at its own size.
    explicit PagePaper(QPagedPaintDevice& device, std::optional<PrinterPapers> printer = std::nullopt);

    // Lays the paper for the page on the device, before the page is begun. Answers where the page lies on the paper,
    // from hundredths of a millimetre of the page to hundredths of a millimetre from the paper's corner.
    QTransform lay(const RecordedPage& page);

private:
    QPagedPaintDevice& device_;
    std::optional<PrinterPapers> printer_;
};

// The paper a page goes on (LayPage), by the name a print job gives it.
QString PageMedia(const RecordedPage& page, const std::optional<PrinterPapers>& printer);

// Where a page of w x h millimetres lies on the paper: at 100 % from its corner where it fits, else scaled into the
// printable area (the layout's margins); turned a quarter counter-clockwise where the paper lies the other way.
QTransform PlacePageOnPaper(qreal widthMm, qreal heightMm, const QPageLayout& paper);
