// The planner's layout preview on a recording picture box, in twips.

#include "CPicGraph.h"
#include "PlannerLayout.h"
#include "RecordingPictureBox.h"

#include <gtest/gtest.h>

namespace {

// Builds a layout preview for one paper type. The canvas is given a pointer to the picture box, so
// both live in the same fixture, and picture stands before canvas so that it is destroyed after
// it. The box is attached first, then the canvas is set up with the size LayoutPictureRect gives
// for the same type.
struct Preview {
    explicit Preview(int paperType) : paper(paperType)
    {
        canvas.SetPicBox(&picture);
        const TwipsRect place = LayoutPictureRect(paperType);
        SetUpLayoutCanvas(canvas, place.width, place.height, paperType);
    }
    QStringList draw(const std::vector<LayoutChartCells>& charts)
    {
        DrawSheetLayout(canvas, paper, charts);
        return picture.log;
    }
    int paper;
    RecordingPictureBox picture;
    CPicGraph canvas;
};

// The paper's frame as four strokes: bottom edge, right edge, top edge, left edge. It keeps 100
// twips clear inside the 5664 x 4005 picture, so x runs from 100 to 5664 - 100 = 5564 and y from
// 100 to 4005 - 100 = 3905.
const QStringList LandscapeOutline{"Line 100,3905 5564,3905 c0 s0", "Line 5564,3905 5564,100 c0 s0",
                                   "Line 5564,100 100,100 c0 s0", "Line 100,100 100,3905 c0 s0"};

TEST(PlannerLayout, PictureFollowsTheOrientationOfThePaperType)
{
    // Types 4 and 5 stand on either side of the change: the wide picture up to 4, the narrow one
    // from 5.
    struct Row { int type; TwipsRect place; } rows[] = {
        {0, {790, 60, 5664, 4005}}, {4, {790, 60, 5664, 4005}}, {5, {2007, 60, 2831, 4005}},
        {9, {2007, 60, 2831, 4005}}};
    for (const Row& row : rows) EXPECT_EQ(LayoutPictureRect(row.type), row.place) << row.type;
}

TEST(PlannerLayout, AChartFillingTheA4PaperIsCrossedAndNumberedAtItsCentre)
{
    Preview preview(0);
    const QStringList log = preview.draw({{"0", "0", "297", "210"}});
    QStringList expected = LandscapeOutline;
    // The chart covers the whole paper, so its own frame repeats the outline before the two
    // diagonals follow.
    expected << LandscapeOutline << "Line 100,3905 5564,100 c0 s0" << "Line 5564,3905 100,100 c0 s0";
    // "①" at (2832, 2002.5): one character of 200 x 400 twips at size 20, centred.
    expected << "Print ① at 2732,1802.5 a0 size20";
    EXPECT_EQ(log, expected);
}

TEST(PlannerLayout, PortraitPaperMapsOntoTheNarrowPicture)
{
    Preview preview(5);
    const QStringList log = preview.draw({});
    // Stops the test here if lines are missing, since the log is indexed below.
    ASSERT_EQ(log.size(), 4);
    // A4 portrait, 210 x 297 mm, onto (100, 100)-(2731, 3905).
    EXPECT_EQ(log[0], "Line 100,3905 2731,3905 c0 s0");
    EXPECT_EQ(log[2], "Line 2731,100 100,100 c0 s0");
}

TEST(PlannerLayout, ChartsWithoutAPositionOrASizeAreLeftOut)
{
    struct Row {
        const char* name;
        LayoutChartCells cells;
        // Calls expected for the chart alone: four frame lines and two diagonals make 6, and its
        // number adds one Print. A drawn chart therefore gives 4 + 6 + 1 = 11 entries, a skipped
        // one leaves the paper's 4.
        int lines;
    } rows[] = {
        {"empty width", {"10", "10", "", "50"}, 0},
        {"zero height", {"10", "10", "50", "0"}, 0},
        {"empty position", {"", "10", "50", "50"}, 0},
        {"negative width", {"10", "10", "-5", "50"}, 0},
        {"left edge", {"0", "10", "50", "50"}, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Preview preview(0);
        const QStringList log = preview.draw({row.cells});
        EXPECT_EQ(log.size(), 4 + row.lines + (row.lines ? 1 : 0));
        // Entry 4 is the chart's first line. A position of "0" counts as a value, unlike an empty
        // cell, and maps to the paper's left edge at 100.
        if (row.lines) { EXPECT_TRUE(log[4].startsWith("Line 100,")) << log[4].toStdString(); }
    }
}

TEST(PlannerLayout, TheEleventhChartHasNoNumber)
{
    Preview preview(0);
    // The numbers run from ① to ⑩. The eleventh chart still gets its Print call, with an empty
    // text, hence 11 prints and two spaces in the last one.
    std::vector<LayoutChartCells> charts(11, LayoutChartCells{"10", "10", "20", "20"});
    const QStringList log = preview.draw(charts);
    const QStringList prints = log.filter("Print");
    ASSERT_EQ(prints.size(), 11);
    EXPECT_TRUE(prints[9].startsWith("Print ⑩ "));
    EXPECT_TRUE(prints[10].startsWith("Print  at ")) << prints[10].toStdString();
}

} // namespace
