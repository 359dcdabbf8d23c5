// The planner's sheet and chart edits on a working list, and the texts shown for them.

#include "GraphTypeNames.h"
#include "OpenSurveyState.h"
#include "PlannerSheetEditor.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

namespace {

// Each test fills the list before it builds an editor on it, because the editor's constructor adds
// a sheet to an empty list. The editor works directly on the list, so the results of its calls are
// read back from there.
class PlannerSheetEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitGraphTypeNames();
        // These globals outlast a test; without the reset, a period set by one test would reach
        // the sheets made in the next.
        PlannerMeasurementCount = 0;
        PlannerFirstDate = 0;
        PlannerLastDate = 0;
    }
    // Kinds and titles count up from 1 (title "A" with 2 charts gives "A1" and "A2"), so a chart
    // that was moved or copied can be told from its neighbours.
    GraphSheetRecord sheetTitled(const QString& title, int charts)
    {
        GraphSheetRecord sheet;
        sheet.Title = title;
        for (int i = 1; i <= charts; ++i) {
            GraphChartRecord chart;
            chart.GraphType = i;
            chart.Title = title + QString::number(i);
            sheet.Charts.Append(chart);
        }
        return sheet;
    }
    EntryList<GraphSheetRecord> sheets;
};

TEST_F(PlannerSheetEditorTest, AListWithoutSheetsShowsSheetOneWithOneEmptyChart)
{
    PlannerSheetEditor editor(sheets);
    EXPECT_EQ(editor.CurrentSheetNo(), 1);
    // No sheet was asked for: building the editor on the empty list has already added this one.
    EXPECT_EQ(sheets.UpperBound(), 1);
    EXPECT_EQ(editor.ShownTitle(), "図面番号№ 1");
    EXPECT_EQ(editor.SheetPanelText(), "図面№:  1");
    EXPECT_EQ(PlannerSheetEditor::SheetComboText(1), " 1");
    const auto rows = editor.ChartRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList{"1", " ------ ", "", "", "", "", ""}));
    // Without measurements a new sheet's period stays missing.
    EXPECT_TRUE(IsMissing(sheets[1].開始日時));
    EXPECT_TRUE(IsMissing(sheets[1].終了日時));
}

TEST_F(PlannerSheetEditorTest, NewSheetsTakeTheSurveysPeriod)
{
    PlannerMeasurementCount = 3;
    PlannerFirstDate = 39539;  // 2008/04/01
    PlannerLastDate = 39600;   // 2008/06/01
    // The count and dates must be set before this line, since sheet 1 gets its period as the
    // constructor adds it.
    PlannerSheetEditor editor(sheets);
    editor.AddSheet();
    EXPECT_EQ(sheets[1].開始日時, 39539);
    EXPECT_EQ(sheets[1].終了日時, 39600);
}

TEST_F(PlannerSheetEditorTest, NumbersAreClampedIntoTheList)
{
    sheets.Append(sheetTitled("A", 2));
    sheets.Append(sheetTitled("B", 3));
    PlannerSheetEditor editor(sheets);
    // With two sheets, numbers below 1 give 1 and numbers above 2 give 2; 32767 is the top of
    // int16_t, where adding one would no longer fit.
    struct Row { int16_t asked, sheet; } rows[] = {{0, 1}, {-5, 1}, {2, 2}, {3, 2}, {32767, 2}};
    for (const Row& row : rows) {
        editor.setCurrentSheetNo(row.asked);
        EXPECT_EQ(editor.CurrentSheetNo(), row.sheet) << row.asked;
    }
    // The last number asked for left sheet 2 current, so the limit is its 3 charts, not the 2 of
    // sheet 1.
    editor.setCurrentChartNo(9);
    EXPECT_EQ(editor.CurrentChartNo(), 3);
    editor.setCurrentChartNo(0);
    EXPECT_EQ(editor.CurrentChartNo(), 1);
}

TEST_F(PlannerSheetEditorTest, CopyingSheetTwoOfThreeAppendsItsTwin)
{
    for (const char* title : {"A", "B", "C"}) sheets.Append(sheetTitled(title, 2));
    PlannerSheetEditor editor(sheets);
    EXPECT_TRUE(editor.CopySheet(2));
    ASSERT_EQ(sheets.UpperBound(), 4);
    // The twin goes to the end, so sheets 1 to 3 keep their numbers.
    EXPECT_EQ(sheets[4], sheets[2]);
    // Unlike the current sheet number, a number outside the list is refused, not clamped; 5 is
    // just past the four sheets now there.
    EXPECT_FALSE(editor.CopySheet(0));
    EXPECT_FALSE(editor.CopySheet(5));
    EXPECT_EQ(sheets.UpperBound(), 4);
}

TEST_F(PlannerSheetEditorTest, DeletingNeedsAChosenSheetAndLeavesAFreshOneLast)
{
    sheets.Append(sheetTitled("A", 1));
    sheets.Append(sheetTitled("B", 1));
    PlannerSheetEditor editor(sheets);
    // Nothing chosen (-1 + 1 = 0): nothing is deleted.
    EXPECT_FALSE(editor.DeleteSheet(0));
    EXPECT_EQ(sheets.UpperBound(), 2);
    EXPECT_TRUE(editor.DeleteSheet(1));
    ASSERT_EQ(sheets.UpperBound(), 1);
    EXPECT_EQ(sheets[1].Title, "B");
    // B has moved up to number 1; deleting it as the last sheet puts a blank one in its place.
    EXPECT_TRUE(editor.DeleteSheet(1));
    ASSERT_EQ(sheets.UpperBound(), 1);
    EXPECT_EQ(sheets[1].Title, "");
    EXPECT_EQ(sheets[1].SheetType, 1);
}

TEST_F(PlannerSheetEditorTest, ChartsAreCopiedAndDeletedByRow)
{
    sheets.Append(sheetTitled("A", 2));
    PlannerSheetEditor editor(sheets);
    EXPECT_TRUE(editor.CopyChart(1));
    ASSERT_EQ(sheets[1].Charts.UpperBound(), 3);
    EXPECT_EQ(sheets[1].Charts[3], sheets[1].Charts[1]);
    EXPECT_FALSE(editor.DeleteChart(0));
    // Kinds 1, 2, 1 become 1, 1; of the next two deletions, the second takes the last chart and
    // leaves an empty one of kind 0.
    EXPECT_TRUE(editor.DeleteChart(2));
    EXPECT_EQ(sheets[1].Charts.UpperBound(), 2);
    EXPECT_TRUE(editor.DeleteChart(1));
    EXPECT_TRUE(editor.DeleteChart(1));
    ASSERT_EQ(sheets[1].Charts.UpperBound(), 1);
    EXPECT_EQ(sheets[1].Charts[1].GraphType, 0);
}

TEST_F(PlannerSheetEditorTest, ChartRowsShowKindNamesAndPlaces)
{
    GraphSheetRecord sheet;
    GraphChartRecord chart;
    chart.GraphType = 3;
    chart.Title = "累計";
    chart.OffsetX = 20;
    chart.OffsetY = 12.5;
    chart.SizeX = 120;
    chart.SizeY = 80;
    sheet.Charts.Append(chart);
    // The list holds its own copy of the first chart, so changing the record here leaves row 1 at
    // kind 3.
    chart.GraphType = 9;  // from a damaged file
    sheet.Charts.Append(chart);
    sheets.Append(sheet);
    PlannerSheetEditor editor(sheets);
    const auto rows = editor.ChartRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"1", GraphTypeNames[3], "累計", "20", "12.5", "120", "80"}));
    EXPECT_EQ(rows[1][1], " ------ ");
    // Only the shown text falls back to dashes; making the rows leaves the stored kind as it was.
    EXPECT_EQ(sheets[1].Charts[2].GraphType, 9);
}

} // namespace
