#pragma once
// The paper each page of a job is printed on, one rule for PDF files and printers alike: the page's
// own size in its own orientation where the device has such paper, else the paper the device had when
// the job began, turned to the page. Always in full-page mode, so that the drawing is measured from the
// paper's corner and a printed page lies where it lies in the PDF.

#include "PageDisplayList.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QTransform>

#include <optional>

class QPagedPaintDevice;

class PagePaper {
public:
    // Notes the papers the device has and the paper it has now.
    explicit PagePaper(QPagedPaintDevice& device);

    // Lays the paper for the page on the device, before the page is begun. Answers where the page
    // lies on the paper the device took, from hundredths of a millimetre of the page to hundredths of a
    // millimetre from the paper's corner: as it is where it fits, else scaled into the printable area.
    QTransform lay(const RecordedPage& page);

private:
    std::optional<QPageSize> paperLike(const QPageSize& wanted) const;
    void ask(const QPageSize& size, QPageLayout::Orientation orientation);

    QPagedPaintDevice& device_;
    QPageSize startPaper_;
    bool anySize_ = true;      // a PDF file, or a printer that takes any size
    QList<QPageSize> papers_;  // else the papers the printer has
};

// Where a page of w x h millimetres lies on the paper: at 100 % from its corner where it fits, else
// scaled into the printable area; turned a quarter counter-clockwise where the paper lies the other way.
QTransform PlacePageOnPaper(qreal widthMm, qreal heightMm, const QPageLayout& paper);
