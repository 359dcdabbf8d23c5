// The cumulative change profile chart on the recording fakes: both layouts, the change scales
// and their extent, the legend, depth labels, gaps, and the inputs that used to divide by zero
// or never end.

#include "ChartFixture.h"
#include "PlotGraph03.h"

namespace {

DepthRow depthRow(double depth, double x, double y) {
    DepthRow r;
    r.深度 = depth;
    r.累計変動量X = x;
    r.累計変動量Y = y;
    r.累計変動量XY = MissingValue;
    return r;
}

// Depth comes from the position in the list: the first pair lies at 10 m and each further one 10 m
// deeper. A direction without a reading needs MissingValue in its place, since leaving a pair out
// would move the later ones up.
MeasurementRecord measurement(double when, std::initializer_list<std::pair<double, double>> changes) {
    MeasurementRecord m;
    m.測定日時 = when;
    double depth = 10;
    for (const auto& [x, y] : changes) {
        m.Rows.Append(depthRow(depth, x, y));
        depth += 10;
    }
    return m;
}

// Time layout: L 40, R 160, B 30, T 120; depth d at y = 120 - 3 d (0 to 30); a change c lies
// c / 2 mm beside its profile's base (AxisX_Max 10, AxisX_Len 5).
GraphChartRecord chart() {
    GraphChartRecord c = ChartFixture::titledChart(3, 120, QStringLiteral("累計変動図"));
    c.AxisY.Min = 7;  // ignored: depth starts at 0
    c.AxisY.Max = 30;
    c.AxisY.Step = 10;
    c.AxisX.Max = 10;
    c.AxisX.Step = 5;
    c.AxisX.Len = 5;
    // The line types keep the parts apart in the log: type 4 is read back as _._ for X and type 5
    // as _.._ for Y, while the zero lines come as --- and the frame and scales as ___. The tests
    // pick lines by these patterns.
    c.Series[1] = SeriesStyle{true, 4, 1, 255, QString(), 0, 0};
    c.Series[2] = SeriesStyle{true, 5, 1, 0xFF0000, QString(), 0, 0};
    c.ZeroLine = true;
    return c;
}

}  // namespace

class CumulativeProfileChart : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        // Measured on 3, 6 and 9 March (x 60, 90, 120); depths 10 to 40 m, the last below the axis.
        CurrentSurvey.MeasurementList.Append(measurement(date(2021, 3, 3), {{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
        // The Y changes of -2 and -1 are the only recorded ones below zero, and they make the
        // common scale reach left to -10.
        CurrentSurvey.MeasurementList.Append(measurement(date(2021, 3, 6), {{4, -2}, {2, -1}, {0, 0}, {0, 0}}));
        // X has no reading at 30 m but Y has, so the gap shows in the X profile alone.
        CurrentSurvey.MeasurementList.Append(measurement(date(2021, 3, 9), {{8, 0}, {4, 0}, {MissingValue, 0}, {0, 0}}));
        sheet = marchSheet();
    }
    // The log is not emptied here, so a test that plots in a loop clears cadLog->calls before each
    // pass; otherwise lines of earlier passes would be counted again.
    void plot(const GraphChartRecord& c) { PlotCumulativeProfileChart(draw, job, sheet, c); }
    GraphSheetRecord sheet;
};

TEST_F(CumulativeProfileChart, TimeLayoutWithOneCommonScale) {
    plot(chart());
    // Segments run from the deepest point upwards. On 6 March the X changes 0, 2 and 4 at 30, 20
    // and 10 m stand 0, 1 and 2 mm right of x 90, at y 30, 60 and 90. The 40 m row would lie at y
    // 0, under the bottom edge, and gives no line.
    EXPECT_EQ(linesOfType("_._"), (QStringList{"line 52,133-67,133 _._",  // legend
                                               "line 60,30-60,60 _._", "line 60,60-60,90 _._",
                                               "line 90,30-91,60 _._", "line 91,60-92,90 _._",
                                               "line 122,60-124,90 _._"}));  // 30 m missing: a gap
    EXPECT_EQ(linesOfType("_.._"), (QStringList{"line 52,130-67,130 _.._", "line 60,30-60,60 _.._",
                                                "line 60,60-60,90 _.._", "line 90,30-89.5,60 _.._",
                                                "line 89.5,60-89,90 _.._", "line 120,30-120,60 _.._",
                                                "line 120,60-120,90 _.._"}));
    EXPECT_EQ(linesOfType("---"),
              (QStringList{"line 60,30-60,120 ---", "line 90,30-90,120 ---", "line 120,30-120,120 ---"}));
    const QStringList all = lines();
    EXPECT_TRUE(all.contains("line 50,122-60,122 ___"));  // the common scale at L + 10 + AxisX_Len
    EXPECT_EQ(textsOf({"-10", "-5", "0", "5", "10"}),
              (QStringList{"text 50,124 '-10' CD 2", "text 52.5,124 '-5' CD 2", "text 55,124 '0' CD 2",
                           "text 57.5,124 '5' CD 2", "text 60,124 '10' CD 2"}));
    EXPECT_EQ(textsOf({"Ｘ", "Ｙ"}), (QStringList{"text 73,133 'Ｘ' CC 2", "text 73,130 'Ｙ' CC 2"}));
    // The month 3 appears at all three measurements and the days are 3, 6 and 9, which makes six
    // matching texts.
    EXPECT_EQ(textsOf({"3", "6", "9"}).size(), 3 + 3);  // month over day at each measurement
    EXPECT_TRUE(all.contains("line 90,30-90,28 ___"));
}

TEST_F(CumulativeProfileChart, DepthAxisLabelsHeaderAndTitles) {
    plot(chart());
    EXPECT_EQ(textsOf({"0.0", "10.0", "20.0", "30.0"}),
              (QStringList{"text 38,90 '10.0' RC 2", "text 38,60 '20.0' RC 2", "text 38,30 '30.0' RC 2"}));
    const QStringList all = lines();
    for (const char* l : {"line 40,120-38.5,120 ___", "line 40,120-40,135 ___", "line 40,120-30,120 ___",
                          "line 40,30-40,120 ___", "line 40,30-160,30 ___"})
        EXPECT_TRUE(all.contains(l)) << l;
    EXPECT_EQ(textsOf({"GL-m"}), QStringList{"text 37,122 'GL-m' CD 2"});
    EXPECT_EQ(textsOf({"累計変動図"}), QStringList{"text 85,140 '累計変動図' CU 4"});
    EXPECT_EQ(texts().filter(QRegularExpression("^text 25,.* CU 3$")).size(), 10);  // 孔内傾斜計累計変動量
    EXPECT_EQ(textsOf({"深", "度"}).size(), 2);
}

TEST_F(CumulativeProfileChart, OverlayLayoutLabelsEachProfileWithItsDate) {
    GraphChartRecord c = chart();
    c.Overwrite = true;
    c.AxisY.Max = 20;  // B moves down to OffsetY: depth d at y = 120 - 5 d; 30 and 40 m leave gaps
    plot(c);
    // The overlay puts the profiles on one base at x 100, halfway between 40 and 160, with the
    // scale reaching 5 mm to either side.
    EXPECT_TRUE(lines().contains("line 95,122-105,122 ___"));
    EXPECT_EQ(linesOfType("---"), QStringList{"line 100,20-100,120 ---"});
    // Each measurement is labelled twice, at its X and then its Y profile, 0.5 mm above the
    // shallowest point (10 m, y 70). For 6 March, X 4 gives x 102 and Y -2 gives x 99.
    EXPECT_EQ(textsOf({"3/3", "3/6", "3/9"}),
              (QStringList{"text 100,70.5 '3/3' CD 2", "text 100,70.5 '3/3' CD 2", "text 102,70.5 '3/6' CD 2",
                           "text 99,70.5 '3/6' CD 2", "text 104,70.5 '3/9' CD 2", "text 100,70.5 '3/9' CD 2"}));
    EXPECT_TRUE(textsOf({"3", "6", "9"}).isEmpty());  // no date axis
    EXPECT_TRUE(linesOfType("_._").contains("line 101,20-102,70 _._"));
}

TEST_F(CumulativeProfileChart, TimeLayoutWithoutDateAxisStillPlacesProfilesByDate) {
    GraphChartRecord c = chart();
    c.DateType = 0;  // B = OffsetY = 20: depth d at y = 120 - (100 / 30) d
    plot(c);
    EXPECT_TRUE(textsOf({"3", "6", "9", "3/6"}).isEmpty());
    EXPECT_EQ(linesOfType("---").first(), "line 60,20-60,120 ---");
}

TEST_F(CumulativeProfileChart, StrainSurveyHasNoLegendAndItsOwnTitle) {
    PlannerKind = 2;
    job.InstrumentKind = 2;
    plot(chart());
    EXPECT_TRUE(textsOf({"Ｘ", "Ｙ"}).isEmpty());
    EXPECT_EQ(textsOf({"パ", "イ", "プ", "歪"}).size(), 4);
    // This character opens the inclinometer title, so its absence shows that the strain title
    // replaces that one.
    EXPECT_TRUE(textsOf({"孔"}).isEmpty());
}

TEST_F(CumulativeProfileChart, ChangesAllAtOrAboveZeroGiveAScaleToTheRightOnly) {
    GraphChartRecord c = chart();
    // With Y off, the remaining changes run from 0 to 8, so only the half from 0 at x 55 to 10 at
    // x 60 is drawn.
    c.Series[2].Flag = false;
    plot(c);
    EXPECT_TRUE(lines().contains("line 55,122-60,122 ___"));
    EXPECT_EQ(textsOf({"-10", "-5", "0", "5", "10"}),
              (QStringList{"text 55,124 '0' CD 2", "text 57.5,124 '5' CD 2", "text 60,124 '10' CD 2"}));
}

TEST_F(CumulativeProfileChart, NothingSelectedOrNoMeasurementDrawsNoScaleButTheAxes) {
    for (bool emptySurvey : {false, true}) {
        SCOPED_TRACE(emptySurvey);
        cadLog->calls.clear();
        sheet.描画測定日 = QStringLiteral("00");
        if (emptySurvey) {
            sheet.描画測定日.clear();
            CurrentSurvey.MeasurementList.Reset();
        }
        plot(chart());
        // The scale's base line runs along y 122, so a line starting at that height would mean a
        // scale was drawn.
        EXPECT_TRUE(lines().filter(",122-").isEmpty());
        EXPECT_TRUE(textsOf({"-10", "0", "10"}).isEmpty());
        EXPECT_EQ(linesOfType("_._"), QStringList{"line 52,133-67,133 _._"});
        EXPECT_EQ(textsOf({"10.0", "20.0", "30.0", "累計変動図"}).size(), 4);
    }
}

TEST_F(CumulativeProfileChart, ScaleTypeOneGivesEveryLaterMeasurementItsOwnScaleAndGrid) {
    GraphChartRecord c = chart();
    c.ScaleType = 1;
    c.AxisX.Grid = 2;  // 1/2: every 2.5
    plot(c);
    const QStringList all = lines();
    EXPECT_FALSE(all.contains("line 55,122-65,122 ___"));  // none for measurement 1 (at 60)
    EXPECT_TRUE(all.contains("line 85,122-95,122 ___"));
    EXPECT_TRUE(all.contains("line 115,122-125,122 ___"));
    EXPECT_EQ(textsOf({"-10"}), (QStringList{"text 85,124 '-10' CD 1.9", "text 115,124 '-10' CD 1.9"}));
    const QStringList grid = linesOfType("...");
    // From -10 to 10 in steps of 5 / 2 = 2.5 there are nine lines, 1.25 mm apart, and two scales
    // make 18. The size is asserted first because the indexing below needs at least nine entries.
    ASSERT_EQ(grid.size(), 18);
    EXPECT_EQ(grid.first(), "line 85,122-85,30 ...");
    EXPECT_EQ(grid[1], "line 86.25,122-86.25,30 ...");
    EXPECT_EQ(grid[8], "line 95,122-95,30 ...");
}

TEST_F(CumulativeProfileChart, StepsThatRoundToZeroRunTheUnroundedStepInPlainNotation) {
    GraphChartRecord c = chart();
    c.AxisX.Max = 1;  // a change c now lies 5 c mm beside the base; the scale still reaches -1 to 1
    // A step of 0.5 rounds to 0, which would never advance, so it runs unrounded; 1.4 rounds to 1
    // and gives -1, 0 and 1. Steps of 0 or less give no labels.
    for (const auto& [step, labels] :
         {std::pair{0.5, QStringList{"-1", "-.5", "0", ".5", "1"}}, {1.4, QStringList{"-1", "0", "1"}},
          {0.0, QStringList{}}, {-1.0, QStringList{}}}) {
        SCOPED_TRACE(step);
        cadLog->calls.clear();
        c.AxisX.Step = step;
        plot(c);
        QStringList drawn;
        for (const chartlog::Item& it : chartlog::Read(cadLog->calls))
            if (it.kind == "text" && it.y1 == 124) drawn << it.text;
        EXPECT_EQ(drawn, labels);
    }
    // The last pass had a step of -1: the base line is drawn even where there are no labels.
    EXPECT_TRUE(lines().contains("line 50,122-60,122 ___"));
}

TEST_F(CumulativeProfileChart, FullScaleZeroDrawsNoProfileAndNoScale) {
    GraphChartRecord c = chart();
    // A change is placed at change x Len / Max beside its base, so a full scale of 0 has no finite
    // result. The grid and the scales per measurement are switched on as well, so that they meet
    // the zero too.
    c.AxisX.Max = 0;
    c.AxisX.Grid = 2;
    c.ScaleType = 1;
    plot(c);
    EXPECT_EQ(linesOfType("_._"), QStringList{"line 52,133-67,133 _._"});
    EXPECT_TRUE(lines().filter(",122-").isEmpty());
    EXPECT_EQ(textsOf({"10.0", "20.0", "30.0"}).size(), 3);
    for (const QString& call : cadLog->calls) EXPECT_FALSE(call.contains("nan") || call.contains("inf")) << call.toStdString();
}

TEST_F(CumulativeProfileChart, AMeasurementWithFewerRowsLeavesGapsWhereItHasNone) {
    // The list counts from 1, so this is the 9 March measurement, cut down to its rows at 10 and
    // 20 m. Its Y profile keeps the segment between them and loses the one down to 30 m; X had a
    // gap there already.
    CurrentSurvey.MeasurementList[3].Rows.Resize(2);
    plot(chart());
    EXPECT_TRUE(linesOfType("_._").contains("line 122,60-124,90 _._"));
    EXPECT_TRUE(linesOfType("_.._").contains("line 120,60-120,90 _.._"));
    EXPECT_FALSE(linesOfType("_.._").contains("line 120,30-120,60 _.._"));
}

TEST_F(CumulativeProfileChart, TheCallersRecordsStayAsTheyWere) {
    const GraphChartRecord c = chart();
    const GraphSheetRecord before = sheet;
    plot(c);
    EXPECT_EQ(sheet, before);
    // The chart carries AxisY.Min 7, which the plot ignores; resetting it to 0 in the caller's
    // record instead of in a copy would show up in this comparison.
    EXPECT_EQ(c, chart());
}

TEST_F(CumulativeProfileChart, StrainScalesBeyondSixteenBitsKeepTheirEndsAndLabels) {
    // A strain survey at (10, 10), 200 x 150 over 2021: L 40, T 140, the common scale at
    // L + 10 + 10 = 60 on y 142, its ends 10 mm either side.
    PlannerKind = 2;
    job.InstrumentKind = 2;
    CurrentSurvey.MeasurementList.Reset();
    MeasurementRecord m;
    m.測定日時 = date(2021, 7, 2);
    // One change above and one below zero give the scale both halves. Both exceed 32,767 in size,
    // the largest value sixteen signed bits can hold.
    DepthRow shallow = depthRow(5, 40000, MissingValue), deep = depthRow(10, -40000, MissingValue);
    m.Rows.Append(shallow);
    m.Rows.Append(deep);
    CurrentSurvey.MeasurementList.Append(m);
    sheet.開始日時 = date(2021, 1, 1);
    sheet.終了日時 = date(2021, 12, 31);
    GraphChartRecord c = FramedChart(3, 10, 10, 200, 150, QStringLiteral("歪"));
    c.AxisY.Max = 30;
    c.AxisY.Step = 10;
    c.AxisX.Len = 10;
    c.Series[1] = SeriesStyle{true, 1, 1, 255, QString(), 0, 0};
    struct Case {
        double max, step;
        QStringList labels;  // evenly spread from x 50 to x 70
    };
    // 65536 is 2 to the 16th and would become 0 when cut to sixteen bits, and 32768 is one past
    // the signed maximum. 1e20 is beyond 64-bit integers too and is labelled in exponent form.
    const Case cases[] = {
        {50000,
         10000,
         {"-50000", "-40000", "-30000", "-20000", "-10000", "0", "10000", "20000", "30000", "40000", "50000"}},
        {40000, 20000, {"-40000", "-20000", "0", "20000", "40000"}},
        {65536, 32768, {"-65536", "-32768", "0", "32768", "65536"}},
        {1e20, 5e19, {"-1E+20", "-5E+19", "0", "5E+19", "1E+20"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.max);
        cadLog->calls.clear();
        c.AxisX.Max = k.max;
        c.AxisX.Step = k.step;
        plot(c);
        QStringList ticks, labels, expectedTicks, expectedLabels;
        for (const chartlog::Item& it : chartlog::Read(cadLog->calls)) {
            if (it.kind == "line" && it.y1 == 142 && it.y2 == 143.5) ticks << it.line;
            if (it.kind == "text" && it.y1 == 144 && it.x1 >= 45) labels << it.line;
        }
        const int n = int(k.labels.size());
        for (int i = 0; i < n; ++i) {
            // The n labels split the 20 mm into n - 1 parts: eleven labels stand 2 mm apart, five
            // stand 5 mm apart.
            const QString x = QString::number(50 + 20.0 * i / (n - 1), 'g', 10);
            expectedTicks << QStringLiteral("line %1,142-%1,143.5 ___").arg(x);
            expectedLabels << QStringLiteral("text %1,144 '%2' CD 2").arg(x, k.labels[i]);
        }
        EXPECT_EQ(ticks, expectedTicks);
        EXPECT_EQ(labels, expectedLabels);
        EXPECT_TRUE(lines().contains("line 50,142-70,142 ___"));
    }
}
