// The graph canvas on a recording picture box: mapping, boxes, widened lines, marks and texts.

#include "CPicGraph.h"
#include "RecordingPictureBox.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

namespace {

// graph is given a pointer to picture, so picture is declared first: members are destroyed in
// reverse order, and the box outlives the graph that draws on it.
struct Canvas {
    Canvas() { graph.SetPicBox(&picture); }
    RecordingPictureBox picture;
    CPicGraph graph;
};

// The data rectangle has 210 at its top, so y turns over. For the last row, x is 148.5 / 297 x
// 5464 + 100 = 2832 and y is (210 - 105) / 210 x 3805 + 100 = 2002.5. PointGraph has to undo this.
TEST(PictureCanvas, MapsTheSheetMillimetresOntoTheFrame)
{
    Canvas c;
    c.graph.SetFrame(CPoint(100, 100), 5464, 3805);
    c.graph.SetDataRect(0, 210, 297, 0);
    struct Row { CPoint data; CPoint picture; } rows[] = {
        {{0, 210}, {100, 100}},
        {{297, 0}, {5564, 3905}},
        {{148.5, 105}, {2832, 2002.5}},
    };
    for (const Row& row : rows) {
        CPoint mapped;
        c.graph.GraphPoint(row.data, mapped);
        EXPECT_DOUBLE_EQ(mapped.x, row.picture.x);
        EXPECT_DOUBLE_EQ(mapped.y, row.picture.y);
        CPoint back;
        c.graph.PointGraph(mapped, back);
        EXPECT_NEAR(back.x, row.data.x, 1e-9);
        EXPECT_NEAR(back.y, row.data.y, 1e-9);
    }
}

// With equal left and right values the x scale would divide by zero, so 1 is used instead. y keeps
// its normal scale: 10 / 10 x 500 + 200 = 700.
TEST(PictureCanvas, ZeroWidthDataOnlyShifts)
{
    Canvas c;
    c.graph.SetFrame(CPoint(100, 200), 1000, 500);
    c.graph.SetDataRect(5, 0, 5, 10);
    CPoint mapped;
    c.graph.GraphPoint(CPoint(8, 10), mapped);
    EXPECT_DOUBLE_EQ(mapped.x, 103);  // scale 1: (8 - 5) + 100
    EXPECT_DOUBLE_EQ(mapped.y, 700);
}

// Each axis is mapped on its own, so a missing x does not spoil y. For drawing, one missing
// coordinate is enough to drop the whole figure.
TEST(PictureCanvas, MissingCoordinatesStayMissingAndDrawNothing)
{
    Canvas c;
    c.graph.SetFrame(CPoint(0, 0), 100, 100);
    c.graph.SetDataRect(0, 0, 10, 10);
    CPoint mapped;
    c.graph.GraphPoint(CPoint(MissingValue, 5), mapped);
    EXPECT_TRUE(IsMissing(mapped.x));
    EXPECT_DOUBLE_EQ(mapped.y, 50);
    c.graph.LineD(CPoint(MissingValue, 1), CPoint(2, 2), 0, 0, 1);
    c.graph.CircleD(CPoint(1, MissingValue), 10, 0, true);
    c.graph.MarkD(CPoint(MissingValue, MissingValue), 1, 5, 0);
    EXPECT_TRUE(c.picture.log.isEmpty());
}

// The arguments after the corners are style, colour and width. Colour 2 is a grey of 100 per
// channel, or 6579300. y is turned over, so data 90 is drawn at 10. The diagonals come after the
// sides.
TEST(PictureCanvas, BoxDrawsFourSidesOrSixLinesWithItsDiagonals)
{
    for (bool cross : {false, true}) {
        SCOPED_TRACE(cross);
        Canvas c;
        c.graph.SetFrame(CPoint(0, 0), 100, 100);
        c.graph.SetDataRect(0, 100, 100, 0);
        c.graph.BoxD(CPoint(10, 90), CPoint(30, 70), 1, 2, 1, cross);
        QStringList expected{"Line 10,10 30,10 c6579300 s1", "Line 30,10 30,30 c6579300 s1",
                             "Line 30,30 10,30 c6579300 s1", "Line 10,30 10,10 c6579300 s1"};
        if (cross) expected << "Line 10,10 30,30 c6579300 s1" << "Line 30,10 10,30 c6579300 s1";
        EXPECT_EQ(c.picture.log, expected);
    }
}

// Extra lines lie 15 units apart: width 3 takes offsets 0, 15 and 30, width 4 goes from -15 to 30.
// A slanted line is not widened and is drawn once at widths 0 and 2, while a horizontal one of
// width 0 vanishes.
TEST(PictureCanvas, WideLinesAreParallelPixelOffsets)
{
    struct Row {
        const char* name;
        CPoint from, to;
        int16_t width;
        QStringList expected;
    } rows[] = {
        {"width 3 horizontal", {0, 100}, {300, 100}, 3,
         {"Line 0,100 300,100 c0 s0", "Line 0,115 300,115 c0 s0", "Line 0,130 300,130 c0 s0"}},
        {"width 4 vertical", {50, 0}, {50, 90}, 4,
         {"Line 35,0 35,90 c0 s0", "Line 50,0 50,90 c0 s0", "Line 65,0 65,90 c0 s0", "Line 80,0 80,90 c0 s0"}},
        {"width 2 slanted", {0, 0}, {30, 40}, 2, {"Line 0,0 30,40 c0 s0"}},
        {"width 0 horizontal", {0, 5}, {30, 5}, 0, {}},
        {"width 0 slanted", {0, 0}, {30, 40}, 0, {"Line 0,0 30,40 c0 s0"}},
        {"width 1", {0, 5}, {30, 5}, 1, {"Line 0,5 30,5 c0 s0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Canvas c;
        c.graph.LineG(row.from, row.to, 0, 0, row.width);
        EXPECT_EQ(c.picture.log, row.expected);
    }
}

// Each channel gets 50 times the number, and 65793 is 1 + 256 + 65536, so 5 gives 250 in all
// three. Numbers outside 0 to 5, such as 6 and -1, pass unchanged.
TEST(PictureCanvas, ColoursZeroToFiveAreGreys)
{
    struct Row { int32_t in, out; } rows[] = {{0, 0}, {3, 150 + 256 * 150 + 65536 * 150}, {5, 250 * 65793}, {6, 6},
                                              {255, 255}, {-1, -1}};
    for (const Row& row : rows) EXPECT_EQ(CPicGraph::cvColor(row.in), row.out) << row.in;
}

// Type 0 ignores the size 10 and stays a cross of 1 unit each way. Type 3 is an arrow whose tip is
// the given point, with its shaft running up to y 190. Type 4 draws nothing.
TEST(PictureCanvas, MarksByType)
{
    struct Row {
        int16_t type;
        QStringList expected;
    } rows[] = {
        {0, {"Line 99,199 101,201 c0 s0", "Line 99,201 101,199 c0 s0"}},
        {1, {"Line 100,190 100,210 c0 s0", "Line 90,200 110,200 c0 s0"}},
        {2, {"Line 90,190 110,210 c0 s0", "Line 90,210 110,190 c0 s0"}},
        {3, {"Line 100,200 100,190 c0 s0", "Line 100,200 98,197 c0 s0", "Line 100,200 102,197 c0 s0"}},
        {4, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        Canvas c;
        c.graph.MarkG(CPoint(100, 200), row.type, 10, 0);
        EXPECT_EQ(c.picture.log, row.expected);
    }
}

TEST(PictureCanvas, CirclesFillOnlyWhenAsked)
{
    Canvas c;
    c.graph.CircleG(CPoint(10, 20), 5, 3, true);
    c.graph.CircleG(CPoint(10, 20), 5, 3, false);
    EXPECT_EQ(c.picture.log, (QStringList{"Circle 10,20 r5 fill0 9868950", "Circle 10,20 r5 fill1 9868950"}));
}

// The remainder of the type by 3 picks the column, the quotient the row. Type 5 moves left by the
// full 400 and up by half the height, 100, which gives 600,900. Type 9 acts like 6.
TEST(PictureCanvas, TextsAreAnchoredByPositionType)
{
    // At size 10 a text of 4 characters is 400 wide and 200 high.
    struct Row {
        int32_t posType;
        const char* expected;
    } rows[] = {
        {0, "Print ABCD at 1000,1000 a0 size10"}, {1, "Print ABCD at 800,1000 a0 size10"},
        {2, "Print ABCD at 600,1000 a0 size10"},  {3, "Print ABCD at 1000,900 a0 size10"},
        {4, "Print ABCD at 800,900 a0 size10"},   {5, "Print ABCD at 600,900 a0 size10"},
        {6, "Print ABCD at 1000,800 a0 size10"},  {7, "Print ABCD at 800,800 a0 size10"},
        {8, "Print ABCD at 600,800 a0 size10"},   {9, "Print ABCD at 1000,800 a0 size10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.posType);
        Canvas c;
        c.graph.TextG("ABCD", CPoint(1000, 1000), row.posType, 0, 10, false);
        EXPECT_EQ(c.picture.log, QStringList{row.expected});
    }
}

// With y running down, an offset (dx, dy) from the anchor turns to (dy, -dx): (400, 200) becomes
// (200, -400).
TEST(PictureCanvas, RotatedTextTurnsItsCornerAndUnderline)
{
    Canvas c;
    // Turned 90 degrees counter-clockwise on the screen about (1000, 1000): the upper-left corner
    // (1000, 1000) stays, the underline's ends (1000, 1200) and (1400, 1200) go to (1200, 1000) and
    // (1200, 600).
    c.graph.TextG("ABCD", CPoint(1000, 1000), 0, 90, 10, true);
    ASSERT_EQ(c.picture.log.size(), 2);
    EXPECT_EQ(c.picture.log[0], "Print ABCD at 1000,1000 a90 size10");
    EXPECT_EQ(c.picture.log[1], "Line 1200,1000 1200,600 c0 s0");
}

// The point maps to 2832,2002.5, the offset makes it 2842,1982.5, and type 4 then takes off half
// of the text's 100 by 200.
TEST(PictureCanvas, TextThroughDataCoordinatesTakesItsOffset)
{
    Canvas c;
    c.graph.SetFrame(CPoint(100, 100), 5464, 3805);
    c.graph.SetDataRect(0, 210, 297, 0);
    c.graph.TextD("①", CPoint(148.5, 105), 4, 0, 10, false, 10, -20);
    EXPECT_EQ(c.picture.log, QStringList{"Print ① at 2792,1882.5 a0 size10"});
}

// Style comes before colour here as well: colour 4 is 200 per channel, 13158600.
TEST(PictureCanvas, FrameGoesRoundClockwiseFromTheUpperLeft)
{
    Canvas c;
    c.graph.SetFrame(CPoint(10, 20), 100, 50);
    c.graph.Drawframe(2, 4);
    EXPECT_EQ(c.picture.log, (QStringList{"Line 10,20 110,20 c13158600 s2", "Line 110,20 110,70 c13158600 s2",
                                          "Line 110,70 10,70 c13158600 s2", "Line 10,70 10,20 c13158600 s2"}));
}

} // namespace
