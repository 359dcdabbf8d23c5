// The direction-by-depth chart (graph kind 5) and the direction-of-change chart (graph kind 6)
// on the recording CAD document: directions and scales, the key and the circles, the legend of
// the overlay, what is left out, and the inputs that used to draw strays or divide by zero.

#include "DepthChartSupport.h"
#include "PlotGraph05.h"
#include "PlotGraph06.h"

namespace {

class DirectionCharts : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        sheet = marchSheet();
    }
    void plot(const GraphChartRecord& c) {
        cadLog->calls.clear();
        PlotProcedureOf(c.GraphType)(draw, job, sheet, c);
    }
    // The lines drawn inside the plot area above the date axis and below the key and legends.
    QStringList plotLines() const {
        QStringList out;
        for (const chartlog::Item& it : chartlog::Read(cadLog->calls))
            if (it.kind == QLatin1String("line") && it.x1 > 40 && it.y1 > 30.5 && it.y1 < 115) out << it.line;
        return out;
    }
    QStringList circles() const { return CallsNamed(cadLog->calls, QStringLiteral("AddCircle")); }
    GraphSheetRecord sheet;
};

// Kind 5: 3 March (x 60) and 6 March (x 90); depths 5 (y 97.5), 10 (y 75) and 25 (below the
// axis); 0.5 mm a unit of change, X to the right and Y downwards.
class DirectionByDepth : public DirectionCharts {
protected:
    void SetUp() override {
        DirectionCharts::SetUp();
        CurrentSurvey.MeasurementList.Append(
            DepthMeasurement(date(2021, 3, 3), {{5, 10, 0}, {10, 0, 10}, {25, 10, 10}}));
        CurrentSurvey.MeasurementList.Append(
            DepthMeasurement(date(2021, 3, 6), {{5, 20, -4}, {10, MissingValue, 3}, {25, 10, 10}}));
        CurrentSurvey.MeasurementList.Append(DepthMeasurement(date(2021, 3, 20), {{5, 10, 10}, {10, 1, 1}}));
        chart = DepthChart(5);
        chart.ZeroLine = true;
        chart.Series[1].Flag = false;  // not consulted
        chart.Series[1].LineType = 2;
    }
    GraphChartRecord chart;
};

TEST_F(DirectionByDepth, VectorsCrossesAndWhatIsLeftOut) {
    plot(chart);
    EXPECT_EQ(linesOfType("---"), (QStringList{"line 60,97.5-65,97.5 ---",   // (Max, 0): Len to the right
                                               "line 60,75-60,70 ---",       // (0, Max): Len downwards
                                               "line 90,97.5-100,99.5 ---"}));  // beyond Max: longer
    // crosses of 1 mm at every placed point, the missing X of 6 March at 10 m included; none at
    // 25 m (below the axis) nor on 20 March (after the period)
    QStringList crosses;
    for (const QString& l : plotLines())
        if (l.endsWith(" ___")) crosses << l;
    EXPECT_EQ(crosses, (QStringList{"line 59.5,97.5-60.5,97.5 ___", "line 60,97-60,98 ___",
                                    "line 59.5,75-60.5,75 ___", "line 60,74.5-60,75.5 ___",
                                    "line 89.5,97.5-90.5,97.5 ___", "line 90,97-90,98 ___",
                                    "line 89.5,75-90.5,75 ___", "line 90,74.5-90,75.5 ___"}));
}

TEST_F(DirectionByDepth, KeyShowsTheConvention) {
    chart.AxisX.Max = 0.5;
    plot(chart);
    const QStringList all = lines();
    for (const char* l : {"line 50,135-50,130 ___", "line 50,135-55,135 ___", "line 50,135-48.5,135 ___",
                          "line 50,135-50,136.5 ___", "line 50,130-48.5,130 ___", "line 55,135-55,136.5 ___"})
        EXPECT_TRUE(all.contains(l)) << l;
    EXPECT_EQ(textsOf({"Y", "X", "0", ".5mm"}),
              (QStringList{"text 48,132.5 'Y' RC 2", "text 52.5,137 'X' CD 2", "text 48,135 '0' RC 2",
                           "text 50,137 '0' CD 2", "text 48,130 '.5mm' RC 2", "text 55,137 '.5mm' CD 2"}));
}

TEST_F(DirectionByDepth, NothingSelectedDrawsFrameAxesAndKeyOnly) {
    sheet.描画測定日 = QStringLiteral("00");
    plot(chart);
    EXPECT_TRUE(plotLines().isEmpty());
    EXPECT_TRUE(lines().contains("line 50,135-55,135 ___"));
    EXPECT_TRUE(lines().contains("line 40,30-160,30 ___"));
}

TEST_F(DirectionByDepth, ZeroMaximumDrawsNoVector) {
    chart.AxisX.Max = 0;
    plot(chart);
    EXPECT_TRUE(linesOfType("---").isEmpty());
    EXPECT_EQ(plotLines().size(), 8);  // the crosses
    EXPECT_TRUE(AllFinite(cadLog->calls));
}

// Kind 6: measurements of 3 March (never drawn: the first), 6 March (x 90) and 9 March (x 120),
// and one after the period; circles of radius 5 at height 75 (time layout) or at (100, 70)
// (overlay, no date axis); 0.5 mm a unit, X+ down and Y+ left.
class DirectionOfChange : public DirectionCharts {
protected:
    void SetUp() override {
        DirectionCharts::SetUp();
        CurrentSurvey.MeasurementList.Append(DepthMeasurement(date(2021, 3, 3), {{5}, {10}, {15}}));
        CurrentSurvey.MeasurementList.Append(
            DepthMeasurement(date(2021, 3, 6), {{5, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 10, 0}, {15, 0, 0, 0, 0, 10}}));
        CurrentSurvey.MeasurementList.Append(DepthMeasurement(
            date(2021, 3, 9), {{5, 0, 0, 0, 1, 1}, {10, 0, 0, 0, MissingValue, 0}, {15, 0, 0, 0, 2, 2}}));
        CurrentSurvey.MeasurementList.Append(DepthMeasurement(date(2021, 3, 20), {{5, 0, 0, 0, 4, 4}}));
        chart = DepthChart(6);
    }
    GraphChartRecord chart;
};

TEST_F(DirectionOfChange, TimeLayoutCirclesAndTracesFromTheDeepestRow) {
    plot(chart);
    EXPECT_EQ(circles(), (QStringList{"AddCircle(9000,7500,500)", "AddCircle(12000,7500,500)"}));
    // (0, Max) at 15 m lies on the circle to the left (Y+), (Max, 0) at 10 m straight below (X+);
    // 9 March's missing X at 10 m breaks its trace on both sides
    EXPECT_EQ(plotLines(), (QStringList{"line 90,70-85,75 ___", "line 90,75-90,70 ___"}));
    EXPECT_EQ(textsOf({"Y+", "Y-", "X+", "X-"}),
              (QStringList{"text 85,75 'Y+' RC 2", "text 95,75 'Y-' LC 2", "text 90,70 'X+' CU 2",
                           "text 90,80 'X-' CD 2", "text 115,75 'Y+' RC 2", "text 125,75 'Y-' LC 2",
                           "text 120,70 'X+' CU 2", "text 120,80 'X-' CD 2"}));
}

TEST_F(DirectionOfChange, LabelFontFollowsTheRadius) {
    for (const auto& [len, font] : {std::pair<double, QString>{8, "2"}, {15, "3"}, {30, "5"}}) {
        chart.AxisX.Len = len;
        plot(chart);
        const QStringList labels = textsOf({"Y+"});
        ASSERT_EQ(labels.size(), 2);
        EXPECT_TRUE(labels.first().endsWith(QLatin1Char(' ') + font)) << labels.first().toStdString();
    }
}

TEST_F(DirectionOfChange, CrossAndInnerCircles) {
    chart.ZeroLine = true;
    chart.AxisX.Grid = 2;  // minor step 2.5: circles of 1.25, 2.5, 3.75 and 5 mm
    sheet.描画測定日 = QStringLiteral("02");
    plot(chart);
    EXPECT_EQ(circles(), (QStringList{"AddCircle(9000,7500,500)", "AddCircle(9000,7500,125)", "AddCircle(9000,7500,250)",
                                      "AddCircle(9000,7500,375)", "AddCircle(9000,7500,500)"}));
    EXPECT_TRUE(lines().contains("line 85,75-95,75 ___"));
    EXPECT_TRUE(lines().contains("line 90,70-90,80 ___"));
}

// Overlay: one circle in the middle; a legend entry per drawn measurement, five to a column.
TEST_F(DirectionOfChange, OverlayLegendOfSevenMeasurements) {
    CurrentSurvey.MeasurementList.Reset();
    for (int day = 2; day <= 9; ++day)
        CurrentSurvey.MeasurementList.Append(DepthMeasurement(date(2021, 3, day), {{5, 0, 0, 0, 1, 0}}));
    CurrentSurvey.MeasurementList.Append(DepthMeasurement(date(2021, 3, 20), {{5, 0, 0, 0, 1, 0}}));
    chart.Overwrite = true;
    chart.DateType = 2;
    plot(chart);
    EXPECT_EQ(circles(), QStringList{"AddCircle(10000,7000,500)"});
    QStringList dates;
    for (int day = 3; day <= 9; ++day) dates << QStringLiteral("2021/03/%1").arg(day, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(textsOf(dates), (QStringList{"text 64,132 '2021/03/03' LC 2.2", "text 64,129 '2021/03/04' LC 2.2",
                                           "text 64,126 '2021/03/05' LC 2.2", "text 64,123 '2021/03/06' LC 2.2",
                                           "text 64,120 '2021/03/07' LC 2.2", "text 94,132 '2021/03/08' LC 2.2",
                                           "text 94,129 '2021/03/09' LC 2.2"}));
    EXPECT_FALSE(anyText("2021/03/20"));
    EXPECT_FALSE(anyText("2021/03/02"));
}

TEST_F(DirectionOfChange, OverlayLineRecordsAndOnlyTheFirstSelected) {
    chart.Overwrite = true;
    sheet.MeasurementLines.Resize(4);
    sheet.MeasurementLines[2].Line = LineStyle{3, 1, 0};  // colour 0: the series style
    sheet.MeasurementLines[3].Line = LineStyle{2, 1, 0xFF};
    plot(chart);
    EXPECT_TRUE(lines().contains("line 50,132-62,132 ___"));
    EXPECT_TRUE(lines().contains("line 50,129-62,129 ---"));
    sheet.描画測定日 = QStringLiteral("01");
    plot(chart);
    EXPECT_EQ(circles(), QStringList{"AddCircle(10000,7000,500)"});
    EXPECT_TRUE(plotLines().isEmpty());
    EXPECT_FALSE(anyText("2021/03/03"));
}

TEST_F(DirectionOfChange, ZeroMaximumDrawsNoTraceAndNoInnerCircle) {
    chart.AxisX.Max = 0;
    chart.AxisX.Grid = 2;
    for (bool overwrite : {false, true}) {
        chart.Overwrite = overwrite;
        plot(chart);
        EXPECT_EQ(circles().size(), overwrite ? 1 : 2);
        EXPECT_TRUE(plotLines().isEmpty());
        EXPECT_TRUE(AllFinite(cadLog->calls));
    }
}

}  // namespace
