// The helpers every chart shares: the axis walk, the plain number notation, the period and
// title rules, the selections, the frame, the three date axes and the sheet preparation.

#include "ChartLayoutRules.h"
#include "ChartLogReader.h"
#include "DateSerial.h"
#include "DrawingFixture.h"
#include "PlainNumberText.h"
#include "PlotGraph00.h"
#include "PlotPoint.h"
#include "SelectionCodes.h"
#include "SheetPlotData.h"
#include "TickRange.h"
#include "ValueMarkers.h"

#include <cmath>
#include <limits>
#include <vector>

using Runtime::DateSerial;

namespace {

// Collects what iterating over a TickRange yields, so that the tick test can compare the iterated
// values with the count size() reports for the same arguments.
std::vector<double> walk(double min, double max, double step) {
    std::vector<double> v;
    for (double t : TickRange(min, max, step)) v.push_back(t);
    return v;
}

// Turns a flag list into the indexes that are set. Position in the list is the item number itself:
// the lists start at item 1, so a set flag at index 0 would show up here as an extra 0.
std::vector<int> chosen(const std::vector<bool>& flags) {
    std::vector<int> out;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) out.push_back(int(i));
    return out;
}

// Builds a list numbered from 1 whose measurement i is dated i days after 1 January 2021, so no
// two share a date and none has the date 0 that marks an unselected one. The rows are blank; their
// number is what gives the depth selection and the depth line table something to count.
EntryList<MeasurementRecord> measurements(int count, int rows = 0) {
    EntryList<MeasurementRecord> list;
    for (int i = 1; i <= count; ++i) {
        MeasurementRecord m;
        m.測定日時 = DateSerial(2021, 1, 1) + i;
        for (int r = 1; r <= rows; ++r) m.Rows.Append(DepthRow{});
        list.Append(m);
    }
    return list;
}

}  // namespace

// Ticks come from repeated addition, so rounding decides whether the maximum is met. Ten additions
// of 0.1 give 0.9999999999999999, still within 1, which makes 11 ticks; three give slightly more
// than 0.3, so that range ends at 0.2. Above 10,000 steps the range is empty rather than cut
// short. At 1e300 adding 1 changes nothing, and the walk must end after one tick instead of
// looping.
TEST(TickRange, StepsByAddingTheStepAndStopsOnEveryBadInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double min, max, step;
        int count;
        double last;
    } rows[] = {
        {"whole steps meet the maximum", 0, 10, 2, 6, 10},
        {"tenths: ten additions stay below 1 and count", 0, 1, 0.1, 11, 0.9999999999999999},
        {"0.1+0.1+0.1 passes 0.3: no tick at the maximum", 0, 0.3, 0.1, 3, 0.2},
        {"a step that passes the maximum", 0, 5, 2, 3, 4},
        {"maximum equal to minimum: one tick", 7, 7, 1, 1, 7},
        {"exactly 10,000 steps", 0, 10000, 1, 10001, 10000},
        {"more than 10,000 steps", 0, 10001, 1, 0, 0},
        {"step 0", 0, 10, 0, 0, 0},
        {"negative step", 0, 10, -1, 0, 0},
        {"step MissingValue (an emptied box)", 0, 10, MissingValue, 0, 0},
        {"maximum below minimum", 10, 0, 1, 0, 0},
        {"NaN step", 0, 10, nan, 0, 0},
        {"infinite maximum", 0, inf, 1, 0, 0},
        {"a step too small to move the value on", 1e300, 1e300, 1, 1, 1e300},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<double> v = walk(r.min, r.max, r.step);
        // A wrong count ends the whole test here, before front() and back() could be called on an
        // empty vector.
        ASSERT_EQ(int(v.size()), r.count);
        EXPECT_EQ(TickRange(r.min, r.max, r.step).size(), r.count);
        if (r.count > 0) {
            // Both ends are compared exactly, without a tolerance, which is what tells
            // 0.9999999999999999 from 1.
            EXPECT_EQ(v.front(), r.min);
            EXPECT_EQ(v.back(), r.last);
        }
    }
}

// A period of days is free of the 10,000-step limit that TickRange has for its own arguments: 1
// January 1995 to 20 May 2022 is 10,001 steps and still gives 10,002 days, both ends included.
// Ends that are NaN, reversed or outside the years 1 to 9999 give an empty range.
TEST(PeriodDays, EveryDayOfAPeriodHoweverLongAndNoneOfAPeriodThatIsNoDate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double first = DateSerial(1995, 1, 1);
    struct Row {
        const char* name;
        double first, last;
        int count;
    } rows[] = {
        {"31 years", first, DateSerial(2025, 12, 31), 11323},
        {"10,001 days", first, DateSerial(2022, 5, 20), 10002},
        {"one day", first, first, 1},
        {"the years 1 to 9999", DateSerial(1, 1, 1), DateSerial(9999, 12, 31), 3652059},
        {"last before first", first, first - 1, 0},
        {"a NaN end", first, nan, 0},
        {"an end after 9999", first, 1e300, 0},
        {"a start before year 1", -1e300, first, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TickRange days = PeriodDays(r.first, r.last);
        ASSERT_EQ(days.size(), r.count);
        int n = 0;
        double previous = 0;
        for (double d : days) {
            // Day numbers are whole, so adding 1 is exact and the days can be compared without a
            // tolerance. The 0 in previous is never compared, as the first day is checked against
            // the start.
            EXPECT_EQ(d, n == 0 ? r.first : previous + 1);
            previous = d;
            ++n;
        }
        // The count from size() and the number of passes have to agree, or callers that reserve by
        // one and loop by the other would differ.
        EXPECT_EQ(n, r.count);
        if (n > 0) { EXPECT_EQ(previous, r.last); }
    }
}

// The zero before the point goes, also behind a minus sign, so -0.25 becomes -.25, but a value of
// 0 keeps its digit. 100000 stays written out, without an exponent.
TEST(PlainNumberText, NoZeroBeforeThePointAndNoBlank) {
    const std::pair<double, const char*> rows[] = {{0.5, ".5"}, {-1.5, "-1.5"}, {10, "10"},   {-10, "-10"},
                                                   {0, "0"},    {-0.25, "-.25"}, {2.5, "2.5"}, {100000, "100000"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(PlainNumberText(value), QString::fromUtf8(text)) << value;
}

// An end exactly at midnight stays where it is, so no empty day is added; a single second later
// (1/86400 of a day) already moves it to the next midnight. The start is cut down to its own
// midnight.
TEST(ChartPeriod, RunsFromMidnightToTheMidnightThatEndsTheLastDay) {
    const double may31 = DateSerial(2021, 5, 31);
    EXPECT_EQ(ChartPeriodEnd(may31), may31);
    EXPECT_EQ(ChartPeriodEnd(may31 + 0.5), DateSerial(2021, 6, 1));
    EXPECT_EQ(ChartPeriodEnd(may31 + 1.0 / 86400), DateSerial(2021, 6, 1));
    EXPECT_EQ(ChartPeriodStart(DateSerial(2021, 3, 1) + 15.5 / 24), DateSerial(2021, 3, 1));

    // From 18:00 on 1 March to noon on 31 May the axis covers 92 whole days, 1 March to 1 June.
    // The two positions are passed through as given.
    GraphSheetRecord sheet;
    sheet.開始日時 = DateSerial(2021, 3, 1) + 0.75;
    sheet.終了日時 = may31 + 0.5;
    AxisSetting axis;
    SetChartPeriod(axis, sheet, 40, 250);
    EXPECT_EQ(axis.Min, DateSerial(2021, 3, 1));
    EXPECT_EQ(axis.Max, DateSerial(2021, 6, 1));
    EXPECT_EQ(axis.Pos0, 40);
    EXPECT_EQ(axis.Pos1, 250);
}

// Two digits make one item number, so 0A is item 10, and it counts only while the list reaches
// that far: with 9 measurements it selects nothing. An empty code selects all items, whereas 00 or
// unreadable digits select none. Blanks around the code do not shift the pairs.
TEST(DecodeSheetSelection, ReadsPairsOfHexadecimalDigitsAndIgnoresTheRest) {
    struct Row {
        const char* codes;
        int count;
        std::vector<int> expected;
    } rows[] = {
        {"", 3, {1, 2, 3}},
        {"0103", 20, {1, 3}},
        {"0A", 20, {10}},
        {"0A", 9, {}},
        {"00", 20, {}},
        {"FF", 20, {}},
        {"zz", 20, {}},
        {" 02 ", 20, {2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.codes);
        GraphSheetRecord sheet;
        sheet.描画測定日 = QString::fromUtf8(r.codes);
        // The depth code stays the same in all rows, and the four depth rows per measurement make
        // depth 2 exist, so the result for depths must not change with the measurement code.
        sheet.描画深度 = QStringLiteral("02");
        DecodeSheetSelection(sheet, measurements(r.count, 4));
        EXPECT_EQ(chosen(sheet.SelectedMeasurements), r.expected);
        // One flag more than there are measurements, because index 0 is unused.
        EXPECT_EQ(sheet.SelectedMeasurements.size(), std::size_t(r.count + 1));
        EXPECT_EQ(chosen(sheet.SelectedDepths), std::vector<int>{2});
    }
}

// 257 does not fit in two hexadecimal digits; cut down to them it would come back as item 1. The
// code is made by EncodeSelection, so this checks that encoding and decoding agree.
TEST(DecodeSheetSelection, ItemsAbove255KeepTheirOwnNumber) {
    std::vector<bool> flags(301, false);
    flags[257] = true;
    flags[3] = true;
    GraphSheetRecord sheet;
    sheet.描画測定日 = EncodeSelection(flags);
    DecodeSheetSelection(sheet, measurements(300));
    EXPECT_EQ(chosen(sheet.SelectedMeasurements), (std::vector<int>{3, 257}));
}

TEST(DecodeSheetSelection, NoMeasurementLeavesBothListsEmpty) {
    GraphSheetRecord sheet;
    // Leftover flags from an earlier decoding, which must not survive when there is nothing to
    // select from.
    sheet.SelectedDepths.assign(9, true);
    DecodeSheetSelection(sheet, EntryList<MeasurementRecord>());
    EXPECT_TRUE(chosen(sheet.SelectedMeasurements).empty());
    EXPECT_TRUE(chosen(sheet.SelectedDepths).empty());
}

// The sheet is changed in place: its line tables grow to the survey's 3 measurements and 5 depths,
// old entries keep their places and new ones are default records. Tables that are already larger
// stay as they are.
TEST(PrepareSheetPlotData, CopiesMeasurementsListsSelectedDatesAndGrowsOnlySmallLineTables) {
    SurveyRecord survey;
    survey.MeasurementList = measurements(3, 5);
    GraphSheetRecord small;
    small.描画測定日 = QStringLiteral("0103");
    GraphLineRecord kept;
    kept.Line.LineColor = 255;
    small.MeasurementLines.Append(kept);
    small.DepthLines.Resize(2);
    small.DepthLines(1, 2) = kept;

    EntryList<MeasurementRecord> copies;
    PlotDateList dates;
    EXPECT_EQ(PrepareSheetPlotData(survey, small, copies, dates), 3);
    EXPECT_EQ(copies, survey.MeasurementList);
    ASSERT_EQ(dates.UpperBound(), 3);
    EXPECT_EQ(dates[1], survey.MeasurementList[1].測定日時);
    // Measurement 2 is not in the code 0103. It keeps its place with the date 0 instead of being
    // left out, so an index means the same measurement in dates, copies and line tables.
    EXPECT_EQ(dates[2], 0);
    EXPECT_EQ(dates[3], survey.MeasurementList[3].測定日時);
    EXPECT_EQ(small.MeasurementLines.UpperBound(), 3);
    EXPECT_EQ(small.MeasurementLines[1], kept);
    EXPECT_EQ(small.MeasurementLines[3], GraphLineRecord{});
    EXPECT_EQ(small.DepthLines.DepthUpperBound(), 5);
    EXPECT_EQ(small.DepthLines(1, 2), kept);
    EXPECT_EQ(small.DepthLines(3, 5), GraphLineRecord{});

    // 10 and 8 exceed the survey's 3 and 5, and the marked records sit in the last places, where
    // shrinking would lose them.
    GraphSheetRecord large;
    large.MeasurementLines.Resize(10);
    large.MeasurementLines[10] = kept;
    large.DepthLines.Resize(8);
    large.DepthLines(2, 8) = kept;
    const GraphSheetRecord before = large;
    PrepareSheetPlotData(survey, large, copies, dates);
    EXPECT_EQ(large.MeasurementLines, before.MeasurementLines);
    EXPECT_EQ(large.DepthLines, before.DepthLines);

    // copies and dates still hold three entries from the calls above, so this also shows that an
    // empty survey clears them.
    EXPECT_EQ(PrepareSheetPlotData(SurveyRecord{}, large, copies, dates), 0);
    EXPECT_EQ(copies.UpperBound(), 0);
    EXPECT_EQ(dates.UpperBound(), 0);
}

// The date axes, the frame and the line primitive on a CAD job, which logs sheet millimetres
// x 100 with y upward.
class ChartHelpers : public DrawingFixture {
protected:
    // The page must be started before anything is drawn. The frame test compares the complete log
    // right after this, so starting the page and setting the origin must leave no call in it.
    void SetUp() override {
        DrawingFixture::SetUp();
        startPage(OutTypeCad);
        draw.Origin = 6;
    }
    QStringList lines() const { return chartlog::Lines(cadLog->calls, QStringLiteral("line")); }
    QStringList texts() const { return chartlog::Lines(cadLog->calls, QStringLiteral("text")); }
    // Matches anywhere in the compact form, coordinates included, so a short number has to be
    // looked up with its quotes, as in '20'.
    QStringList textsContaining(const QString& part) const { return texts().filter(part); }
    // Its edges are x 10 to 110 and y 20 to 70. The frame and title switches keep their defaults,
    // which the frame and title tests expect to be off.
    static GraphChartRecord chartAt10x20Sized100x50() {
        GraphChartRecord c;
        c.OffsetX = 10;
        c.OffsetY = 20;
        c.SizeX = 100;
        c.SizeY = 50;
        return c;
    }
    // Sets the dates alone; DrawDateAxis fills in Pos0 and Pos1 from the start point and the
    // length.
    static AxisSetting period(double first, double last) {
        AxisSetting a;
        a.Min = first;
        a.Max = last;
        return a;
    }
};

// 10 March stands 9 days in, at 30 + 9 * 10 = 120, and 20 March at 220. The ends get ticks of 5 mm
// without a number, the numbered days 1.5 mm. 30 March, which would stand at 320, gets neither.
TEST_F(ChartHelpers, DayTicksOfMarch) {
    AxisSetting axis = period(DateSerial(2021, 3, 1), DateSerial(2021, 4, 1));
    DrawDateAxis(draw, 1, axis, PlotPoint{30, 20}, 310);  // 10 mm a day
    EXPECT_EQ(axis.Pos0, 30);
    EXPECT_EQ(axis.Pos1, 340);
    EXPECT_EQ(lines(), (QStringList{"line 30,20-30,15 ___", "line 120,20-120,18.5 ___", "line 220,20-220,18.5 ___",
                                    "line 340,20-340,15 ___"}));
    EXPECT_EQ(texts(), (QStringList{"text 120,18 '10' CU 2", "text 220,18 '20' CU 2"}));
    EXPECT_EQ(cadLog->calls.last(), "Redraw()");
}

// A month's name is centred on the part of it inside the axis: January runs from 30 to 64, so its
// label stands at 47. The label with the year is written in size 2, the plain months in size 3.
TEST_F(ChartHelpers, MonthRowsFromMidJanuaryToMidApril) {
    AxisSetting axis = period(DateSerial(2021, 1, 15), DateSerial(2021, 4, 15));
    DrawDateAxis(draw, 2, axis, PlotPoint{30, 20}, 180);  // 2 mm a day
    EXPECT_EQ(textsContaining("月"),
              (QStringList{"text 47,12.5 '2021年1月' CC 2", "text 92,12.5 '2月' CC 3", "text 151,12.5 '3月' CC 3",
                           "text 196,12.5 '4月' CC 3"}));
    const QStringList all = lines();
    EXPECT_EQ(all.mid(0, 2), (QStringList{"line 30,15-210,15 ___", "line 30,10-210,10 ___"}));
    // The boundary ticks close the rows: 15 Jan, 1 Feb, 1 Mar, 1 Apr, 15 Apr.
    EXPECT_EQ(all.mid(all.size() - 5),
              (QStringList{"line 30,20-30,10 ___", "line 64,20-64,10 ___", "line 120,20-120,10 ___",
                           "line 182,20-182,10 ___", "line 210,20-210,10 ___"}));
    EXPECT_TRUE(all.contains("line 40,20-40,18 ___"));    // 20 Jan: 2 mm and numbered
    EXPECT_TRUE(all.contains("line 50,20-50,19 ___"));    // 25 Jan: 1 mm
    EXPECT_TRUE(all.contains("line 42,20-42,19.5 ___"));  // 21 Jan: 0.5 mm
    // The 20th is numbered in several months; the first match is January's, above its tick at 40.
    EXPECT_EQ(textsContaining("'20'").first(), "text 40,17.5 '20' CU 2");
}

// March starts exactly at the end of the axis, so its part has no width and gets no label.
// February fills all 56 mm, with its label at 58.
TEST_F(ChartHelpers, MonthRowsStartingAndEndingOnTheFirstLabelNoEmptySegment) {
    AxisSetting axis = period(DateSerial(2021, 2, 1), DateSerial(2021, 3, 1));
    DrawDateAxis(draw, 2, axis, PlotPoint{30, 20}, 56);
    EXPECT_EQ(textsContaining("月"), QStringList{"text 58,12.5 '2021年2月' CC 2"});
}

// January 2000 to December 2019 is 240 months at under 2 mm each, and narrowness drops none of the
// labels. 20 carry the year, as many as there are years.
TEST_F(ChartHelpers, MonthRowsHoldAnyNumberOfMonths) {
    AxisSetting axis = period(DateSerial(2000, 1, 15), DateSerial(2019, 12, 15));
    DrawDateAxis(draw, 2, axis, PlotPoint{30, 20}, 400);
    const QStringList months = textsContaining("月");
    EXPECT_EQ(months.size(), 240);
    EXPECT_EQ(months.filter("年").size(), 20);
    EXPECT_TRUE(months.first().contains("'2000年1月'"));
    EXPECT_TRUE(months.last().contains("'12月'"));
}

// 10 March stands at 120, with a slanted stroke between the month above it and the day below. The
// 0 entry and the dates before and after the axis leave no mark.
TEST_F(ChartHelpers, ListedDatesOnlyInsideTheAxis) {
    AxisSetting axis = period(DateSerial(2021, 3, 1), DateSerial(2021, 3, 31));
    PlotDateList dates;
    dates.Append(DateSerial(2021, 3, 10));
    dates.Append(0);  // not selected
    dates.Append(DateSerial(2021, 4, 10));
    dates.Append(DateSerial(2021, 2, 27));
    DrawDateAxisWithDates(draw, 3, axis, PlotPoint{30, 20}, 300, dates);
    EXPECT_EQ(lines(), (QStringList{"line 120,20-120,18 ___", "line 121.5,17-118.5,13.5 ___"}));
    EXPECT_EQ(texts(), (QStringList{"text 120,17.5 '3' RU 2", "text 120,13 '10' LD 2"}));

    // Emptied because the next check compares the whole log: kind 3 without a date list and kind 7
    // draw nothing but still redraw.
    cadLog->calls.clear();
    DrawDateAxis(draw, 3, axis, PlotPoint{30, 20}, 300);
    DrawDateAxis(draw, 7, axis, PlotPoint{30, 20}, 300);
    EXPECT_EQ(cadLog->calls, (QStringList{"Redraw()", "Redraw()"}));
}

TEST_F(ChartHelpers, FrameOnlyWhenSwitchedOnButAlwaysARedraw) {
    GraphChartRecord chart = chartAt10x20Sized100x50();
    DrawChartFrame(draw, chart);
    EXPECT_EQ(cadLog->calls, QStringList{"Redraw()"});
    cadLog->calls.clear();
    chart.FrameFlag = true;
    DrawChartFrame(draw, chart);
    EXPECT_EQ(lines(), (QStringList{"line 10,20-10,70 ___", "line 10,70-110,70 ___", "line 110,70-110,20 ___",
                                    "line 110,20-10,20 ___"}));
    EXPECT_EQ(cadLog->calls.last(), "Redraw()");
}

// One bad coordinate in either point drops the whole segment, so of the four calls the first alone
// is drawn, dashed by its line type 2.
TEST_F(ChartHelpers, PointLinesSkipAbsentAndNonFinitePoints) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    DrawPointLine(draw, PlotPoint{1, 2}, PlotPoint{3, 4}, 2, 1, 0);
    DrawPointLine(draw, PlotPoint{1, 2}, PlotPoint{MissingValue, 4}, 1, 1, 0);
    DrawPointLine(draw, PlotPoint{nan, 2}, PlotPoint{3, 4}, 1, 1, 0);
    DrawPointLine(draw, PlotPoint{1, 2}, PlotPoint{3, std::numeric_limits<double>::infinity()}, 1, 1, 0);
    EXPECT_EQ(lines(), QStringList{"line 1,2-3,4 ---"});
}

// The anchor is the middle of the top edge: 10 + 100 / 2 = 60 and 20 + 50 = 70. A size of 0.5 is
// replaced by 6, while 4 is used as given. The log is not emptied in between, so both titles
// appear in the final list.
TEST_F(ChartHelpers, TitleHangsFromTheTopEdgeInItsSizeOrSix) {
    GraphChartRecord chart = chartAt10x20Sized100x50();
    chart.Title = QStringLiteral("観測");
    DrawChartTitle(draw, chart);
    EXPECT_TRUE(texts().isEmpty());
    chart.TitleFlag = true;
    chart.TitleSize = 0.5;
    DrawChartTitle(draw, chart);
    chart.TitleSize = 4;
    DrawChartTitle(draw, chart);
    EXPECT_EQ(texts(), (QStringList{"text 60,70 '観測' CU 6", "text 60,70 '観測' CU 4"}));
}
