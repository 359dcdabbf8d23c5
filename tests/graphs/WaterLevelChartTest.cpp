// The water-level chart on the recording fakes: exact places of axes, labels, marks and the
// level line, with the gaps that missing levels, levels off the axis and dates before the
// period leave.

#include "ChartFixture.h"
#include "PlotGraph01.h"

namespace {

MeasurementRecord level(double when, double value) {
    MeasurementRecord m;
    m.測定日時 = when;
    m.孔内水位 = value;
    return m;
}

// Plot area L 40, R 160, B 30, T 120 (date axis and title on); the level axis 0 to 10 by 2 puts
// level v at y = 120 - 9 v.
GraphChartRecord chart() {
    GraphChartRecord c = ChartFixture::titledChart(1, 110, QStringLiteral("孔内水位"));
    c.FrameFlag = true;
    c.AxisY.Min = 0;
    c.AxisY.Max = 10;
    c.AxisY.Step = 2;
    c.Series[1] = SeriesStyle{false, 4, 2.5, 255, QStringLiteral("●"), 2.5, 255};
    return c;
}

}  // namespace

class WaterLevelChart : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        const double march = date(2021, 3, 1);
        for (const auto& [day, value] : {std::pair{-2.0, 3.0}, {1.0, 2.0}, {3.0, 4.0}, {5.0, MissingValue},
                                         {7.0, 5.0}, {9.0, 12.0}, {11.0, 1.0}})
            CurrentSurvey.MeasurementList.Append(level(march + day, value));
    }
    void plot(const GraphChartRecord& c) { PlotWaterLevelChart(draw, job, marchSheet(), c); }
};

TEST_F(WaterLevelChart, MarksAndABrokenLineOnlyInsideThePeriodAndTheAxis) {
    plot(chart());
    // Before the period (27 Feb), missing (6 Mar) and off the axis (10 Mar, level 12): no mark,
    // and no line to or from them.
    EXPECT_EQ(textsOf({"●"}), (QStringList{"text 50,102 '●' CC 2.5", "text 70,84 '●' CC 2.5",
                                           "text 110,75 '●' CC 2.5", "text 150,111 '●' CC 2.5"}));
    EXPECT_EQ(linesOfType("_._"), QStringList{"line 50,102-70,84 _._"});
}

TEST_F(WaterLevelChart, LevelLabelsFromTheTopDownAndTheFrame) {
    plot(chart());
    EXPECT_EQ(textsOf({"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}),
              (QStringList{"text 38,120 '0.0' RC 2", "text 38,102 '2.0' RC 2", "text 38,84 '4.0' RC 2",
                           "text 38,66 '6.0' RC 2", "text 38,48 '8.0' RC 2", "text 38,30 '10.0' RC 2"}));
    const QStringList all = lines();
    EXPECT_EQ(all.mid(0, 6), (QStringList{"line 10,20-10,130 ___", "line 10,130-160,130 ___", "line 160,130-160,20 ___",
                                          "line 160,20-10,20 ___", "line 40,30-40,120 ___", "line 40,30-160,30 ___"}));
    EXPECT_TRUE(all.contains("line 40,84-38.5,84 ___"));
    EXPECT_TRUE(textsOf({"孔内水位"}).contains("text 85,130 '孔内水位' CU 4"));
    EXPECT_EQ(textsOf({"GL-m"}), QStringList{"text 18,54 'GL-m' CC 3"});
    EXPECT_EQ(textsOf({"孔", "内", "水", "位"}).size(), 4);
}

TEST_F(WaterLevelChart, WithoutTitleThePlotAreaReachesTheTopEdge) {
    GraphChartRecord c = chart();
    c.TitleFlag = false;
    plot(c);
    EXPECT_FALSE(anyText(QStringLiteral("孔内水位")));
    EXPECT_TRUE(lines().contains("line 40,30-40,130 ___"));
    EXPECT_TRUE(textsOf({"0.0"}).contains("text 38,130 '0.0' RC 2"));  // level v at y = 130 - 10 v
    EXPECT_TRUE(textsOf({"●"}).contains("text 50,110 '●' CC 2.5"));
}

TEST_F(WaterLevelChart, EveryDateTypeFromOneDrawsTheDayTicksAndZeroNone) {
    for (int16_t type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        cadLog->calls.clear();
        GraphChartRecord c = chart();
        c.DateType = type;
        plot(c);
        EXPECT_TRUE(lines().contains("line 40,30-40,25 ___"));       // 1 March
        EXPECT_TRUE(lines().contains("line 130,30-130,28.5 ___"));   // 10 March
        EXPECT_EQ(textsOf({"10"}), QStringList{"text 130,28 '10' CU 2"});
        EXPECT_TRUE(texts().filter("月").isEmpty());
    }
    cadLog->calls.clear();
    GraphChartRecord c = chart();
    c.DateType = 0;
    plot(c);
    EXPECT_TRUE(textsOf({"10"}).isEmpty());
    EXPECT_TRUE(lines().contains("line 40,20-160,20 ___"));  // the bottom axis moves down to OffsetY
}

TEST_F(WaterLevelChart, NoMeasurementsOrAnotherInstrumentKindDrawsTheEmptyChart) {
    const SurveyRecord withLevels = CurrentSurvey;
    CurrentSurvey.MeasurementList.Reset();
    plot(chart());
    EXPECT_TRUE(textsOf({"●"}).isEmpty());
    EXPECT_TRUE(linesOfType("_._").isEmpty());
    EXPECT_EQ(textsOf({"10.0", "GL-m", "孔内水位"}).size(), 3);
    EXPECT_EQ(lines().size(), 4 + 2 + 2 + 6);  // frame, axes, 1st and 10th of March, level ticks

    cadLog->calls.clear();
    CurrentSurvey = withLevels;
    job.InstrumentKind = 0;
    plot(chart());
    EXPECT_TRUE(textsOf({"●"}).isEmpty());
    EXPECT_TRUE(linesOfType("_._").isEmpty());
}

TEST_F(WaterLevelChart, MarkSizeAtOrBelowMissingValueDrawsNoMarkButTheLine) {
    GraphChartRecord c = chart();
    c.Series[1].MarkSize = MissingValue;
    plot(c);
    EXPECT_TRUE(textsOf({"●"}).isEmpty());
    EXPECT_EQ(linesOfType("_._"), QStringList{"line 50,102-70,84 _._"});
}

TEST_F(WaterLevelChart, ZeroOrEmptySteps) {
    for (double step : {0.0, -2.0, MissingValue}) {
        cadLog->calls.clear();
        GraphChartRecord c = chart();
        c.AxisY.Step = step;
        c.AxisY.Grid = 2;
        plot(c);
        EXPECT_TRUE(textsOf({"0.0", "10.0"}).isEmpty()) << step;
        EXPECT_TRUE(linesOfType("...").isEmpty()) << step;
    }
}

TEST_F(WaterLevelChart, GridLinesByTheMinorStep) {
    GraphChartRecord c = chart();
    c.AxisY.Grid = 2;  // 1/2: every 1 m
    plot(c);
    const QStringList grid = linesOfType("...");
    EXPECT_EQ(grid.size(), 11);
    EXPECT_EQ(grid.first(), "line 40,120-160,120 ...");
    EXPECT_EQ(grid[1], "line 40,111-160,111 ...");
}

// On a report job the same chart is in page hundredths with y downward, and the series width
// 2.5 is sent as 2 (halves to even).
TEST_F(WaterLevelChart, OnAReportPageWithTheWidthRoundedHalfToEven) {
    ClassCrDraw pdf;
    RecordingReportControl report;
    openPage(pdf, report, OutTypePdf);
    report.log->calls.clear();
    PlotWaterLevelChart(pdf, job, marchSheet(), chart());
    const double h = pdf.SheetHeight();
    const QString leftAxis = QStringLiteral("line(4000,%1,4000,%2)").arg(int((h - 30) * 100)).arg(int((h - 120) * 100));
    EXPECT_TRUE(report.log->calls.contains(leftAxis)) << leftAxis.toStdString();
    EXPECT_TRUE(report.log->calls.contains("setLineStyle(4,20,255)"));
    EXPECT_FALSE(report.log->calls.contains("setLineStyle(4,30,255)"));
}

TEST_F(WaterLevelChart, AnAxisWhoseMaximumIsItsMinimumPlacesOnlyThatValue) {
    CurrentSurvey.MeasurementList[3].孔内水位 = 5;  // 4 March
    GraphChartRecord c = chart();
    c.AxisY.Min = 5;
    c.AxisY.Max = 5;
    plot(c);
    EXPECT_EQ(textsOf({"5.0"}), QStringList{"text 38,120 '5.0' RC 2"});
    EXPECT_EQ(textsOf({"●"}), (QStringList{"text 70,120 '●' CC 2.5", "text 110,120 '●' CC 2.5"}));  // 4 and 8 March
    for (const QString& call : cadLog->calls) EXPECT_FALSE(call.contains("nan") || call.contains("inf")) << call.toStdString();
}
