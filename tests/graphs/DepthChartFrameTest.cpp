// The chart frame of graph kinds 4 to 6 and the depth axis: bottom edges, date axes, titles,
// the period's end, depth ticks and grid.

#include "DepthChartSupport.h"
#include "PlotGraph04.h"
#include "PlotGraph05.h"
#include "PlotGraph06.h"

namespace {

// Draws kinds 4 to 6 over one survey of two measurements and checks the frame parts they share, so
// a case lists only what differs.
class DepthChartFrameTest : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        CurrentSurvey.MeasurementList.Append(DepthMeasurement(date(2021, 3, 3), {{5}, {10}}));
        // Only the 5 m row of 7 March carries changes (1 in each direction, 2 cumulative); the
        // kind 6 time layout draws a single circle for this survey, on this date.
        CurrentSurvey.MeasurementList.Append(DepthMeasurement(date(2021, 3, 7), {{5, 1, 1, 1, 2, 2, 2}, {10}}));
        sheet = marchSheet();
    }
    void plot(const GraphChartRecord& c) {
        // Emptied here, so a test may plot repeatedly and each check sees the last chart alone.
        cadLog->calls.clear();
        PlotProcedureOf(c.GraphType)(draw, job, sheet, c);
    }
    GraphSheetRecord sheet;
};

TEST_F(DepthChartFrameTest, BottomEdgeDateAxisAndTitleOfEachKind) {
    struct Case {
        const char* name;
        int32_t kind;
        bool overwrite;
        int16_t dateType;
        double bottom;
        bool dateAxis;
        QString title;
    };
    // The bottom edge follows from the date axis: 30 with one, 20 without. DateType 0 removes the
    // axis in kinds 4 and 5, whereas an overlay keeps it in kind 4 and loses it in kind 6, even
    // with DateType 2.
    const Case cases[] = {
        {"kind 4 with dates", 4, false, 1, 30, true, "孔内傾斜計深度別変動量"},
        {"kind 4 DateType 0", 4, false, 0, 20, false, "孔内傾斜計深度別変動量"},
        {"kind 4 overlay keeps the date axis", 4, true, 1, 30, true, "孔内傾斜計深度別変動量"},
        {"kind 5 with dates", 5, false, 2, 30, true, "孔内傾斜計深度別変動方向図"},
        {"kind 5 DateType 0", 5, false, 0, 20, false, "孔内傾斜計深度別変動方向図"},
        {"kind 6 time layout", 6, false, 1, 30, true, "孔内傾斜計変動方向図"},
        {"kind 6 overlay, DateType 2: no date axis", 6, true, 2, 20, false, "孔内傾斜計変動方向図"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphChartRecord chart = DepthChart(c.kind);
        chart.Overwrite = c.overwrite;
        chart.DateType = c.dateType;
        plot(chart);
        const QStringList all = lines();
        const QString b = QString::number(c.bottom);
        EXPECT_TRUE(all.contains(QStringLiteral("line 40,%1-40,120 ___").arg(b)));
        EXPECT_TRUE(all.contains(QStringLiteral("line 40,%1-160,%1 ___").arg(b)));
        // kind 3 date ticks under the measurements of 3 and 7 March (x 60 and 100)
        EXPECT_EQ(all.contains(QStringLiteral("line 60,30-60,28 ___")), c.dateAxis);
        // Comparing with dateAxis, rather than expecting true, also catches ticks drawn where the
        // case has no date axis.
        EXPECT_EQ(all.contains(QStringLiteral("line 100,30-100,28 ___")), c.dateAxis);
        EXPECT_EQ(textsOf({"題"}), QStringList{"text 85,140 '題' CU 4"});
        // the vertical title, one character under another from (25, 80), font 3
        const QStringList title = texts().filter(QRegularExpression(QStringLiteral("^text 25,")));
        // One text per character: 11 for kind 4, 13 for kind 5, 10 for kind 6. Asserted, because
        // first() below needs a list that is not empty.
        ASSERT_EQ(title.size(), c.title.size());
        EXPECT_TRUE(title.first().contains(QStringLiteral("'") + c.title.at(0) + QStringLiteral("'")));
        EXPECT_TRUE(title.first().endsWith(QStringLiteral(" 3")));
    }
}

TEST_F(DepthChartFrameTest, TitleOffAndSmallTitleSize) {
    GraphChartRecord chart = DepthChart(4);
    chart.TitleFlag = false;
    plot(chart);
    EXPECT_TRUE(textsOf({"題"}).isEmpty());
    chart.TitleFlag = true;
    chart.TitleSize = 0.5;
    plot(chart);
    EXPECT_EQ(textsOf({"題"}), QStringList{"text 85,140 '題' CU 6"});
}

// The end at midnight closes the axis there; 10:00 rounds it up to the next midnight. The circle
// of 7 March (kind 6, time layout) stands at 40 + 6 days of 120 / 12 or 120 / 13 mm.
TEST_F(DepthChartFrameTest, PeriodEndAtMidnightOrLater) {
    GraphChartRecord chart = DepthChart(6);
    // Up to midnight of 13 March the axis spans 12 days of 10 mm: 40 + 60 = 100 mm, logged as
    // 10000 hundredths. With 10:00 it spans 13 days: 40 + 6 x 120 / 13 = 95.3846 mm, compared by
    // its leading digits 9538.46.
    for (const auto& [end, x] : {std::pair<double, QString>{date(2021, 3, 13), "10000"},
                                 {date(2021, 3, 13) + 10.0 / 24, "9538.46"}}) {
        sheet.終了日時 = end;
        plot(chart);
        const QStringList circles = CallsNamed(cadLog->calls, QStringLiteral("AddCircle"));
        ASSERT_EQ(circles.size(), 1);
        EXPECT_TRUE(circles.first().startsWith(QStringLiteral("AddCircle(") + x)) << circles.first().toStdString();
    }
}

TEST_F(DepthChartFrameTest, DepthAxisTicksLabelsAndGrid) {
    GraphChartRecord chart = DepthChart(5);
    chart.AxisY.Min = 7;  // ignored: depth starts at 0
    chart.AxisY.Grid = 2;  // every 2.5 m
    plot(chart);
    const QStringList all = lines();
    for (const char* tick : {"line 40,120-38.5,120 ___", "line 40,97.5-38.5,97.5 ___", "line 40,75-38.5,75 ___",
                             "line 40,52.5-38.5,52.5 ___", "line 40,30-38.5,30 ___"})
        EXPECT_TRUE(all.contains(tick)) << tick;
    // 0.0 is asked for but not expected: the surface has a tick and no label.
    EXPECT_EQ(textsOf({"0.0", "5.0", "10.0", "15.0", "20.0"}),
              (QStringList{"text 38,97.5 '5.0' RC 2", "text 38,75 '10.0' RC 2", "text 38,52.5 '15.0' RC 2",
                           "text 38,30 '20.0' RC 2"}));
    EXPECT_EQ(linesOfType("...").size(), 9);  // 0, 2.5, ... 20
    // 2.5 m lies at 120 - 4.5 x 2.5 = 108.75, halfway between two labelled ticks, so this line
    // comes from the grid division.
    EXPECT_TRUE(all.contains("line 40,108.75-160,108.75 ..."));
    EXPECT_TRUE(all.contains("line 40,120-40,135 ___"));
    EXPECT_TRUE(all.contains("line 40,120-30,120 ___"));
    EXPECT_EQ(textsOf({"GL-m"}), QStringList{"text 37,122 'GL-m' CD 2"});
}

// A step of 0 (an emptied box) draws no depth ticks and ends.
TEST_F(DepthChartFrameTest, DepthStepZeroDrawsNoTicks) {
    GraphChartRecord chart = DepthChart(4);
    // Adding a step of 0 would never reach the 20 m end, and 0 / 3 leaves the grid with the same
    // step, so the grid is switched on to cover both.
    chart.AxisY.Step = 0;
    chart.AxisY.Grid = 3;
    plot(chart);
    EXPECT_TRUE(textsOf({"5.0", "10.0"}).isEmpty());
    EXPECT_TRUE(linesOfType("...").isEmpty());
}

}  // namespace
