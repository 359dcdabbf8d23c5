// The valid-date window, day and month numbers, rainfall totals and effective rainfall.
#include "DateSerial.h"
#include "MathSub02.h"
#include "MathSub03.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Runtime::DateSerial;

// The accumulating functions can take types local to this file only as templates, so they find the
// date and the rain by these member names; renaming one stops the tests compiling.
struct RainRow {
    double 観測日時;
    double 雨量;
};

// Rows is the input; the two totals are filled by AccumulateDailyRainfall and
// AccumulateMonthlyRainfall. EffectiveRainfall works from the daily totals, so a test must
// accumulate them before calling it.
struct Station {
    QList<RainRow> Rows;
    RainfallTotals DailyRainfall;
    RainfallTotals MonthlyRainfall;
};

// Runs with the program started on 2026/12/17, whatever the clock says.
class DataHorizonFixture : public testing::Test {
protected:
    // The horizon is global state, so the old values are saved before InitDataHorizon replaces
    // them. The 0.7 puts the start in the afternoon, to show that the time of day does not move
    // the window.
    void SetUp() override {
        savedYear = LastDataYear;
        savedEnd = DateWindowEnd;
        InitDataHorizon(DateSerial(2026, 12, 17) + 0.7);
    }
    // Puts the globals back, so that tests run later in the same process do not inherit the 2026
    // horizon.
    void TearDown() override {
        LastDataYear = savedYear;
        DateWindowEnd = savedEnd;
    }
    int16_t savedYear = 0;
    double savedEnd = 0;
};

TEST_F(DataHorizonFixture, FollowsTheStartUpDay) {
    EXPECT_EQ(FirstDataYear, 1995);
    EXPECT_EQ(LastDataYear, 2026);
    EXPECT_EQ(FirstDataDate, DateSerial(1995, 1, 1));
    // The end is the midnight after the start-up day, which keeps the whole of that day inside the
    // window.
    EXPECT_EQ(DateWindowEnd, DateSerial(2026, 12, 18));
}

TEST_F(DataHorizonFixture, IsDateInRangeExcludesBothEnds) {
    EXPECT_FALSE(IsDateInRange(DateSerial(1995, 1, 1)));
    // One minute is 1/1440 of a day. Midnight on the first date itself is outside, but a reading
    // one minute later is inside.
    EXPECT_TRUE(IsDateInRange(DateSerial(1995, 1, 1) + 1.0 / 1440));
    EXPECT_TRUE(IsDateInRange(DateSerial(1995, 1, 2)));
    EXPECT_TRUE(IsDateInRange(DateSerial(2026, 12, 17) + 0.99));
    EXPECT_FALSE(IsDateInRange(DateSerial(2026, 12, 18)));
    EXPECT_FALSE(IsDateInRange(MissingValue));
}

TEST(IsValidYmdTest, KnowsLeapYearsAndShortMonths) {
    EXPECT_TRUE(IsValidYmd(2004, 2, 29));
    EXPECT_FALSE(IsValidYmd(2005, 2, 29));
    EXPECT_FALSE(IsValidYmd(2005, 4, 31));
    EXPECT_TRUE(IsValidYmd(2005, 12, 31));
    // Month 13 is refused and not carried into January of the next year.
    EXPECT_FALSE(IsValidYmd(2005, 13, 1));
}

TEST(DayIndexTest, NumbersDaysFromTheFirstDataDate) {
    EXPECT_EQ(DayIndex(DateSerial(1995, 1, 1)), 1);
    // The numbers start at 1: 21 years of 365 days plus the 5 leap days from 1996 to 2012 make
    // 7670.
    EXPECT_EQ(DayIndex(DateSerial(2015, 12, 31)), 7670);
    // Noon on the 31st is 7670.5 and goes down to the even 7670; noon on the 30th is 7669.5 and
    // goes up to the same number. The time of day can thus move a reading to the next day's
    // number.
    EXPECT_EQ(DayIndex(DateSerial(2015, 12, 31) + 0.5), 7670);  // halves to even
    EXPECT_EQ(DayIndex(DateSerial(2015, 12, 30) + 0.5), 7670);
    EXPECT_EQ(DayIndex(DateSerial(1994, 12, 31)), 0);
    EXPECT_EQ(MonthIndex(DateSerial(1995, 1, 1)), 1);
    EXPECT_EQ(MonthIndex(DateSerial(1995, 12, 31)), 12);
    // 21 full years make 252 months, so January 2016 is number 253.
    EXPECT_EQ(MonthIndex(DateSerial(2016, 1, 1)), 253);
    EXPECT_EQ(MonthIndex(DateSerial(1994, 12, 31)), 0);
    EXPECT_EQ(MonthIndex(1E300), 0);  // a damaged date has no month
}

TEST_F(DataHorizonFixture, TotalsReachTheEndOfTheWindow) {
    Station s;
    s.Rows = {{MissingValue, MissingValue},  // element 0 holds no data
              {DateSerial(2000, 6, 1), 5},       {DateSerial(2000, 6, 1) + 0.25, 5},
              {DateSerial(2000, 6, 20), 7},      {DateSerial(1994, 12, 31), 100},
              {DateSerial(2016, 1, 1), 3},       {DateSerial(2026, 12, 17), 4},
              {DateSerial(2030, 1, 1), 100},     {DateSerial(1995, 1, 1), 1}};
    AccumulateDailyRainfall(s);
    AccumulateMonthlyRainfall(s);
    // The index of the window end must itself be valid, and element 0 stands before the first day,
    // hence the + 1.
    ASSERT_EQ(s.DailyRainfall.size(), DayIndex(DateSerial(2026, 12, 18)) + 1);
    ASSERT_EQ(s.MonthlyRainfall.size(), MonthIndex(DateSerial(2026, 12, 18)) + 1);
    EXPECT_EQ(s.DailyRainfall[DayIndex(DateSerial(2000, 6, 1))], 10);
    EXPECT_EQ(s.DailyRainfall[DayIndex(DateSerial(2016, 1, 1))], 3);
    EXPECT_EQ(s.DailyRainfall[DayIndex(DateSerial(2026, 12, 17))], 4);
    // The row at midnight on 1995/1/1 is counted, although IsDateInRange refuses that very moment.
    EXPECT_EQ(s.DailyRainfall[1], 1);
    // 1994/12/31 has day number 0, yet its 100 mm must be dropped and not gathered in element 0.
    EXPECT_EQ(s.DailyRainfall[0], 0);
    double all = 0;
    for (double v : s.DailyRainfall) all += v;
    EXPECT_EQ(all, 10 + 7 + 3 + 4 + 1);  // before 1995 and after the window: skipped
    EXPECT_EQ(s.MonthlyRainfall[MonthIndex(DateSerial(2000, 6, 1))], 17);
    EXPECT_EQ(s.MonthlyRainfall[MonthIndex(DateSerial(2016, 1, 1))], 3);
    EXPECT_EQ(s.MonthlyRainfall[1], 1);
}

TEST_F(DataHorizonFixture, EffectiveRainfallDecaysEarlierDays) {
    Station s;
    const double day = DateSerial(2000, 6, 3);
    // Element 0 carries real rain here and is counted, so a row is left out because of its date
    // and not its position.
    s.Rows = {{day - 2, 10}, {day - 1, 20}, {day, 40}};
    AccumulateDailyRainfall(s);
    // Rain n days back is weighted with 0.5 to the power n. The day itself is one of the 3 days,
    // so this reaches two days back: 40 + 10 + 2.5.
    EXPECT_DOUBLE_EQ(EffectiveRainfall(s, day, 3, 0.5), 40 + 0.5 * 20 + 0.25 * 10);
    EXPECT_DOUBLE_EQ(EffectiveRainfall(s, day, 2, 0.5), 50);
    EXPECT_DOUBLE_EQ(EffectiveRainfall(s, day, 1, 0.5), 40);
    // Zero days of influence still counts the day itself, the same as one day.
    EXPECT_DOUBLE_EQ(EffectiveRainfall(s, day, 0, 0.5), 40);
    EXPECT_DOUBLE_EQ(EffectiveRainfall(s, day, 3, MissingValue), 40);
}

TEST_F(DataHorizonFixture, EffectiveRainfallOutsideTheTotalsCountsNothing) {
    Station s;
    s.Rows = {{DateSerial(1995, 1, 1), 8}};
    AccumulateDailyRainfall(s);
    // The look-back of 30 days runs past the start of the totals and stops there, leaving the 8 mm
    // of the day before at weight 1.
    EXPECT_DOUBLE_EQ(EffectiveRainfall(s, DateSerial(1995, 1, 2), 30, 1), 8);
    EXPECT_DOUBLE_EQ(EffectiveRainfall(s, DateSerial(1990, 1, 1), 3, 1), 0);
    EXPECT_DOUBLE_EQ(EffectiveRainfall(s, DateSerial(2040, 1, 1), 3, 1), 0);
    EXPECT_DOUBLE_EQ(EffectiveRainfall(RainfallTotals(), DateSerial(2000, 1, 1), 3, 1), 0);
}

TEST_F(DataHorizonFixture, EffectiveRainfallLooksBackOnlyAsFarAsTheTotalsReach) {
    // 8 mm today (2026/12/17), 2 mm on the first day of the totals; the totals end tomorrow.
    Station s;
    const double today = DateSerial(2026, 12, 17);
    s.Rows = {{DateSerial(1995, 1, 1), 2}, {today, 8}};
    AccumulateDailyRainfall(s);
    struct Case {
        const char* name;
        double date;
        int16_t days;
        double k;
        double expected;
    };
    // The look-back may start outside the totals, and the part that overlaps them still counts
    // with its true distance: ten days after today, 8 mm weighs 0.5 to the power 10. With 32767
    // days the furthest day reached is 32766 back, so a date 32767 days after today just misses
    // it. A k above 1 is applied as given: 3 * 2 = 6. Dates of 1e300 fit no integer day number and
    // must give 0.
    const Case cases[] = {
        {"ten days after today, 32767 days of influence", today + 10, 32767, 0.5, 8 * std::pow(0.5, 10)},
        {"today, every day back to 1995", today, 32767, 1, 8 + 2},
        {"the day after the look-back reaches today", today + 32767, 32767, 1, 0},
        {"the last day of 9999", DateSerial(9999, 12, 31), 32767, 1, 0},
        {"the second day of the totals", DateSerial(1995, 1, 2), 32767, 3, 6},
        {"a date far before any total", -1e300, 32767, 1, 0},
        {"a date far after any total", 1e300, 32767, 1, 0},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the expectation is the same line for the
        // whole table.
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(EffectiveRainfall(s, c.date, c.days, c.k), c.expected);
    }
}

}  // namespace
