// The rainfall chart on the recording fakes: bars, the effective and cumulative curves and the
// outer scale at exact places, over a station held in memory (instrument kind 0 draws the held
// station) or loaded for the survey.

#include "ChartFixture.h"
#include "DataHorizon.h"
#include "PlotGraph02.h"

#include <algorithm>

namespace {

// Plot area L 40, R 160, B 30, T 120; the daily axis 0 to 100 by 20 puts r mm at y = 30 + 0.9 r.
GraphChartRecord chart() {
    GraphChartRecord c = ChartFixture::titledChart(2, 110, QStringLiteral("日雨量"));
    c.AxisY.Min = 5;  // left from a water-level chart: the daily axis starts at 0 all the same
    c.AxisY.Max = 100;
    c.AxisY.Step = 20;
    c.Series[1].LineColor = 0xFF0000;
    c.Series[2] = SeriesStyle{true, 5, 1, 0, QString(), 0, 0};  // cumulative, dash-dot-dot
    c.Series[3] = SeriesStyle{true, 4, 1, 0, QString(), 0, 0};  // effective, dash-dot
    c.累積雨量軸 = 3;
    c.逓減係数 = 0.5;
    c.影響日数 = 3;
    return c;
}

RainfallRow row(double when, double mm) {
    RainfallRow r;
    r.観測日時 = when;
    r.雨量 = mm;
    return r;
}

}  // namespace

class RainfallChart : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        job.InstrumentKind = 0;  // draw the station held in memory
        const double march = date(2021, 3, 1);
        CurrentRainfallStation = RainfallStation{};
        for (const auto& [day, mm] : {std::pair{-1.0, 50.0}, {3.0, 10.0}, {4.0, 10.0}, {5.0, 10.0}, {7.0, 150.0},
                                      {9.0, 0.5}})
            CurrentRainfallStation.Rows.Append(row(march + day, mm));
        AccumulateDailyRainfall(CurrentRainfallStation.DailyRainfall, CurrentRainfallStation.Rows.Entries());
    }
    void plot(const GraphChartRecord& c, const GraphSheetRecord& sheet = marchSheet()) {
        PlotRainfallChart(draw, job, sheet, c);
    }
};

TEST_F(RainfallChart, OuterScaleReadsTheDailyAxisTimesTheFactor) {
    plot(chart());
    EXPECT_EQ(textsOf({"0", "20", "40", "60", "80", "100"}),
              (QStringList{"text 38,30 '0' RC 2", "text 38,48 '20' RC 2", "text 38,66 '40' RC 2", "text 38,84 '60' RC 2",
                           "text 38,102 '80' RC 2", "text 38,120 '100' RC 2", "text 23,30 '0' RC 2"}));
    EXPECT_EQ(textsOf({"200", "400", "600", "800", "1000"}),
              (QStringList{"text 23,48 '200' RC 2", "text 23,66 '400' RC 2", "text 23,84 '600' RC 2",
                           "text 23,102 '800' RC 2", "text 23,120 '1000' RC 2"}));
    EXPECT_TRUE(lines().contains("line 25,30-25,120 ___"));
    EXPECT_TRUE(lines().contains("line 25,66-23.5,66 ___"));
    EXPECT_EQ(texts().filter(QRegularExpression("^text 15,.* CU 5$")).size(), 4);  // 実効雨量, upright
    EXPECT_EQ(texts().filter(QRegularExpression("^text 31,.* CU 4$")).size(), 8);  // 日雨量・実効雨量
}

TEST_F(RainfallChart, BarsForDaysAboveMissingValueInsideTheAxis) {
    plot(chart());
    // 4 to 6 March 10 mm, 10 March 0.5 mm; 3 March has no rows, 8 March (150 mm) is above the
    // axis and 28 February before the period.
    const QStringList bars = lines().filter(QRegularExpression("^line ([\\d.]+),[\\d.]+-\\1,30 ___$"));
    EXPECT_EQ(bars, (QStringList{"line 70,39-70,30 ___", "line 80,39-80,30 ___", "line 90,39-90,30 ___",
                                 "line 130,30.45-130,30 ___"}));
}

TEST_F(RainfallChart, EffectiveRainfallDecaysOverTheDaysOfInfluence) {
    plot(chart());
    // 0.5 and 3 days: 28 Feb's 50 mm gives 25 and 12.5 on 1 and 2 March; 10, 15, 17.5 on 4 to 6
    // March; 8 March (152.5) leaves the axis and breaks the curve.
    EXPECT_EQ(linesOfType("_._"),
              (QStringList{"line 40,52.5-50,41.25 _._", "line 50,41.25-60,30 _._", "line 60,30-70,39 _._",
                           "line 70,39-80,43.5 _._", "line 80,43.5-90,45.75 _._", "line 90,45.75-100,36.75 _._",
                           "line 120,97.5-130,64.2 _._", "line 130,64.2-140,30.225 _._",
                           "line 140,30.225-150,30.1125 _._", "line 150,30.1125-160,30 _._"}));
}

TEST_F(RainfallChart, OneDayOfInfluenceIsTheDailyTotal) {
    GraphChartRecord c = chart();
    c.影響日数 = 1;
    c.Series[2].Flag = false;
    plot(c);
    const QStringList curve = linesOfType("_._");
    ASSERT_EQ(curve.size(), 10);
    EXPECT_EQ(curve.first(), "line 40,30-50,30 _._");
    EXPECT_EQ(curve[2], "line 60,30-70,39 _._");
    EXPECT_EQ(curve[5], "line 90,39-100,30 _._");
    EXPECT_EQ(curve[6], "line 120,30-130,30.45 _._");
}

TEST_F(RainfallChart, CumulativeCurveCountsFromTheFirstDayOfThePeriod) {
    plot(chart());
    // The cumulative axis 0 to 1000 puts s mm at y = 30 + 0.09 s; 28 February's 50 mm is not
    // counted; the sum reaches 180 on 8 March and 180.5 on 10 March.
    const QStringList curve = linesOfType("_.._");
    ASSERT_EQ(curve.size(), 12);
    EXPECT_EQ(curve.mid(0, 7),
              (QStringList{"line 40,30-50,30 _.._", "line 50,30-60,30 _.._", "line 60,30-70,30.9 _.._",
                           "line 70,30.9-80,31.8 _.._", "line 80,31.8-90,32.7 _.._", "line 90,32.7-100,32.7 _.._",
                           "line 100,32.7-110,46.2 _.._"}));
    EXPECT_EQ(curve.last(), "line 150,46.245-160,46.245 _.._");
}

TEST_F(RainfallChart, BothSwitchesOffLeaveTheBarsAndTheDailyTitle) {
    GraphChartRecord c = chart();
    c.Series[2].Flag = false;
    c.Series[3].Flag = false;
    plot(c);
    EXPECT_TRUE(linesOfType("_._").isEmpty());
    EXPECT_TRUE(linesOfType("_.._").isEmpty());
    EXPECT_TRUE(textsOf({"200", "1000"}).isEmpty());
    EXPECT_FALSE(lines().contains("line 25,30-25,120 ___"));
    EXPECT_EQ(textsOf({"日", "雨", "量"}), (QStringList{"text 31,83 '日' CU 4", "text 31,77 '雨' CU 4",
                                                     "text 31,71 '量' CU 4"}));
    EXPECT_EQ(textsOf({"・", "実", "効"}).size(), 0);
    EXPECT_TRUE(lines().contains("line 70,39-70,30 ___"));
}

TEST_F(RainfallChart, FactorsOfTheCumulativeScale) {
    const std::pair<int32_t, double> rows[] = {{0, 2}, {1, 3}, {2, 5}, {3, 10}, {4, 20}, {-1, 10}, {5, 10}, {99, 10}};
    for (const auto& [index, factor] : rows) EXPECT_EQ(CumulativeScaleFactor(index), factor) << index;
    GraphChartRecord c = chart();
    c.累積雨量軸 = 7;
    plot(c);
    EXPECT_EQ(textsOf({"1000"}), QStringList{"text 23,120 '1000' RC 2"});
}

TEST_F(RainfallChart, APeriodStartingMidMonthGetsTheMonthRows) {
    GraphSheetRecord sheet;
    sheet.開始日時 = date(2021, 1, 15);
    sheet.終了日時 = date(2021, 4, 15);
    plot(chart(), sheet);
    EXPECT_EQ(texts().filter("月").size(), 4);
    EXPECT_TRUE(texts().filter("月").first().contains("'2021年1月'"));
}

TEST_F(RainfallChart, AStationThatCannotBeLoadedDrawsNoBars) {
    job.InstrumentKind = 1;  // load the survey's station: there is no rainfall file
    CurrentSurvey.Detail.雨量観測所№ = 70000;
    plot(chart());
    for (const QString& l : lines()) EXPECT_FALSE(l.startsWith("line 70,39-70,30")) << l.toStdString();
    EXPECT_TRUE(CurrentRainfallStation.Rows.IsEmpty());
    // The curves run along 0.
    EXPECT_EQ(linesOfType("_._").first(), "line 40,30-50,30 _._");
}

TEST_F(RainfallChart, DaysOutsideTheTotalsReadZero) {
    // Rows before 1995 are not totalled, a look-back before 1995 reads 0, and days after the
    // totals' end (tomorrow) draw nothing and break nothing.
    CurrentRainfallStation = RainfallStation{};
    for (double day = date(1994, 12, 30); day <= date(1995, 1, 2); day += 1)
        CurrentRainfallStation.Rows.Append(row(day, 10));
    AccumulateDailyRainfall(CurrentRainfallStation.DailyRainfall, CurrentRainfallStation.Rows.Entries());
    GraphSheetRecord sheet;
    sheet.開始日時 = date(1994, 12, 23);
    sheet.終了日時 = date(1995, 1, 4);  // 12 days: 10 mm a day, 1 January at x 130
    GraphChartRecord c = chart();
    c.影響日数 = 30;
    c.逓減係数 = 1;
    plot(c, sheet);
    const QStringList bars = lines().filter(QRegularExpression("^line ([\\d.]+),[\\d.]+-\\1,30 ___$"));
    EXPECT_EQ(bars, (QStringList{"line 130,39-130,30 ___", "line 140,39-140,30 ___"}));
    EXPECT_TRUE(linesOfType("_._").contains("line 130,39-140,48 _._"));  // 10, then 10 + 10

    cadLog->calls.clear();
    sheet.開始日時 = DateWindowEnd - 3;
    sheet.終了日時 = DateWindowEnd + 30;
    plot(c, sheet);
    EXPECT_TRUE(lines().filter(QRegularExpression("^line ([\\d.]+),[\\d.]+-\\1,30 ___$")).isEmpty());
}

TEST_F(RainfallChart, EveryDayOfAPeriodOfDecadesIsDrawn) {
    // 10 mm on 1 and 20 mm on 2 June 2000 at (10, 20), 400 x 110 without date axis: plot area
    // L 40, R 410, B 20, T 120, 1 mm of rain a millimetre up; the cumulative axis (factor 10)
    // 10 mm of rain a millimetre up.
    CurrentRainfallStation = RainfallStation{};
    CurrentRainfallStation.Rows.Append(row(date(2000, 6, 1), 10));
    CurrentRainfallStation.Rows.Append(row(date(2000, 6, 2), 20));
    AccumulateDailyRainfall(CurrentRainfallStation.DailyRainfall, CurrentRainfallStation.Rows.Entries());
    GraphChartRecord c = chart();
    c.SizeX = 400;
    c.DateType = 0;
    struct Case {
        int year, month, day;  // the period's last day; it starts on 1995/01/01
        int segments;          // of each curve: the days of the period less one
        double x1, x2;         // the bars of 1 and 2 June 2000
    };
    const Case cases[] = {
        {2022, 5, 19, 10000, 113.186, 113.223},
        {2022, 5, 20, 10001, 113.178682132, 113.215678432},
        {2025, 12, 31, 11322, 104.640522876, 104.673202614},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.year * 10000 + k.month * 100 + k.day);
        cadLog->calls.clear();
        GraphSheetRecord sheet;
        sheet.開始日時 = date(1995, 1, 1);
        sheet.終了日時 = date(k.year, k.month, k.day);
        plot(c, sheet);
        QList<chartlog::Item> bars, effective, cumulative;
        for (const chartlog::Item& it : chartlog::Read(cadLog->calls)) {
            if (it.kind != "line") continue;
            if (it.lineType == "_._") effective << it;
            if (it.lineType == "_.._") cumulative << it;
            if (it.lineType == "___" && it.x1 == it.x2 && it.y2 == 20) bars << it;
        }
        ASSERT_EQ(bars.size(), 2);
        EXPECT_NEAR(bars[0].x1, k.x1, 1e-6);
        EXPECT_EQ(bars[0].y1, 30);
        EXPECT_NEAR(bars[1].x1, k.x2, 1e-6);
        EXPECT_EQ(bars[1].y1, 40);
        ASSERT_EQ(effective.size(), k.segments);
        ASSERT_EQ(cumulative.size(), k.segments);
        // 2 June: 20 + 0.5 * 10; 3 June: 0.5 * 20 + 0.25 * 10
        const auto june2 = std::find_if(effective.begin(), effective.end(),
                                        [](const chartlog::Item& it) { return it.y1 == 45 && it.y2 == 32.5; });
        ASSERT_NE(june2, effective.end());
        EXPECT_NEAR(june2->x1, k.x2, 1e-6);
        EXPECT_EQ(effective.first().x1, 40);
        EXPECT_EQ(effective.last().x2, 410);
        EXPECT_EQ(cumulative.last().x2, 410);
        EXPECT_EQ(cumulative.last().y2, 23);  // 30 mm in all
    }
}
