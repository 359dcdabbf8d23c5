// The annual table over the working list: one year shown as day-by-month cells with totals and
// the shading of days the year lacks, typing, and the working list written back.

#include "DateSerial.h"
#include "MathSub02.h"
#include "RainfallYearTable.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

using Runtime::DateSerial;

namespace {

// The default remark is an empty string, so a row expected without a remark can be compared as a
// whole with one written back.
RainfallRow row(double date, double rainfall, const QString& remark = QString()) {
    RainfallRow r;
    r.観測日時 = date;
    r.雨量 = rainfall;
    r.備考 = remark;
    return r;
}

// Keeps the order given, which the write-back tests depend on. The list counts from 1: the first
// entry is read as list[1], and UpperBound() equals the number of entries.
EntryList<RainfallRow> rows(std::initializer_list<RainfallRow> entries) {
    EntryList<RainfallRow> list;
    for (const RainfallRow& r : entries) list.Append(r);
    return list;
}

// A total with nothing to show is six spaces, not an empty string. The two differ in a comparison:
// a value cell without data and a position outside the table give an empty QString instead.
const QString Blank6 = QStringLiteral("      ");

TEST(RainfallYearTable, RowsOfOneDateAddUpInOneCellAndComeBackAsOneRow) {
    RainfallYearTable table;
    const EntryList<RainfallRow> working =
        rows({row(DateSerial(2008, 3, 5), 2.0), row(DateSerial(2008, 3, 5), 3.5), row(DateSerial(2008, 3, 6), 1.0)});
    // March 5 adds up to 2.0 + 3.5 = 5.5, shown in its cell and in the day total in column 13. The
    // month total in row 32 adds the 1.0 of March 6 and gives 6.5.
    table.SetGridData(2008, working);
    EXPECT_EQ(table.text(5, 3), QStringLiteral("   5.5"));
    EXPECT_EQ(table.text(6, 3), QStringLiteral("   1.0"));
    EXPECT_EQ(table.text(5, 13), QStringLiteral("   5.5"));
    EXPECT_EQ(table.text(32, 3), QStringLiteral("   6.5"));
    EXPECT_EQ(table.text(32, 13), QStringLiteral("   6.5"));

    // The two rows of March 5 are not restored: the shown year comes back from the cells, one row
    // for each date that has rainfall.
    const EntryList<RainfallRow> back = table.GetGridData(working);
    ASSERT_EQ(back.UpperBound(), 2);
    EXPECT_EQ(back[1], row(DateSerial(2008, 3, 5), 5.5));
    EXPECT_EQ(back[2], row(DateSerial(2008, 3, 6), 1.0));
}

// The years cover each branch of the Gregorian rule: 2008 divides by 4, 2009 does not, 1900
// divides by 100 and is a common year, 2000 divides by 400 and is a leap year.
TEST(RainfallYearTable, DaysTheYearLacksAreShadedInLeapAndCommonYears) {
    struct Case {
        int16_t year;
        std::vector<std::pair<int, int>> shaded;  // (day, month)
    } cases[] = {
        {2008, {{30, 2}, {31, 2}, {31, 4}, {31, 6}, {31, 9}, {31, 11}}},
        {2009, {{29, 2}, {30, 2}, {31, 2}, {31, 4}, {31, 6}, {31, 9}, {31, 11}}},
        {2000, {{30, 2}, {31, 2}, {31, 4}, {31, 6}, {31, 9}, {31, 11}}},
        {1900, {{29, 2}, {30, 2}, {31, 2}, {31, 4}, {31, 6}, {31, 9}, {31, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        RainfallYearTable table;
        // With an empty list, the shading can come from the year alone.
        table.SetGridData(c.year, EntryList<RainfallRow>());
        for (int d = 1; d <= 31; ++d)
            for (int m = 1; m <= 12; ++m) {
                // Every one of the 372 value cells is checked, so a day shaded by mistake fails as
                // well as one left unshaded. The colour -1 means that the table sets none.
                const bool shaded = std::find(c.shaded.begin(), c.shaded.end(), std::pair{d, m}) != c.shaded.end();
                EXPECT_EQ(table.backColor(d, m), shaded ? 12640511 : -1) << d << "/" << m;
            }
        // The totals row and column are green, the titles keep the grid's own colour.
        for (int m = 1; m <= 13; ++m) EXPECT_EQ(table.backColor(32, m), 200 + 256 * 255 + 65536 * 200);
        for (int d = 1; d <= 31; ++d) EXPECT_EQ(table.backColor(d, 13), 200 + 256 * 255 + 65536 * 200);
        EXPECT_EQ(table.backColor(0, 5), -1);
        EXPECT_EQ(table.backColor(5, 0), -1);
    }
}

TEST(RainfallYearTable, TitlesNameMonthsDaysAndTotals) {
    RainfallYearTable table;
    table.SetGridData(2008, EntryList<RainfallRow>());
    EXPECT_EQ(table.text(0, 1), QStringLiteral("1"));
    EXPECT_EQ(table.text(0, 12), QStringLiteral("12"));
    EXPECT_EQ(table.text(0, 13), QStringLiteral("合計"));
    EXPECT_EQ(table.text(31, 0), QStringLiteral("31"));
    EXPECT_EQ(table.text(32, 0), QStringLiteral("合計"));
    EXPECT_EQ(table.text(33, 1), QString());  // outside the table
}

TEST(RainfallYearTable, TotalsStayBlankWhenOnlyZerosOrNothingWereAdded) {
    RainfallYearTable table;
    table.SetGridData(2008, EntryList<RainfallRow>());
    // Column 13 is included, so the grand total must be blank too.
    for (int m = 1; m <= 13; ++m) EXPECT_EQ(table.text(32, m), Blank6) << m;
    for (int d = 1; d <= 31; ++d) EXPECT_EQ(table.text(d, 13), Blank6) << d;

    // March holds only typed zeros; May 2 holds 0.0 beside a 4.0 of another month on day 2.
    table.SetTypedText(1, 3, QStringLiteral("0"));
    table.SetTypedText(9, 3, QStringLiteral("0.0"));
    table.SetTypedText(2, 5, QStringLiteral("0"));
    table.SetTypedText(2, 7, QStringLiteral("4"));
    EXPECT_EQ(table.text(1, 3), QStringLiteral("   0.0"));
    // The typed zeros themselves are shown as 0.0, but a sum of nothing but zeros leaves its total
    // blank.
    EXPECT_EQ(table.text(32, 3), Blank6);
    EXPECT_EQ(table.text(1, 13), Blank6);
    EXPECT_EQ(table.text(9, 13), Blank6);
    EXPECT_EQ(table.text(32, 5), Blank6);
    // Day 2 adds May's 0 and July's 4, so its total shows, while May's own total in row 32 stays
    // blank.
    EXPECT_EQ(table.text(2, 13), QStringLiteral("   4.0"));
    EXPECT_EQ(table.text(32, 13), QStringLiteral("   4.0"));
}

TEST(RainfallYearTable, TypingShowsTheValueAndUpdatesEveryTotal) {
    RainfallYearTable table;
    table.SetGridData(2008, rows({row(DateSerial(2008, 6, 12), 3.0), row(DateSerial(2008, 7, 12), 1.5)}));
    struct Step {
        int day, month;
        const char16_t* typed;
        const char16_t* shown;
        // The expected return value of SetTypedText. It is false when the entry comes to what the
        // cell already shows, as 12.50 does after 12.5.
        bool changed;
        const char16_t* dayTotal;
        const char16_t* monthTotal;
        const char16_t* grandTotal;
    } steps[] = {
        {12, 5, u"12.5", u"  12.5", true, u"  17.0", u"  12.5", u"  17.0"},
        {12, 5, u"12.50", u"  12.5", false, u"  17.0", u"  12.5", u"  17.0"},
        {12, 6, u"", u"      ", true, u"  14.0", u"      ", u"  14.0"},
        {13, 5, u"2.25", u"   2.3", true, u"   2.3", u"  14.8", u"  16.3"},
        {13, 5, u"NP", u"    NP", true, u"      ", u"  12.5", u"  14.0"},
        {13, 5, u"abcdefgh", u"cdefgh", true, u"      ", u"  12.5", u"  14.0"},
    };
    // The steps build on one another in a single table, so their order matters. Day 12 starts at
    // 3.0 + 1.5 = 4.5 and 12.5 makes it 17.0; emptying June takes away 3.0 and leaves 14.0. Then
    // 2.25 is shown as 2.3, the half rounded up. NP replaces it and counts for nothing in the
    // totals, and of abcdefgh the last six characters stay.
    for (const Step& s : steps) {
        SCOPED_TRACE(QString::fromUtf16(s.typed).toStdString());
        EXPECT_EQ(table.SetTypedText(s.day, s.month, QString::fromUtf16(s.typed)), s.changed);
        EXPECT_EQ(table.text(s.day, s.month), QString::fromUtf16(s.shown));
        EXPECT_EQ(table.text(s.day, 13), QString::fromUtf16(s.dayTotal));
        EXPECT_EQ(table.text(32, s.month), QString::fromUtf16(s.monthTotal));
        EXPECT_EQ(table.text(32, 13), QString::fromUtf16(s.grandTotal));
    }
    // Totals and titles take no typing.
    EXPECT_FALSE(table.SetTypedText(32, 5, QStringLiteral("9")));
    // A refused entry returns false and must leave the cell as it was, so the May total is still
    // 12.5.
    EXPECT_FALSE(table.SetTypedText(12, 13, QStringLiteral("9")));
    EXPECT_EQ(table.text(32, 5), QStringLiteral("  12.5"));
}

// Totals are not cut to six characters as typed text is: 31 days of 350.0 make 10850.0, which
// takes seven. With the 999.9 of February 1 the grand total is 11849.9.
TEST(RainfallYearTable, TotalsOfTenThousandMillimetresAndMoreShowEveryDigit) {
    RainfallYearTable table;
    EntryList<RainfallRow> working;
    for (int d = 1; d <= 31; ++d) working.Append(row(DateSerial(2008, 1, d), 350.0));
    working.Append(row(DateSerial(2008, 2, 1), 999.9));
    table.SetGridData(2008, working);
    EXPECT_EQ(table.text(32, 1), QStringLiteral("10850.0"));
    EXPECT_EQ(table.text(1, 13), QStringLiteral("1349.9"));
    EXPECT_EQ(table.text(32, 13), QStringLiteral("11849.9"));
}

// Only rainfall above zero is written back, for the shown year and the others alike, so the
// missing, 0.0 and -1.0 entries of 2006 disappear. Three rows remain from outside 2008 and three
// from the table, which makes six.
TEST(RainfallYearTable, WritesBackOtherYearsInTheirOrderThenTheShownYearByMonthAndDay) {
    // A row without a date belongs to no shown year, so it must be kept in its place among the
    // rows of other years.
    const double noDate = MissingValue;
    const EntryList<RainfallRow> working = rows({
        row(DateSerial(2009, 1, 1), 2.0, QStringLiteral("初雪")),
        row(DateSerial(2008, 2, 10), 1.0),
        row(noDate, 4.0),                        // a day typed without a date
        row(DateSerial(2007, 12, 31), 4.5),
        row(DateSerial(2008, 1, 5), 3.0),
        row(DateSerial(2006, 5, 5), MissingValue),  // an empty rainfall cell
        row(DateSerial(2006, 5, 6), 0.0),
        row(DateSerial(2006, 5, 7), -1.0),
        row(DateSerial(2008, 4, 1), MissingValue),  // the empty last grid row
    });
    RainfallYearTable table;
    table.SetGridData(2008, working);
    table.SetTypedText(30, 2, QStringLiteral("7"));  // a day 2008 lacks
    table.SetTypedText(15, 12, QStringLiteral("8"));
    // The cell accepts a negative number, but no row comes back for January 1. February 30 is
    // dropped as well, and of the three typed values only December 15 returns.
    table.SetTypedText(1, 1, QStringLiteral("-3"));

    const EntryList<RainfallRow> back = table.GetGridData(working);
    ASSERT_EQ(back.UpperBound(), 6);
    EXPECT_EQ(back[1], row(DateSerial(2009, 1, 1), 2.0, QStringLiteral("初雪")));
    EXPECT_EQ(back[2], row(noDate, 4.0));
    EXPECT_EQ(back[3], row(DateSerial(2007, 12, 31), 4.5));
    // January 5 now precedes February 10, although the working list had them the other way round:
    // the shown year is written in calendar order.
    EXPECT_EQ(back[4], row(DateSerial(2008, 1, 5), 3.0));
    EXPECT_EQ(back[5], row(DateSerial(2008, 2, 10), 1.0));
    EXPECT_EQ(back[6], row(DateSerial(2008, 12, 15), 8.0));
}

TEST(RainfallYearTable, RemarksSurviveAndRowsOfOneDateJoinTheirsInRowOrder) {
    const EntryList<RainfallRow> working = rows({
        row(DateSerial(2008, 3, 5), 2.0, QStringLiteral("朝")),
        row(DateSerial(2007, 6, 1), 1.0, QStringLiteral("台風")),
        row(DateSerial(2008, 3, 5), 3.5),
        row(DateSerial(2008, 3, 5), 1.0, QStringLiteral("夕")),
        row(DateSerial(2008, 3, 6), 1.0, QStringLiteral("欠測後")),
    });
    RainfallYearTable table;
    table.SetGridData(2008, working);
    // The remarks are found in the list passed in, so it must be the one the table was filled from
    // or a later write-back of it. The middle row of March 5 has no remark and adds no separator,
    // while its 3.5 still counts towards 6.5.
    const EntryList<RainfallRow> back = table.GetGridData(working);
    ASSERT_EQ(back.UpperBound(), 3);
    EXPECT_EQ(back[1].備考, QStringLiteral("台風"));
    EXPECT_EQ(back[2], row(DateSerial(2008, 3, 5), 6.5, QStringLiteral("朝、夕")));
    EXPECT_EQ(back[3].備考, QStringLiteral("欠測後"));
    // Written back once more, nothing changes.
    EXPECT_EQ(table.GetGridData(back), back);
}

TEST(RainfallYearTable, AnotherYearKeepsTheValuesTypedForTheFirst) {
    EntryList<RainfallRow> working = rows({row(DateSerial(2009, 8, 8), 5.0)});
    RainfallYearTable table;
    table.SetGridData(2008, working);
    table.SetTypedText(3, 4, QStringLiteral("6.5"));
    // The table holds one year at a time, so typed values must be written back into the working
    // list before another year is set. Without this step the 6.5 of April 3 would be lost.
    working = table.GetGridData(working);
    table.SetGridData(2009, working);
    EXPECT_EQ(table.text(8, 8), QStringLiteral("   5.0"));
    // The cell typed for 2008 must not show through in 2009, which has no row for April 3.
    EXPECT_EQ(table.text(3, 4), QString());
    // Writing back while 2009 is shown carries the 2008 row along as one of another year, which is
    // how it can reappear below.
    working = table.GetGridData(working);
    table.SetGridData(2008, working);
    EXPECT_EQ(table.text(3, 4), QStringLiteral("   6.5"));
    EXPECT_EQ(table.text(32, 13), QStringLiteral("   6.5"));
}

}  // namespace
