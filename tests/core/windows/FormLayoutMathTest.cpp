/*
 * Checks the twip arithmetic that places a grid, one or two buttons and a status bar, with plain
 * numbers and no real window. Tests fill an input struct, pass it to the list or entry computation
 * and compare the returned rectangles and client size. The smallest-size functions are held to the
 * same rules, and for the list window their answer is fed back into the layout, so the two must
 * agree.
 */
#include <gtest/gtest.h>

#include "FormLayoutMath.h"

namespace {

// Starting point large enough in both directions that the layout need not grow it; tests change
// fields to reach a limit.
ListLayoutInput listWindow()
{
    ListLayoutInput in;
    in.clientWidth = 6000;
    in.clientHeight = 5000;
    in.firstColumnWidth = 1000;
    in.titleRowHeight = 300;
    in.buttonHeight = 400;
    in.statusHeight = 270;
    return in;
}

TEST(FormLayoutMath, ListWindowKeepsItsGaps)
{
    const FormLayout out = ComputeListLayout(listWindow());
    // The width loses a 60-twip gap at both sides (6000 - 120 = 5880); the height gives up two
    // gaps, the status bar and the button, leaving 4210.
    EXPECT_EQ(out.grid, (TwipsRect{60, 0, 5880, 5000 - 120 - 270 - 400}));
    EXPECT_EQ(out.button1, (TwipsRect{60, 4210 + 60, (5880 - 60) / 2.0, 400}));
    // The buttons share the grid's width less one gap, so the second ends at 3030 + 2910 = 5940,
    // the grid's right edge.
    EXPECT_EQ(out.button2, (TwipsRect{60 + 2910 + 60, 4270, 2910, 400}));
    EXPECT_DOUBLE_EQ(out.button1.top + out.button1.height + 60 + 270, 5000); // 60 above the status bar
}

TEST(FormLayoutMath, ListWindowGrowsToItsMinimum)
{
    ListLayoutInput in = listWindow();
    in.clientWidth = 2000;  // narrower than three first columns
    in.clientHeight = 500;  // lower than a button, three title rows, gaps and status bar
    in.statusHeight = 0;
    const FormLayout out = ComputeListLayout(in);
    EXPECT_DOUBLE_EQ(out.clientWidth, 3000);
    EXPECT_DOUBLE_EQ(out.clientHeight, 400 + 900 + 120);
    EXPECT_DOUBLE_EQ(out.grid.height, 900); // exactly three title rows of grid
}

TEST(FormLayoutMath, SingleButtonIsAsWideAsTheGrid)
{
    ListLayoutInput in = listWindow();
    in.singleButton = true;
    const FormLayout out = ComputeListLayout(in);
    EXPECT_DOUBLE_EQ(out.button1.width, out.grid.width);
    // The unused second button must come back as a default rectangle.
    EXPECT_EQ(out.button2, TwipsRect{});
}

TEST(FormLayoutMath, EntryWindowPlacesGridBelowTheHeader)
{
    EntryLayoutInput in;
    in.clientWidth = 9000;
    in.clientHeight = 7000;
    in.topMarkerBottom = 1095;
    in.widthMarkerRight = 5295;
    in.titleRowHeight = 300;
    in.buttonHeight = 375;
    in.statusHeight = 0;
    FormLayout out = ComputeEntryLayout(in);
    // Header bottom plus a gap gives 1155. The 180 is three gaps: above the grid, below it and
    // under the buttons.
    EXPECT_EQ(out.grid, (TwipsRect{60, 1155, 8880, 7000 - (1095 + 375 + 180)}));
    EXPECT_DOUBLE_EQ(out.button1.top, out.grid.top + out.grid.height + 60);
    EXPECT_DOUBLE_EQ(out.button2.left, out.button1.left + out.button1.width + 60);
    EXPECT_DOUBLE_EQ(out.button2.height, 375);

    in.clientWidth = 1000;
    in.clientHeight = 1000;
    in.statusHeight = 270;
    out = ComputeEntryLayout(in);
    // Both sizes are now too small: the width becomes the marker's right edge plus a gap, and the
    // height 2820, which leaves three title rows.
    EXPECT_DOUBLE_EQ(out.clientWidth, 5355);
    EXPECT_DOUBLE_EQ(out.clientHeight, 1095 + 375 + 180 + 270 + 900);
    EXPECT_DOUBLE_EQ(out.grid.height, 900);
}

} // namespace

namespace {

struct SmallestCase {
    const char* what;
    double firstColumn;
    double buttonSmallest;
    bool single;
    double width;  // the smallest client width
};

// The list rule's own floor is three first columns; buttons with long captions need more.
const SmallestCase ListCases[] = {
    {"three first columns are wider than the buttons", 1000, 600, false, 3000},
    {"two buttons and three gaps are wider", 400, 1200, false, 2 * 1200 + 3 * 60},
    {"one button as wide as the grid", 400, 1500, true, 1500 + 2 * 60},
    {"buttons with no caption", 400, 0, false, 1200},
};

} // namespace

TEST(FormLayoutMath, SmallestListClientKeepsTheRuleAndTheButtonCaptions)
{
    for (const SmallestCase& c : ListCases) {
        SCOPED_TRACE(c.what);
        ListLayoutInput in = listWindow();
        in.firstColumnWidth = c.firstColumn;
        in.buttonSmallestWidth = c.buttonSmallest;
        in.singleButton = c.single;
        const QSizeF smallest = SmallestListClient(in);
        // The larger demand wins: with columns of 400 and captions of 1200, 3 * 400 = 1200 gives
        // way to 2400 + 180 = 2580.
        EXPECT_DOUBLE_EQ(smallest.width(), c.width);
        EXPECT_DOUBLE_EQ(smallest.height(), 400 + 3 * 300 + 120 + 270);
        // Laid out at its smallest, the window does not grow, and each button has its caption's room.
        in.clientWidth = smallest.width();
        in.clientHeight = smallest.height();
        const FormLayout out = ComputeListLayout(in);
        EXPECT_DOUBLE_EQ(out.clientWidth, smallest.width());
        EXPECT_DOUBLE_EQ(out.clientHeight, smallest.height());
        EXPECT_GE(out.button1.width, c.buttonSmallest);
    }
}

TEST(FormLayoutMath, SmallestEntryClientKeepsTheHeaderAndTheButtonCaptions)
{
    EntryLayoutInput in;
    in.topMarkerBottom = 1095;
    in.widthMarkerRight = 5295;
    in.titleRowHeight = 300;
    in.buttonHeight = 375;
    in.statusHeight = 270;
    in.buttonSmallestWidth = 1200;
    // Two captions need 2 * 1200 + 180 = 2580, less than the header's 5355, so the header decides.
    EXPECT_EQ(SmallestEntryClient(in), QSizeF(5355, 1095 + 375 + 180 + 270 + 900));
    in.buttonSmallestWidth = 3000;  // captions wider than the header
    // The captions now need 6180 and outgrow the header; the height does not depend on them.
    EXPECT_EQ(SmallestEntryClient(in), QSizeF(2 * 3000 + 3 * 60, 1095 + 375 + 180 + 270 + 900));
}
