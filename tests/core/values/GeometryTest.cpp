// Rectangles and points of the drawing code: emptiness, hit tests and clipping.
#include "CRect.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

namespace {

// The tolerance is absolute, because the clipped and rotated coordinates come from floating-point
// arithmetic. Both checks use EXPECT, so a wrong x doesn't hide a wrong y.
void expectPoint(const CPoint& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1E-9);
    EXPECT_NEAR(p.y, y, 1E-9);
}

TEST(CPointTest, StartsAtOriginAndClearsToMissing) {
    CPoint p;
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_FALSE(p.IsCleared());
    p.Clear();
    EXPECT_TRUE(IsMissing(p.x) && IsMissing(p.y));
    CPoint q;
    q.XY(3, 4);
    p.p(q);
    expectPoint(p, 3, 4);
}

TEST(CRectTest, EmptinessAndNormalForm) {
    CRect fresh;
    EXPECT_TRUE(fresh.IsRectEmpty());
    EXPECT_TRUE(IsMissing(fresh.left) && IsMissing(fresh.top) && IsMissing(fresh.Right) && IsMissing(fresh.bottom));
    // The arguments run left, top, right, bottom, and y grows upwards: top 100 over bottom 0 is a
    // normal rectangle. The same numbers with top 0 and bottom 100 count as empty until Optimize
    // swaps the two.
    EXPECT_FALSE(CRect(0, 100, 200, 0).IsRectEmpty());

    CRect upsideDown(0, 0, 200, 100);
    EXPECT_TRUE(upsideDown.IsRectEmpty());
    upsideDown.Optimize();
    EXPECT_FALSE(upsideDown.IsRectEmpty());
    EXPECT_EQ(upsideDown.top, 100);
    EXPECT_EQ(upsideDown.bottom, 0);

    CRect mirrored(200, 100, 0, 0);
    mirrored.Optimize();
    EXPECT_EQ(mirrored.left, 0);
    EXPECT_EQ(mirrored.Right, 200);

    // A single missing edge makes Optimize clear the other three as well, so no half-set rectangle
    // comes out of it.
    CRect halfSet(MissingValue, 100, 200, 0);
    halfSet.Optimize();
    EXPECT_TRUE(IsMissing(halfSet.top) && IsMissing(halfSet.Right) && IsMissing(halfSet.bottom));

    const CRect r(10, 50, 30, 20);
    EXPECT_EQ(r.Width(), 20);
    // Height is bottom minus top, 20 - 50 = -30, hence negative for a rectangle in normal form;
    // Width is 30 - 10 = 20.
    EXPECT_EQ(r.Height(), -30);
    CRect copy;
    copy.Rect(r);
    EXPECT_EQ(copy.Right, 30);
}

TEST(CRectTest, PtInRectIncludesEdgesAndEmptyClipsNothing) {
    const CRect r(0, 100, 200, 0);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(r.PtInRect(CPoint(200, 50)));
    EXPECT_TRUE(r.PtInRect(CPoint(100, 100)));
    EXPECT_FALSE(r.PtInRect(CPoint(200.001, 50)));
    EXPECT_FALSE(r.PtInRect(CPoint(100, -0.001)));
    // An empty rectangle stands for no clipping, so even a far-off point is inside.
    EXPECT_TRUE(CRect().PtInRect(CPoint(1E9, -1E9)));
}

TEST(CRectTest, CirclesAndEllipsesInsidePartlyOrOutside) {
    const CRect r(0, 100, 200, 0);
    // The result is 2 for wholly inside, 1 for partly and 0 for outside. Around (0, 50) with
    // radius 10 the circle spans x from -10 to 10 and crosses the left edge, which gives 1.
    EXPECT_EQ(r.CircleInRect(CPoint(100, 50), 10), 2);
    EXPECT_EQ(r.CircleInRect(CPoint(0, 50), 10), 1);
    EXPECT_EQ(r.CircleInRect(CPoint(300, 50), 10), 0);
    EXPECT_EQ(r.CircleInRect(CPoint(100, -20), 10), 0);
    EXPECT_EQ(r.CircleInRect(CPoint(100, 90), 10), 2);  // touching the edge is inside
    EXPECT_EQ(r.EllipseInRect(CPoint(100, 50), 10, 60), 1);
    EXPECT_EQ(r.EllipseInRect(CPoint(100, 50), 100, 50), 2);
    EXPECT_EQ(CRect().CircleInRect(CPoint(1E6, 0), 5), 2);
}

TEST(CRectTest, LineAdjustClipsToTheRectangle) {
    const CRect r(0, 100, 200, 0);
    struct Case { CPoint p1, p2, want1, want2; };
    // The ends come back with the smaller x first. The line from (150, 150) to (50, -50) has slope
    // 2, so it meets y = 0 at x = 75 and y = 100 at x = 125.
    const Case cases[] = {
        {{-100, 50}, {100, 50}, {0, 50}, {100, 50}},
        {{150, 150}, {50, -50}, {75, 0}, {125, 100}},
        {{120, 80}, {20, 30}, {20, 30}, {120, 80}},   // inside: only the order of the ends changes
        {{-50, -50}, {250, 250}, {0, 0}, {100, 100}},
        {{0, 100}, {200, 100}, {0, 100}, {200, 100}},  // along an edge stays
    };
    for (const Case& c : cases) {
        CPoint p1 = c.p1, p2 = c.p2;
        r.LineAdjust(p1, p2);
        expectPoint(p1, c.want1.x, c.want1.y);
        expectPoint(p2, c.want2.x, c.want2.y);
    }
}

TEST(CRectTest, LineAdjustClearsSegmentsOutside) {
    const CRect r(0, 100, 200, 0);
    // The last segment overlaps the rectangle in both x and y ranges, yet misses it: at x = 0 it
    // is already at y = 130. Comparing the ranges alone would not reject it.
    const std::pair<CPoint, CPoint> outside[] = {{{300, 10}, {400, 90}}, {{10, 150}, {190, 120}}, {{-50, 80}, {40, 170}}};
    for (const auto& [a, b] : outside) {
        CPoint p1 = a, p2 = b;
        r.LineAdjust(p1, p2);
        EXPECT_TRUE(p1.IsCleared() && p2.IsCleared()) << a.x << "," << a.y;
    }
    // With an empty rectangle the ends are neither clipped nor cleared.
    CPoint p1(-100, 50), p2(300, 60);
    CRect().LineAdjust(p1, p2);
    expectPoint(p1, -100, 50);
    expectPoint(p2, 300, 60);
}

}  // namespace
