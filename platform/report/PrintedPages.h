#pragma once
// Which pages of a document a print job paints, in order: the pages the print dialog chose (range or list, odd or
// even), first or last page first, as many times as the copies the printer does not make itself, collated or not.
// The program alone chooses the pages: the job tells the print queue none of these choices.

#include <QList>

class QPageRanges;
class QPrinter;

// Which of the pages chosen are printed, by their page number.
enum class PageSet { All, Odd, Even };

// Page indexes from 0; ranges count pages from 1, and none means every page. Copies below 1
// count as one.
QList<int> PrintedPageOrder(int pageCount, const QPageRanges& ranges, PageSet set, bool lastFirst, int copies,
                            bool collate);

// The same for a printer as its print dialog left it: a printer that makes copies itself (a
// print server) is sent each page once and told the copies and the collation with the job.
QList<int> PrintedPageOrder(int pageCount, const QPrinter& printer);

// One job to a print server for one run of consecutive pages on the same paper: which run, and the copies and the
// collation the server makes of it.
struct RunJob {
    int run = 0;
    int copies = 1;
    bool collate = false;
    friend bool operator==(const RunJob&, const RunJob&) = default;
};

// The jobs, in the order sent, of a document in runs (at least one) for a print server that makes the copies: one run
// is one job of every copy, collated or not; runs each take the copies uncollated (each page that many times), and
// collated copies are the runs in order once per copy. Copies below 1 count as one.
QList<RunJob> RunJobs(int runs, int copies, bool collate);
