// The graph-sheet printer on the recording fakes: the drawing groups and redraws around every
// chart, empty charts, sheet numbers that name no sheet, failures passed on, and the planner's
// sheets left as they were.

#include "ChartFixture.h"
#include "PrintSheet03.h"

namespace {

// Prints graph sheets through PrintGraphSheet and judges them by the CAD calls left in cadLog.
// chartOfKind builds charts that differ only in kind and horizontal offset; a test appends them to
// a sheet from marchSheet(), puts that into the global PlannerSheets, and job.SheetNo, counted
// from 1, picks the sheet. SetUp leaves one measurement of 5 March 2021 in CurrentSurvey for the
// charts to plot. Sheets, job and any planned failure have to be in place before the print call.
GraphChartRecord chartOfKind(int32_t kind, double offsetX) {
    GraphChartRecord c;
    c.GraphType = kind;
    c.OffsetX = offsetX;
    c.OffsetY = 20;
    c.SizeX = 90;
    c.SizeY = 120;
    c.FrameFlag = true;
    c.DateType = 1;
    c.AxisY.Max = 10;
    c.AxisY.Step = 5;
    c.AxisX.Max = 10;
    c.AxisX.Step = 5;
    c.AxisX.Len = 5;
    c.Series[1].Flag = true;
    c.Series[1].LineType = 1;
    c.Series[1].MarkSize = 2;
    c.Series[1].Mark = QStringLiteral("○");
    return c;
}

}  // namespace

class PrintGraphSheetTest : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        MeasurementRecord m;
        m.測定日時 = date(2021, 3, 5);
        m.孔内水位 = 3;
        DepthRow row;
        row.深度 = 1;
        row.累計変動量X = 2;
        m.Rows.Append(row);
        CurrentSurvey.MeasurementList.Append(m);
        job.InstrumentKind = 1;  // no rainfall file: the rainfall chart gets an empty station
    }
    QStringList groupsAndRedraws() const { return cadLog->only({"StartGroup", "EndGroup", "Redraw"}); }
};

TEST_F(PrintGraphSheetTest, EmptyChartsDrawNothingButARedrawEach) {
    GraphSheetRecord sheet = marchSheet();
    for (int i = 0; i < 3; ++i) sheet.Charts.Append(chartOfKind(0, 10 + 100 * i));
    sheet.Charts.Append(chartOfKind(9, 310));  // no such kind: drawn as an empty chart
    PlannerSheets.Append(sheet);
    // Starting from 0 shows that the 6 read afterwards was set by the print.
    draw.Origin = 0;
    PrintGraphSheet(draw, job);
    EXPECT_EQ(draw.Origin, 6);
    EXPECT_EQ(groupsAndRedraws(), (QStringList{"Redraw()", "Redraw()", "Redraw()", "Redraw()"}));
    EXPECT_TRUE(cadLog->only({"AddLine", "AddText"}).isEmpty());
    EXPECT_TRUE(cadLog->calls.contains("SetLineWide(1)"));  // Initialize
}

TEST_F(PrintGraphSheetTest, EveryChartInItsOwnGroupAndThePlannerSheetsUntouched) {
    GraphSheetRecord sheet = marchSheet();
    sheet.描画測定日 = QStringLiteral("01");
    sheet.Charts.Append(chartOfKind(1, 10));
    sheet.Charts.Append(chartOfKind(0, 110));
    sheet.Charts.Append(chartOfKind(2, 210));
    sheet.Charts.Append(chartOfKind(3, 310));
    // An empty sheet takes number 1, so SheetNo 2 reaches the filled one only if numbers count
    // from 1.
    PlannerSheets.Append(GraphSheetRecord{});
    PlannerSheets.Append(sheet);
    const EntryList<GraphSheetRecord> before = PlannerSheets;
    job.SheetNo = 2;
    PrintGraphSheet(draw, job);
    EXPECT_EQ(PlannerSheets, before);
    const QStringList order = groupsAndRedraws();
    ASSERT_FALSE(order.isEmpty());
    // Each plotted chart: StartGroup, its own redraws, EndGroup, the printer's Redraw.
    QStringList outline;
    // Runs of Redraw are folded into one, since how many a chart makes for itself is not fixed
    // here. The empty chart's Redraw thereby merges with the one after the first EndGroup, so four
    // charts leave three groups.
    for (const QString& c : order)
        if (c != "Redraw()" || outline.isEmpty() || outline.last() != "Redraw()") outline << c;
    EXPECT_EQ(outline, (QStringList{"StartGroup()", "Redraw()", "EndGroup()", "Redraw()", "StartGroup()", "Redraw()",
                                    "EndGroup()", "Redraw()", "StartGroup()", "Redraw()", "EndGroup()", "Redraw()"}));
    EXPECT_EQ(chartlog::Texts(cadLog->calls).count("○"), 1);  // the water level of 5 March
    EXPECT_TRUE(lines().contains("line 10,20-10,140 ___"));   // frames of kinds 1 and 3
    EXPECT_TRUE(lines().contains("line 310,20-310,140 ___"));
    // The chart of kind 0 has FrameFlag set too, yet its left edge, y 20 to 20 + 120 = 140, is not
    // drawn.
    EXPECT_FALSE(lines().contains("line 110,20-110,140 ___"));
}

TEST_F(PrintGraphSheetTest, ASheetNumberOutsideThePlannerSheetsRaisesAndDrawsNothing) {
    PlannerSheets.Append(marchSheet());
    for (int16_t number : {int16_t(0), int16_t(2), int16_t(-1)}) {
        job.SheetNo = number;
        try {
            PrintGraphSheet(draw, job);
            ADD_FAILURE() << "no failure for sheet " << number;
        } catch (const GraphSheetFailure& failure) {
            EXPECT_EQ(QString::fromUtf8(failure.what()), QStringLiteral("図面№%1 がありません。").arg(number));
        }
    }
    // Checked after all three numbers: a bad number is refused before even the SetLineWide call of
    // the setup.
    EXPECT_TRUE(cadLog->calls.isEmpty());
}

TEST_F(PrintGraphSheetTest, AFailingDrawingCallEndsThePrintAndReachesTheCaller) {
    GraphSheetRecord sheet = marchSheet();
    // The chart has to be of a kind that writes text; an empty one makes no AddText call, so
    // nothing would fail.
    sheet.Charts.Append(chartOfKind(1, 10));
    PlannerSheets.Append(sheet);
    cadLog->failOn << QStringLiteral("AddText");
    EXPECT_THROW(PrintGraphSheet(draw, job), CadFailure);
}
