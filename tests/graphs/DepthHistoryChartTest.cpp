// The change-by-depth chart (graph kind 4) on the recording CAD document: the depth layout with
// its scale bar, fixed legend and bands; the overlay layout with its sign, ticks, legend columns
// and line records; and the inputs that used to divide by zero or never end.

#include "DepthChartSupport.h"
#include "PlotGraph04.h"
#include "PlotGraph05.h"
#include "PlotGraph06.h"

namespace {

class DepthHistoryChart : public ChartFixture {
protected:
    // Measured on 3, 6 and 9 March (x 60, 90, 120) at depths 5, 10 and 25 m (the last deeper
    // than the axis). X changes of row 1: 0, 4, 14 (beyond the band); row 2 lacks its 6 March
    // value. Cumulative changes are all positive.
    void SetUp() override {
        ChartFixture::SetUp();
        CurrentSurvey.MeasurementList.Append(
            DepthMeasurement(date(2021, 3, 3), {{5, 0, 0, 0, 1, 1, 1}, {10, 0, 0, 0, 1, 1, 1}, {25, 0, 0, 0}}));
        CurrentSurvey.MeasurementList.Append(DepthMeasurement(
            date(2021, 3, 6), {{5, 4, -2, 4.5, 2, 2, 2}, {10, MissingValue, 2, 2, 2, 2, 2}, {25, 6, 0, 6}}));
        CurrentSurvey.MeasurementList.Append(
            DepthMeasurement(date(2021, 3, 9), {{5, 14, 2, 14, 3, 3, 3}, {10, 2, 2, 2, 3, 3, 3}, {25, 8, 0, 8}}));
        sheet = marchSheet();
    }
    void plot(const GraphChartRecord& c) {
        cadLog->calls.clear();
        PlotDepthHistoryChart(draw, job, sheet, c);
    }
    // The lines that start at a measurement (x 60, 90 or 120) between the date axis and the legends.
    QStringList dataLines() const {
        QStringList out;
        for (const chartlog::Item& it : chartlog::Read(cadLog->calls))
            if (it.kind == QLatin1String("line") && (it.x1 == 60 || it.x1 == 90 || it.x1 == 120) && it.y1 > 30.5 && it.y1 < 115)
                out << it.line;
        return out;
    }
    static GraphChartRecord onlyX(GraphChartRecord c) {
        c.Series[2].Flag = false;
        c.Series[3].Flag = false;
        return c;
    }
    GraphSheetRecord sheet;
};

TEST_F(DepthHistoryChart, DepthLayoutScaleBarAndFixedLegend) {
    GraphChartRecord c = DepthChart(4);
    c.AxisX.Max = 0.5;
    plot(c);
    const QStringList all = lines();
    // the bar from T + 2 over twice AxisX_Len, ticks at -Max, 0, +Max
    for (const char* l : {"line 45,122-45,132 ___", "line 45,122-46.5,122 ___", "line 45,127-46.5,127 ___",
                          "line 45,132-46.5,132 ___"})
        EXPECT_TRUE(all.contains(l)) << l;
    EXPECT_EQ(textsOf({"-.5mm", "0mm", ".5mm"}),
              (QStringList{"text 47,122 '-.5mm' LC 2", "text 47,127 '0mm' LC 2", "text 47,132 '.5mm' LC 2"}));
    // three switches: the legend starts 4.5 mm above T + 6 and steps down by 3
    EXPECT_TRUE(all.contains("line 60,130.5-75,130.5 ___"));
    EXPECT_TRUE(all.contains("line 60,127.5-75,127.5 ---"));
    EXPECT_TRUE(all.contains("line 60,124.5-75,124.5 _._"));
    EXPECT_EQ(textsOf({"Ｘ", "Ｙ", "XY合成"}),
              (QStringList{"text 81,130.5 'Ｘ' CC 2", "text 81,127.5 'Ｙ' CC 2", "text 81,124.5 'XY合成' CC 2"}));
}

TEST_F(DepthHistoryChart, StrainSurveyHasMicroUnitsAndNoLegend) {
    job.InstrumentKind = 2;
    PlannerKind = 2;
    GraphChartRecord c = onlyX(DepthChart(4));
    plot(c);
    EXPECT_EQ(textsOf({"-10μ", "0μ", "10μ"}).size(), 3);
    EXPECT_FALSE(anyText("Ｘ"));
    const QStringList title = texts().filter(QRegularExpression(QStringLiteral("^text 25,")));
    ASSERT_EQ(title.size(), 11);
    EXPECT_TRUE(title.first().contains("'パ'") && title.first().endsWith(" 3"));
    c.Overwrite = true;
    plot(c);
    EXPECT_EQ(textsOf({"(μ)"}), QStringList{"text 38,78.5 '(μ)' RD 2"});
}

// Bands: depth 5 at y 97.5, 10 at 75; a change c lies c / 2 mm above its depth line, 14 beyond
// the band; 25 m is below the axis and draws nothing; a missing value leaves a gap.
TEST_F(DepthHistoryChart, DepthLayoutBandsWithGapsAndChangesBeyondTheBand) {
    GraphChartRecord c = onlyX(DepthChart(4));
    c.ZeroLine = true;
    plot(c);
    EXPECT_EQ(linesOfType("---"), (QStringList{"line 40,97.5-160,97.5 ---", "line 40,75-160,75 ---"}));
    // 14 lies 7 mm up, beyond the 5 mm band; 6 March lacks X at 10 m, so that row has no line
    EXPECT_EQ(dataLines(), (QStringList{"line 90,99.5-60,97.5 ___", "line 120,104.5-90,99.5 ___"}));
}

TEST_F(DepthHistoryChart, OverlaySignPlacesTheZeroAndTheTicks) {
    struct Case {
        const char* name;
        double rowTwoCumulative;  // row 2 is never selected: it still counts for the sign
        double unitY;
        QStringList ticks;
    };
    const Case cases[] = {
        {"all positive: zero 2.5 below the middle", 3, 78.5,
         {"text 38,72.5 '0' RC 2", "text 38,75 '5' RC 2", "text 38,77.5 '10' RC 2"}},
        {"mixed: zero in the middle, twice the length", -1, 81,
         {"text 38,70 '-10' RC 2", "text 38,72.5 '-5' RC 2", "text 38,75 '0' RC 2", "text 38,77.5 '5' RC 2",
          "text 38,80 '10' RC 2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        sheet.描画深度 = QStringLiteral("01");
        CurrentSurvey.MeasurementList[2].Rows[2].累計変動量Y = k.rowTwoCumulative;
        GraphChartRecord c = DepthChart(4);
        c.Overwrite = true;
        c.ZeroLine = true;
        plot(c);
        EXPECT_EQ(textsOf({"-10", "-5", "0", "5", "10"}), k.ticks);
        EXPECT_EQ(textsOf({"(mm)"}), QStringList{QStringLiteral("text 38,%1 '(mm)' RD 2").arg(k.unitY)});
    }
}

TEST_F(DepthHistoryChart, OverlayAllNegativePutsTheZeroAboveTheMiddle) {
    for (MeasurementRecord& m : CurrentSurvey.MeasurementList.Entries())
        for (DepthRow& r : m.Rows.Entries()) r.累計変動量X = r.累計変動量Y = r.累計変動量XY = -r.累計変動量X;
    GraphChartRecord c = onlyX(DepthChart(4));
    c.Overwrite = true;
    c.ZeroLine = true;
    sheet.描画深度 = QStringLiteral("01");
    plot(c);
    EXPECT_EQ(textsOf({"-10", "-5", "0"}),
              (QStringList{"text 38,72.5 '-10' RC 2", "text 38,75 '-5' RC 2", "text 38,77.5 '0' RC 2"}));
    EXPECT_EQ(textsOf({"(mm)"}), QStringList{"text 38,78.5 '(mm)' RD 2"});
    EXPECT_EQ(linesOfType("---"), QStringList{"line 40,77.5-160,77.5 ---"});
    // the series of depth 5 from the zero line: 0, 4, 14 at 77.5, 79.5, 84.5
    EXPECT_TRUE(lines().contains("line 90,79.5-60,77.5 ___"));
    EXPECT_TRUE(lines().contains("line 120,84.5-90,79.5 ___"));
}

// A strain scale beyond 16 bits keeps its whole-number ticks: 0 to 50000 by 25000 (all positive).
TEST_F(DepthHistoryChart, OverlayScaleBeyondSixteenBits) {
    GraphChartRecord c = onlyX(DepthChart(4));
    c.Overwrite = true;
    c.AxisX.Max = 50000;
    c.AxisX.Step = 25000;
    plot(c);
    EXPECT_EQ(textsOf({"0", "25000", "50000", "32767", "-32768"}),
              (QStringList{"text 38,72.5 '0' RC 2", "text 38,75 '25000' RC 2", "text 38,77.5 '50000' RC 2"}));
}

// A step of 0.4 rounds to 0: the ticks run from the unrounded 0 to 0.8 by 0.4, in plain notation.
TEST_F(DepthHistoryChart, OverlayStepThatRoundsToZero) {
    GraphChartRecord c = onlyX(DepthChart(4));
    c.Overwrite = true;
    c.AxisX.Max = 0.8;
    c.AxisX.Step = 0.4;
    c.AxisX.Grid = 2;  // minor 0.2
    plot(c);
    EXPECT_EQ(textsOf({"0", ".4", ".8"}),
              (QStringList{"text 38,72.5 '0' RC 2", "text 38,75 '.4' RC 2", "text 38,77.5 '.8' RC 2"}));
    EXPECT_EQ(linesOfType("...").size(), 5);
}

// Two depths of three series each: entries 0 to 4 in the first column, the sixth 30 mm right.
// A line record of colour 0 keeps the series style; one with a colour brings its own and a mark.
TEST_F(DepthHistoryChart, OverlayLegendColumnsAndLineRecords) {
    sheet.描画深度 = QStringLiteral("0102");
    sheet.DepthLines.Resize(3);
    sheet.DepthLines(1, 1).Line = LineStyle{5, 3, 0};  // colour 0: ignored
    sheet.DepthLines(2, 2).Line = LineStyle{3, 2, 0x0000FF};
    sheet.DepthLines(2, 2).Mark = MarkStyle{QStringLiteral("●"), 3, 0x00FF00};
    GraphChartRecord c = DepthChart(4);
    c.Overwrite = true;
    plot(c);
    EXPECT_EQ(textsOf({"GL-5.0m Ｘ", "GL-5.0m Ｙ", "GL-5.0m XY", "GL-10.0m Ｘ", "GL-10.0m Ｙ", "GL-10.0m XY"}),
              (QStringList{"text 74,138 'GL-5.0m Ｘ' LC 2.2", "text 74,135 'GL-5.0m Ｙ' LC 2.2",
                           "text 74,132 'GL-5.0m XY' LC 2.2", "text 74,129 'GL-10.0m Ｘ' LC 2.2",
                           "text 74,126 'GL-10.0m Ｙ' LC 2.2", "text 104,138 'GL-10.0m XY' LC 2.2"}));
    const QStringList all = lines();
    EXPECT_TRUE(all.contains("line 60,138-72,138 ___"));    // depth 5 Ｘ: the series style
    EXPECT_TRUE(all.contains("line 60,126-72,126 ..."));    // depth 10 Ｙ: the record's dotted line
    EXPECT_TRUE(all.contains("line 90,138-102,138 _._"));  // the sixth entry
    // the record's mark at its legend sample and at each point of depth 10 Ｙ (0, 2, 2 over the zero
    // at 72.5, a change of 2 is 1 mm)
    EXPECT_EQ(textsOf({"●"}), (QStringList{"text 66,126 '●' CC 3", "text 60,72.5 '●' CC 3", "text 90,73.5 '●' CC 3",
                                           "text 120,73.5 '●' CC 3"}));
}

// A row deeper than AxisY_Max draws nothing in the depth layout but is drawn in the overlay.
TEST_F(DepthHistoryChart, RowDeeperThanTheAxis) {
    sheet.描画深度 = QStringLiteral("03");
    GraphChartRecord c = onlyX(DepthChart(4));
    plot(c);
    EXPECT_TRUE(dataLines().isEmpty());
    c.Overwrite = true;
    plot(c);
    EXPECT_TRUE(lines().contains("line 120,76.5-90,75.5 ___"));  // 8 and 6 over the zero at 72.5
}

// AxisX_Max 0 places no change: no band lines, yet frame, axes, title and scale; no non-finite
// number reaches the drawing class. A step of 0 ends too.
TEST_F(DepthHistoryChart, ZeroMaximumAndZeroStepFinish) {
    for (bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        GraphChartRecord c = DepthChart(4);
        c.Overwrite = overwrite;
        c.AxisX.Max = 0;
        c.AxisX.Step = 0;
        c.AxisX.Grid = 2;
        plot(c);
        EXPECT_TRUE(AllFinite(cadLog->calls));
        EXPECT_TRUE(dataLines().isEmpty());
        EXPECT_TRUE(lines().contains("line 40,30-40,120 ___"));
        EXPECT_TRUE(anyText("題"));
    }
}

}  // namespace

namespace {

// A measurement with fewer depth rows than the first leaves gaps where it lacks a row, in every
// chart that walks the rows of measurement 1 (it used to read past its list).
TEST_F(DepthHistoryChart, AMeasurementWithFewerRowsLeavesGaps) {
    CurrentSurvey.MeasurementList[2].Rows.Resize(1);
    for (int32_t kind : {4, 5, 6})
        for (bool overwrite : {false, true}) {
            SCOPED_TRACE(kind * 10 + overwrite);
            GraphChartRecord c = onlyX(DepthChart(kind));
            c.Overwrite = overwrite;
            cadLog->calls.clear();
            EXPECT_NO_THROW(PlotProcedureOf(kind)(draw, job, sheet, c));
            if (kind == 4 && !overwrite) {
                // depth 5 still joins 3, 6 and 9 March; depth 10 has no 6 March point to join
                EXPECT_EQ(dataLines(), (QStringList{"line 90,99.5-60,97.5 ___", "line 120,104.5-90,99.5 ___"}));
            }
        }
}

}  // namespace
