/*
 * Two tables of stored and current frames in twips drive FormPlacement and compare the rectangle
 * it returns. The first test passes the stored frame straight in; the second sends it through
 * NoSmallerThan first, so it checks the two calls working in that order. Both use the same
 * constant screen, and no row leaves anything behind for the next.
 */
#include "FormPlacement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* what;
    StoredFormPosition stored;
    QRectF now;
    bool sizable;
    bool keepPlace;
    QRectF expected;
};

const QSizeF Screen(19200, 14400);  // 1280 x 960 pixels at 15 twips

// Centring halves the free space: (19200 - 4500) / 2 = 7350 and (14400 - 3000) / 2 = 5700. Past
// the far edges the place is pulled back by the window's size: 19200 - 3000 = 16200. A frame 24000
// wide would get a negative left that way, so 0 wins.
const PlacementCase Cases[] = {
    {"all four stored", {1500, 3000, 9000, 6000}, {0, 0, 4500, 3000}, true, false, {1500, 3000, 9000, 6000}},
    {"nothing stored: centred", {}, {0, 0, 4500, 3000}, true, false, {7350, 5700, 4500, 3000}},
    {"nothing stored, maximised: kept", {}, {300, 450, 4500, 3000}, true, true, {300, 450, 4500, 3000}},
    {"fixed size: the stored size is not taken", {1500, 3000, 9000, 6000}, {0, 0, 4500, 3000}, false, false,
     {1500, 3000, 4500, 3000}},
    {"only the place stored", {1500, 3000, {}, {}}, {0, 0, 4500, 3000}, true, false, {1500, 3000, 4500, 3000}},
    {"off the right and bottom edges", {18000, 14000, 3000, 1500}, {}, true, false, {16200, 12900, 3000, 1500}},
    {"off the left and top edges", {-600, -30, 3000, 1500}, {}, true, false, {0, 0, 3000, 1500}},
    {"wider and higher than the screen: top left on it", {600, 600, 24000, 15000}, {}, true, false,
     {0, 0, 24000, 15000}},
};

}  // namespace

TEST(FormPlacementTest, StoredFramesComeBackOnTheScreen) {
    for (const PlacementCase& c : Cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormPlacement(c.stored, c.now, Screen, c.sizable, c.keepPlace), c.expected);
    }
}

namespace {

struct SmallestCase {
    const char* what;
    StoredFormPosition stored;
    QRectF expected;
};

// A window whose controls need an outer frame of 6000 x 4500 twips, now at that size in the middle.
const QSizeF Smallest(6000, 4500);
const QRectF Now(6600, 4950, 6000, 4500);

// Width and height are raised separately. The last row needs the raising done before the placing:
// 19200 - 6000 = 13200, whereas placing by the stored width of 600 would leave the left at 18000.
const SmallestCase SmallestCases[] = {
    {"dragged down to 256 x 257 pixels: opens at its smallest", {1500, 3000, 256 * 15, 257 * 15},
     {1500, 3000, 6000, 4500}},
    {"too narrow only", {1500, 3000, 3000, 9000}, {1500, 3000, 6000, 9000}},
    {"too low only", {1500, 3000, 9000, 300}, {1500, 3000, 9000, 4500}},
    {"nothing below its smallest: as stored", {1500, 3000, 9000, 6000}, {1500, 3000, 9000, 6000}},
    {"a size of nothing or below", {1500, 3000, 0, -750}, {1500, 3000, 6000, 4500}},
    {"no size stored: as it is now", {1500, 3000, {}, {}}, {1500, 3000, 6000, 4500}},
    {"at its smallest by the right and bottom edges: kept on the screen", {18000, 13000, 600, 600},
     {13200, 9900, 6000, 4500}},
};

}  // namespace

TEST(FormPlacementTest, AStoredSizeBelowTheSmallestOpensAtTheSmallest) {
    for (const SmallestCase& c : SmallestCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormPlacement(NoSmallerThan(c.stored, Smallest), Now, Screen, true, false), c.expected);
    }
}
