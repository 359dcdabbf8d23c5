// Where a page lies on the paper a device took, and which pages a print job paints in which order.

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

}  // namespace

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
    const Case cases[] = {
        {"every page once", 4, {}, false, 1, true, {0, 1, 2, 3}},
        {"pages 2 to 3", 4, twoToThree, false, 1, true, {1, 2}},
        {"two copies collated", 4, twoToThree, false, 2, true, {1, 2, 1, 2}},
        {"two copies not collated", 4, twoToThree, false, 2, false, {1, 1, 2, 2}},
        {"last page first, two copies collated", 4, twoToThree, true, 2, true, {2, 1, 2, 1}},
        {"a range past the last page", 4, threeOn, false, 1, true, {2, 3}},
        {"pages given out of order print in order", 4, fourAndOne, false, 1, true, {0, 3}},
        {"no copy is one copy", 2, {}, false, 0, true, {0, 1}},
        {"a range of no page", 2, threeOn, false, 3, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PrintedPageOrder(c.pages, c.ranges, c.lastFirst, c.copies, c.collate), c.order);
    }
    EXPECT_EQ(PrintedPageOrder(1, {}, false, 1'000'000, true).size(), 999);  // a stray count ends
}
