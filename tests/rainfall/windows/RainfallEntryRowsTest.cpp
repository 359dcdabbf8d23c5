// The daily grid's texts and the rows they make: what a store keeps in the station, what the
// annual table takes and what it writes back.

#include "DateSerial.h"
#include "MathSub02.h"
#include "RainfallEntryRows.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

using Runtime::DateSerial;

namespace {

// Both readers must agree on the date, so it has one expected value, while the rainfall has two.
struct RowCase {
    const char16_t* date;
    const char16_t* rainfall;
    double storedDate;
    double storedRainfall;  // as a store reads the cell
    double tableRainfall;   // as the annual table reads it
};

TEST(RainfallEntryRows, StoreAndTableReadTheCellsTheirOwnWay) {
    // The readers differ in two rows: an empty cell is 0 for the store but MissingValue for the
    // table, and "NP" is 0 for the store but NpValue for the table. Both skip the space in "1 2.5"
    // and read "abc" as 0. The impossible 2008/02/30 gives a missing date and does not roll over
    // into March.
    const RowCase cases[] = {
        {u"2008/05/01", u"12.5", DateSerial(2008, 5, 1), 12.5, 12.5},
        {u"2008/5/2", u"", DateSerial(2008, 5, 2), 0, MissingValue},
        {u"", u"4.0", MissingValue, 4.0, 4.0},
        {u"2008/05/03", u"1 2.5", DateSerial(2008, 5, 3), 12.5, 12.5},
        {u"2008/05/04", u"abc", DateSerial(2008, 5, 4), 0, 0},
        {u"2008/02/30", u"NP", MissingValue, 0, NpValue},
        {u"雨", u"-2", MissingValue, -2, -2},
    };
    QList<RainfallDayText> texts;
    // Each remark contains its row's date text, and these all differ, so rows that changed places
    // would be noticed.
    for (const RowCase& c : cases)
        texts.append({QString::fromUtf16(c.date), QString::fromUtf16(c.rainfall), QStringLiteral("備考") + QString::fromUtf16(c.date)});
    const EntryList<RainfallRow> stored = StationRowsOfDayTexts(texts);
    const EntryList<RainfallRow> working = WorkingRowsOfDayTexts(texts);
    // No text row is dropped, even without a date or rainfall, so text i always answers to entry i
    // + 1.
    ASSERT_EQ(stored.UpperBound(), int(std::size(cases)));
    ASSERT_EQ(working.UpperBound(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameBits(stored[i + 1].観測日時, cases[i].storedDate));
        EXPECT_TRUE(SameBits(stored[i + 1].雨量, cases[i].storedRainfall)) << stored[i + 1].雨量;
        EXPECT_EQ(stored[i + 1].備考, texts[i].remark);
        EXPECT_TRUE(SameBits(working[i + 1].観測日時, cases[i].storedDate));
        EXPECT_TRUE(SameBits(working[i + 1].雨量, cases[i].tableRainfall)) << working[i + 1].雨量;
        EXPECT_EQ(working[i + 1].備考, texts[i].remark);
        // Working rows belong to no station yet, so their key stays 0.
        EXPECT_EQ(working[i + 1].観測ID, 0);
    }
}

TEST(RainfallEntryRows, ALoadedStationShowsItsDaysInTheGridPatterns) {
    RainfallStation station;
    RainfallRow a;
    a.観測日時 = DateSerial(2008, 1, 2);
    a.雨量 = 12.25;
    a.備考 = QStringLiteral("台風");
    RainfallRow b;
    b.観測日時 = DateSerial(2009, 11, 30);
    b.雨量 = 1234.0;
    station.Rows.Append(a);
    station.Rows.Append(b);
    // 12.25 becomes 12.3, a half rounded up; rounding to the even digit would give 12.2. The
    // rainfall is not padded here, unlike in the texts of working rows.
    const QList<RainfallDayText> expected = {{QStringLiteral("2008/01/02"), QStringLiteral("12.3"), QStringLiteral("台風")},
                                             {QStringLiteral("2009/11/30"), QStringLiteral("1234.0"), QString()}};
    EXPECT_EQ(DayTextsOfStation(station), expected);
}

TEST(RainfallEntryRows, AWrittenBackDaylessRowReadsAsTheZeroDateWhichNoStoreKeeps) {
    EntryList<RainfallRow> working;
    RainfallRow dayless;
    dayless.観測日時 = MissingValue;
    dayless.雨量 = 4.0;
    RainfallRow day;
    day.観測日時 = DateSerial(2008, 3, 5);
    day.雨量 = 5.5;
    day.備考 = QStringLiteral("朝、夕");
    working.Append(dayless);
    working.Append(day);
    const QList<RainfallDayText> back = DayTextsOfWorkingRows(working);
    // The missing date is written as day 0, which is 1899/12/30, and the rainfall is padded to six
    // characters, so 4.0 gets three spaces in front.
    const QList<RainfallDayText> expected = {{QStringLiteral("1899/12/30"), QStringLiteral("   4.0"), QString()},
                                             {QStringLiteral("2008/03/05"), QStringLiteral("   5.5"), QStringLiteral("朝、夕")}};
    EXPECT_EQ(back, expected);
    const EntryList<RainfallRow> stored = StationRowsOfDayTexts(back);
    // Read back, the date is 0.0 and no longer MissingValue. It is out of range, and a save leaves
    // such rows out of the file.
    EXPECT_EQ(stored[1].観測日時, 0.0);
    EXPECT_FALSE(IsDateInRange(stored[1].観測日時));
    // The padding does no harm on the way back: "   5.5" is read as 5.5.
    EXPECT_EQ(stored[2].雨量, 5.5);
}

}  // namespace
