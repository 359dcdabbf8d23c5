/*
 * Turns the choices left on a QPrinter into the list of page indexes to paint, and plans the jobs
 * of a document that goes to a print server in runs. The printer overload of PrintedPageOrder
 * gathers range, page set, order and copies and passes them to the other overload, which filters,
 * then reverses, then repeats. RunJobs does not look at pages; it repeats whole runs by the same
 * collation rule.
 */
#include "PrintedPages.h"

#include "PrintQueue.h"

#include <QPageRanges>
#include <QPrinter>

#include <algorithm>

namespace {

// More than any print dialog offers; a stray value cannot make a job without end.
constexpr int MostCopies = 999;

// The page set the print dialog chose (its option for the print system), all pages without one.
PageSet DialogPageSet(const QPrinter& printer) {
    const QStringList options = DialogJobOptions(printer);
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] != QLatin1String("page-set")) continue;
        if (options[i + 1] == QLatin1String("odd")) return PageSet::Odd;
        if (options[i + 1] == QLatin1String("even")) return PageSet::Even;
    }
    return PageSet::All;
}

}  // namespace

// Odd and even go by the page number in the document, not by the place in the range. Five pages,
// Odd, last first and two copies give 4, 2, 0, 4, 2, 0 collated and 4, 4, 2, 2, 0, 0 uncollated.
QList<int> PrintedPageOrder(int pageCount, const QPageRanges& ranges, PageSet set, bool lastFirst, int copies,
                            bool collate) {
    QList<int> chosen;
    for (int page = 1; page <= pageCount; ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page)) continue;
        if ((set == PageSet::Odd && page % 2 == 0) || (set == PageSet::Even && page % 2 == 1)) continue;
        chosen << page - 1;
    }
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
    // Repeating pages here as well would multiply the copies: 3 asked would come out as 9.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    return PrintedPageOrder(pageCount, ranges, DialogPageSet(printer), printer.pageOrder() == QPrinter::LastPageFirst,
                            copies, printer.collateCopies());
}

QList<RunJob> RunJobs(int runs, int copies, bool collate) {
    runs = std::max(runs, 1);
    copies = std::clamp(copies, 1, MostCopies);
    if (runs == 1) return {{0, copies, collate && copies > 1}};
    QList<RunJob> jobs;
    // Two runs in 3 collated copies become six jobs of one copy, runs 0, 1, 0, 1, 0, 1; uncollated
    // they become two jobs of 3 copies.
    const int rounds = collate ? copies : 1;
    for (int round = 0; round < rounds; ++round)
        for (int run = 0; run < runs; ++run) jobs.append({run, collate ? 1 : copies, false});
    return jobs;
}
