#include "PrintedPages.h"

#include <QPageRanges>
#include <QPrinter>

#include <algorithm>

namespace {

// More than any print dialog offers; a stray value cannot make a job without end.
constexpr int MostCopies = 999;

}  // namespace

QList<int> PrintedPageOrder(int pageCount, const QPageRanges& ranges, bool lastFirst, int copies, bool collate) {
    QList<int> chosen;
    for (int page = 1; page <= pageCount; ++page)
        if (ranges.isEmpty() || ranges.contains(page)) chosen << page - 1;
    if (lastFirst) std::reverse(chosen.begin(), chosen.end());
    copies = std::clamp(copies, 1, MostCopies);
    QList<int> order;
    if (collate) {
        for (int copy = 0; copy < copies; ++copy) order << chosen;
    } else {
        for (const int page : chosen)
            for (int copy = 0; copy < copies; ++copy) order << page;
    }
    return order;
}

QList<int> PrintedPageOrder(int pageCount, const QPrinter& printer) {
    const QPageRanges ranges = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    return PrintedPageOrder(pageCount, ranges, printer.pageOrder() == QPrinter::LastPageFirst, copies,
                            printer.collateCopies());
}
