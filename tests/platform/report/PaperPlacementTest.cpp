// Which paper a page goes on and where it lies there, and which pages a print job paints in which order.

#include "PagePaper.h"
#include "PrintedPages.h"

#include <gtest/gtest.h>

#include <QPageRanges>

namespace {

constexpr qreal Margin = 18 * 25.4 / 72;  // 18 pt, in millimetres

QPageLayout Paper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, qreal marginMm) {
    QPageLayout paper(QPageSize(size), orientation, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                      QPageLayout::Millimeter);
    paper.setMode(QPageLayout::FullPageMode);
    return paper;
}

constexpr qreal PointMm = 25.4 / 72;

PrinterPapers::Paper Named(QPageSize::PageSizeId id, const QMarginsF& marginsPt) { return {QPageSize(id), marginsPt}; }

}  // namespace

// Printers like real ones: the paper each page goes on, the name the job gives it, and where the page's corners land
// on it (millimetres from the paper's top left corner as it goes out).
TEST(PaperPlacement, EachPageGoesOnAPaperThePrinterHasInsideItsPrintableArea) {
    const QMarginsF even(18, 18, 18, 18), uneven(10, 40, 20, 60);  // left, top, right, bottom, points
    PrinterPapers margined{{Named(QPageSize::A4, even), Named(QPageSize::A3, even)}, {}, {}, {}};
    margined.fallback = margined.papers[0];
    PrinterPapers customSizes{{Named(QPageSize::A4, even), Named(QPageSize::Letter, even), Named(QPageSize::Legal, even)},
                              QSizeF(72, 72), QSizeF(612, 1008), {}};
    customSizes.fallback = customSizes.papers[1];  // its default: Letter
    PrinterPapers letterOnly{{Named(QPageSize::Letter, even)}, {}, {}, {}};
    letterOnly.fallback = letterOnly.papers[0];
    PrinterPapers unevenMargins{{Named(QPageSize::A4, uneven), Named(QPageSize::A3, uneven)}, {}, {}, {}};
    unevenMargins.fallback = unevenMargins.papers[0];

    // A page into a printable area: the scale and where its top left corner and its far corner land.
    struct Fit {
        qreal scale;
        QPointF corner, farCorner;
    };
    const auto into = [](qreal across, qreal down, const QSizeF& paperPt, const QMarginsF& m, bool turned) {
        const qreal width = (paperPt.width() - m.left() - m.right()) * PointMm;
        const qreal height = (paperPt.height() - m.top() - m.bottom()) * PointMm;
        const qreal scale = std::min(width / across, height / down);
        const QPointF origin(m.left() * PointMm, m.top() * PointMm);
        // Turned, the page's top runs up the paper's left edge: its top left corner lands bottom left.
        return turned ? Fit{scale, origin + QPointF(0, down * scale), origin + QPointF(across * scale, 0)}
                      : Fit{scale, origin, origin + QPointF(across * scale, down * scale)};
    };
    struct Case {
        const char* what;
        qreal width, height;  // the page, mm
        std::optional<PrinterPapers> printer;
        QSizeF paper;  // points, as it goes out
        QString media;
        QPointF corner, farCorner;  // where the page's corners land, mm
    };
    const Fit a3OnLetter = into(297, 420, {612, 792}, even, false);
    const Fit a4OnLetter = into(210, 297, {612, 792}, even, false);
    const Fit a4WideOnLetter = into(210, 297, {612, 792}, even, true);
    const Fit a2OnUneven = into(420, 594, {595, 842}, uneven, true);
    const Case cases[] = {
        {"a PDF file: A2 at its own size", 594, 420, std::nullopt, {1684, 1191}, "A2", {0, 0}, {594, 420}},
        {"A4 landscape on its own paper", 297, 210, margined, {842, 595}, "A4", {0, 0}, {297, 210}},
        {"A3 portrait on its own paper", 297, 420, margined, {842, 1191}, "A3", {0, 0}, {297, 420}},
        {"custom sizes: a size within the range at its own size", 200, 300, customSizes, {567, 850}, "Custom.567x850",
         {0, 0}, {200, 300}},
        {"custom sizes: A4 on the paper of that name", 210, 297, customSizes, {595, 842}, "A4", {0, 0}, {210, 297}},
        {"custom sizes: A3, beyond the largest, fitted into the default paper", 297, 420, customSizes, {612, 792},
         "Letter", a3OnLetter.corner, a3OnLetter.farCorner},
        {"custom sizes: a page below the smallest on the default paper as it is", 20, 15, customSizes, {612, 792},
         "Letter", {0, 20}, {15, 0}},
        {"Letter only: A4 portrait fitted, not sent as A4", 210, 297, letterOnly, {612, 792}, "Letter",
         a4OnLetter.corner, a4OnLetter.farCorner},
        {"Letter only: A4 landscape turned onto the upright paper and fitted", 297, 210, letterOnly, {612, 792},
         "Letter", a4WideOnLetter.corner, a4WideOnLetter.farCorner},
        {"uneven margins: A2 landscape turned into A4's printable area", 594, 420, unevenMargins, {595, 842}, "A4",
         a2OnUneven.corner, a2OnUneven.farCorner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LaidPage laid = LayPage(c.width, c.height, c.printer);
        const QSizeF paper = laid.paper.fullRect(QPageLayout::Point).size();
        EXPECT_NEAR(paper.width(), c.paper.width(), 1);
        EXPECT_NEAR(paper.height(), c.paper.height(), 1);
        EXPECT_EQ(laid.paper.mode(), QPageLayout::FullPageMode);
        EXPECT_EQ(laid.media, c.media);
        const QRectF sheet = laid.paper.fullRect(QPageLayout::Millimeter);
        for (const auto& [point, expected] :
             {std::pair{QPointF(0, 0), c.corner}, {QPointF(c.width, c.height) * 100, c.farCorner}}) {
            const QPointF landed = laid.placement.map(point) / 100;
            EXPECT_NEAR(landed.x(), expected.x(), 0.05) << point.x() << "," << point.y();
            EXPECT_NEAR(landed.y(), expected.y(), 0.05) << point.x() << "," << point.y();
            EXPECT_TRUE(sheet.adjusted(-0.05, -0.05, 0.05, 0.05).contains(landed));
        }
    }
}

// Corners of the page (hundredths of a millimetre) and where they land on the paper.
TEST(PaperPlacement, APageLiesAsItIsWhereItFitsTurnedOrScaledElse) {
    struct Case {
        const char* what;
        qreal width, height;  // the page, mm
        QPageLayout paper;
        QPointF corner, cornerOnPaper;      // the page's top left corner
        QPointF farCorner, farOnPaper;      // its bottom right corner
    };
    const qreal a2 = std::min((297 - 2 * Margin) / 594, (210 - 2 * Margin) / 420);  // A2 into A4's printable area
    const Case cases[] = {
        {"A4 landscape on A4 landscape", 297, 210, Paper(QPageSize::A4, QPageLayout::Landscape, Margin),
         {0, 0}, {0, 0}, {29700, 21000}, {29700, 21000}},
        {"A4 portrait on A3 portrait, from the corner", 210, 297, Paper(QPageSize::A3, QPageLayout::Portrait, Margin),
         {0, 0}, {0, 0}, {21000, 29700}, {21000, 29700}},
        {"A4 landscape on A4 portrait, its top along the left edge", 297, 210,
         Paper(QPageSize::A4, QPageLayout::Portrait, 0), {0, 0}, {0, 29700}, {29700, 21000}, {21000, 0}},
        {"A2 landscape into A4's printable area", 594, 420, Paper(QPageSize::A4, QPageLayout::Landscape, Margin),
         {0, 0}, {Margin * 100, Margin * 100}, {59400, 42000}, {(Margin + 594 * a2) * 100, (Margin + 420 * a2) * 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QTransform placed = PlacePageOnPaper(c.width, c.height, c.paper);
        for (const auto& [point, expected] : {std::pair{c.corner, c.cornerOnPaper}, {c.farCorner, c.farOnPaper}}) {
            const QPointF landed = placed.map(point);
            EXPECT_NEAR(landed.x(), expected.x(), 1) << point.x() << "," << point.y();
            EXPECT_NEAR(landed.y(), expected.y(), 1) << point.x() << "," << point.y();
        }
    }
}

TEST(PrintedPages, TheChosenPagesInTheirOrderAsManyTimesAsTheCopiesCollatedOrNot) {
    struct Case {
        const char* what;
        int pages;
        QPageRanges ranges;
        PageSet set;
        bool lastFirst;
        int copies;
        bool collate;
        QList<int> order;
    };
    QPageRanges twoToThree, threeOn, fourAndOne;
    twoToThree.addRange(2, 3);
    threeOn.addRange(3, 9);
    fourAndOne.addPage(4);
    fourAndOne.addPage(1);
    QPageRanges oneThreeFour, twoToFive;
    oneThreeFour.addPage(1);
    oneThreeFour.addRange(3, 4);
    twoToFive.addRange(2, 5);
    const Case cases[] = {
        {"every page once", 4, {}, PageSet::All, false, 1, true, {0, 1, 2, 3}},
        {"pages 2 to 3", 4, twoToThree, PageSet::All, false, 1, true, {1, 2}},
        {"two copies collated", 4, twoToThree, PageSet::All, false, 2, true, {1, 2, 1, 2}},
        {"two copies not collated", 4, twoToThree, PageSet::All, false, 2, false, {1, 1, 2, 2}},
        {"last page first, two copies collated", 4, twoToThree, PageSet::All, true, 2, true, {2, 1, 2, 1}},
        {"a range past the last page", 4, threeOn, PageSet::All, false, 1, true, {2, 3}},
        {"pages given out of order print in order", 4, fourAndOne, PageSet::All, false, 1, true, {0, 3}},
        {"no copy is one copy", 2, {}, PageSet::All, false, 0, true, {0, 1}},
        {"a range of no page", 2, threeOn, PageSet::All, false, 3, true, {}},
        {"a list of pages, each once in order", 6, oneThreeFour, PageSet::All, false, 1, true, {0, 2, 3}},
        {"odd pages, last first", 7, {}, PageSet::Odd, true, 1, true, {6, 4, 2, 0}},
        {"even pages of pages 2 to 5", 7, twoToFive, PageSet::Even, false, 2, false, {1, 1, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PrintedPageOrder(c.pages, c.ranges, c.set, c.lastFirst, c.copies, c.collate), c.order);
    }
    EXPECT_EQ(PrintedPageOrder(1, {}, PageSet::All, false, 1'000'000, true).size(), 999);  // a stray count ends
}

// A job in runs of pages on one paper goes to a print server that makes the copies: the jobs sent, and the sheets
// they come out as, which are those of the same pages on one paper.
TEST(PaperPlacement, AJobInRunsOfOnePaperComesOutAsTheSamePagesOnOnePaper) {
    struct Case {
        const char* what;
        QList<QList<int>> runs;  // the pages of each run
        int copies;
        bool collate;
        QList<RunJob> jobs;
    };
    const QList<QList<int>> mixed{{0}, {1, 2}, {3}};
    const Case cases[] = {
        {"one run, one copy", {{0, 1, 2}}, 1, true, {{0, 1, false}}},
        {"one run, copies collated by the server", {{0, 1, 2}}, 3, true, {{0, 3, true}}},
        {"one run, copies not collated", {{0, 1, 2}}, 2, false, {{0, 2, false}}},
        {"runs, one copy", mixed, 1, true, {{0, 1, false}, {1, 1, false}, {2, 1, false}}},
        {"runs, copies collated: the runs once per copy", mixed, 2, true,
         {{0, 1, false}, {1, 1, false}, {2, 1, false}, {0, 1, false}, {1, 1, false}, {2, 1, false}}},
        {"runs, copies not collated: each run's pages that many times", mixed, 3, false,
         {{0, 3, false}, {1, 3, false}, {2, 3, false}}},
        {"no copy is one copy", mixed, 0, false, {{0, 1, false}, {1, 1, false}, {2, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<RunJob> jobs = RunJobs(int(c.runs.size()), c.copies, c.collate);
        EXPECT_EQ(jobs, c.jobs);
        QList<int> sheets;  // as the server makes each job's copies
        for (const RunJob& job : jobs) {
            const QList<int>& pages = c.runs[job.run];
            for (const int i : PrintedPageOrder(int(pages.size()), {}, PageSet::All, false, job.copies, job.collate))
                sheets << pages[i];
        }
        int pageCount = 0;
        for (const QList<int>& run : c.runs) pageCount += int(run.size());
        EXPECT_EQ(sheets, PrintedPageOrder(pageCount, {}, PageSet::All, false, c.copies, c.collate));
    }
    EXPECT_EQ(RunJobs(2, 1'000'000, true).size(), 2 * 999);  // a stray count ends
}
