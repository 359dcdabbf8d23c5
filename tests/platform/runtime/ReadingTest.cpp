/*
 * Checks how typed text becomes numbers and dates, how day numbers split into calendar fields, and
 * how values are rounded. DateSerial and TimeSerial are first compared with known values and then
 * used to build the dates expected of SplitDate and ReadDateText, so an error in them shows up in
 * those tests too. The last two tests take DecimalDigits as the reference and demand exactly equal
 * doubles from RoundHalfAwayFromZero over large grids of values.
 */
#include "DateSerial.h"
#include "DateTextReader.h"
#include "DecimalDigits.h"
#include "LeadingNumber.h"
#include "Rounding.h"
#include "TextNarrowing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

#include <limits>

using namespace Runtime;

namespace {

// Blanks are skipped even inside the number, so "1 2.5" reads as 12.5 and "- 5" as -5, while a
// comma ends it. D is accepted as an exponent letter, and an exponent without digits is ignored:
// "12E" gives 12. A number too large for a double gives 0, not infinity.
TEST(LeadingNumberTest, ReadsTheNumberATextBeginsWith) {
    const std::pair<const char16_t*, double> cases[] = {
        {u"12.5", 12.5},  {u"1 2.5", 12.5}, {u"12.5mm", 12.5}, {u"1,000", 1},    {u"abc", 0},
        {u"", 0},         {u"  +7", 7},     {u"- 5", -5},      {u"-3.5e2", -350}, {u"1D3", 1000},
        {u".5", 0.5},     {u"-.5", -0.5},   {u"5.", 5},        {u"1.2.3", 1.2},  {u"12E", 12},
        {u"2E-3x", 0.002}, {u"1E999", 0},   {u"-0", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(QString::fromUtf16(text)), expected) << QString::fromUtf16(text).toStdString();
}

// Stricter than ReadLeadingNumber: apart from outer blanks the whole text must belong to the
// number, so "12E" fails here although it reads as 12.
TEST(LeadingNumberTest, KnowsAWholeNumberText) {
    EXPECT_TRUE(IsNumberText(QStringLiteral(" 12.5 ")));
    EXPECT_TRUE(IsNumberText(QStringLiteral("-1.5E-3")));
    EXPECT_FALSE(IsNumberText(QStringLiteral("12.5mm")));
    EXPECT_FALSE(IsNumberText(QStringLiteral("12E")));
    EXPECT_FALSE(IsNumberText(QStringLiteral("-")));
    EXPECT_FALSE(IsNumberText(QString()));
}

TEST(LeadingNumberTest, ReadsFullWidthFormsAsTheirAsciiTwins) {
    const std::pair<const char16_t*, double> cases[] = {
        {u"１２．５", 12.5}, {u"－３", -3},       {u"＋７", 7},       {u"７５．５mm", 75.5},
        {u"１ｅ３", 1000},   {u"　１２　", 12},   {u"1２.5", 12.5},
        // the minus sign U+2212 (input methods, pasted text) is a minus; the long-vowel mark ー is not
        {u"−3", -3},         {u"−１２．５", -12.5}, {u"1E−3", 0.001},  {u"ー3", 0},        {u"ｰ3", 0}};
    for (const auto& [text, expected] : cases) {
        const QString t = QString::fromUtf16(text);
        SCOPED_TRACE(t.toStdString());
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(t), expected);
        // The expected answer is derived from the row: 0 marks a text without a number, and an m
        // marks a trailing unit. A new row for a real zero, or with another unit, would need a
        // column of its own.
        EXPECT_EQ(IsNumberText(t), expected != 0 && !t.contains(u'm'));
    }
}

TEST(LeadingNumberTest, ANumberBeyondTheRangeOfADoubleIsNoNumber) {
    const QString fourHundredDigits = QString(400, u'9');
    // The finished value decides, not the size of the exponent: "0e99999999999" is plain zero,
    // "1e-400" sinks to 0 within range, and a 1 in the 401st decimal place times 1e400 is 0.1.
    struct Case {
        QString text;
        double value;
        bool beyond;
    } cases[] = {
        {QStringLiteral("1e400"), 0, true},           {QStringLiteral("-1E400"), 0, true},
        {fourHundredDigits, 0, true},                 {QStringLiteral("１Ｅ４００"), 0, true},
        {fourHundredDigits + QStringLiteral(".5"), 0, true},
        {QStringLiteral("1e-400"), 0, false},          {QStringLiteral("0e99999999999"), 0, false},
        {QStringLiteral("1.7976931348623157e308"), 1.7976931348623157e308, false},
        {QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1e400"), 0.1, false},
        {QStringLiteral("1e99999999999999999999"), 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        const TypedNumber n = ReadTypedNumber(c.text);
        // A number that is too large still counts as a number with value 0, so beyondRange is what
        // tells it from a typed zero.
        EXPECT_TRUE(n.hasNumber);
        EXPECT_EQ(n.beyondRange, c.beyond);
        EXPECT_DOUBLE_EQ(n.value, c.value);
        EXPECT_TRUE(std::isfinite(ReadLeadingNumber(c.text)));
    }
}

TEST(NarrowTextTest, NarrowsFullWidthFormsOnly) {
    // The result can be longer than the input: a voiced kana such as ガ becomes two characters, the
    // half-width base and its mark. Kanji and hiragana have no narrow form here and pass
    // unchanged.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"ＡＢＣｎｐ１２３－．", u"ABCnp123-."}, {u"　ａ　", u" a "}, {u"ガパアー", u"ｶﾞﾊﾟｱｰ"},
        {u"ヴ、。", u"ｳﾞ､｡"}, {u"漢字ひらがなabc", u"漢字ひらがなabc"}, {u"￥", u"\\"},
        {u"−３", u"-3"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(NarrowText(QString::fromUtf16(text)), QString::fromUtf16(expected));
}

TEST(DateSerialTest, CountsDaysFromTheEpoch) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0);
    EXPECT_EQ(DateSerial(1995, 1, 1), 34700);
    EXPECT_EQ(DateSerial(2015, 12, 31), 42369);
    EXPECT_EQ(DateSerial(1899, 12, 29), -1);
    const DateParts p = SplitDate(DateSerial(2004, 2, 29) + TimeSerial(23, 59, 59));
    EXPECT_EQ(std::tie(p.year, p.month, p.day, p.hour, p.minute, p.second),
              std::make_tuple(2004, 2, 29, 23, 59, 59));
    // The whole part counts days back from day 0, but the fraction still runs forward from
    // midnight: -1 is 1899/12/29 and 0.25 is 6:00.
    const DateParts before = SplitDate(-1.25);  // the classic rule before the epoch
    EXPECT_EQ(std::tie(before.year, before.month, before.day, before.hour), std::make_tuple(1899, 12, 29, 6));
}

TEST(DateSerialTest, ATimeRoundedUpToMidnightCarriesIntoTheNextDay) {
    const struct {
        double date;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {-0.9999999999, 1899, 12, 31, 0, 0, 0},        // day 0, a breath before 24:00
        {-0.9999999999999999, 1899, 12, 31, 0, 0, 0},
        {-1.9999999999, 1899, 12, 30, 0, 0, 0},        // 1899/12/29 23:59:59.99...
        {-1.99998, 1899, 12, 29, 23, 59, 58},          // rounds to a second, no carry
        {0.9999999999, 1899, 12, 31, 0, 0, 0},
        {-0.5, 1899, 12, 30, 12, 0, 0},
        {-1.25, 1899, 12, 29, 6, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const DateParts p = SplitDate(c.date);
        EXPECT_EQ(std::tie(p.year, p.month, p.day, p.hour, p.minute, p.second),
                  std::tie(c.year, c.month, c.day, c.hour, c.minute, c.second));
    }
}

TEST(DateSerialTest, SplitsOnlyDatesOfTheYearsOneTo9999) {
    // The upper limit includes the whole of the last day, hence the 0.99 added to 9999/12/31.
    const std::pair<double, bool> cases[] = {
        {DateSerial(1, 1, 1), true},          {DateSerial(1, 1, 1) - 1, false},
        {DateSerial(9999, 12, 31) + 0.99, true}, {DateSerial(10000, 1, 1), false},
        {-1.25, true},                        {1E300, false},
        {-1E300, false},                      {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& [date, representable] : cases) EXPECT_EQ(IsDateRepresentable(date), representable) << date;
    // The fallback looks like a genuine 1899/12/30, so only IsDateRepresentable can tell a caller
    // that the date was out of range.
    const DateParts far = SplitDate(1E300);  // no overflow: the fields of day 0
    EXPECT_EQ(std::tie(far.year, far.month, far.day), std::make_tuple(1899, 12, 30));
    const DateParts last = SplitDate(DateSerial(9999, 12, 31) + 0.5);
    EXPECT_EQ(std::tie(last.year, last.month, last.day, last.hour), std::make_tuple(9999, 12, 31, 12));
}

// Century years are leap years only when divisible by 400, which separates 2000 from 1900.
TEST(DateSerialTest, KnowsTheCalendar) {
    EXPECT_TRUE(IsValidCalendarDate(2004, 2, 29));
    EXPECT_TRUE(IsValidCalendarDate(2000, 2, 29));
    EXPECT_FALSE(IsValidCalendarDate(1900, 2, 29));
    EXPECT_FALSE(IsValidCalendarDate(2005, 4, 31));
    EXPECT_FALSE(IsValidCalendarDate(2005, 13, 1));
    EXPECT_FALSE(IsValidCalendarDate(2005, 0, 1));
}

TEST(DateTextReaderTest, ReadsYearMonthDayWithOptionalTime) {
    // A time without a date gives only the day fraction, so "12:00:00" is 0.5, and the two-digit
    // year 05 is read as 2005.
    const double day = DateSerial(2005, 3, 12);
    const std::pair<const char16_t*, double> readable[] = {
        {u"2005/3/12", day},
        {u"2005/03/12 09:05", day + TimeSerial(9, 5, 0)},
        {u" 2005/3/12  9:05:07 ", day + TimeSerial(9, 5, 7)},
        {u"2005-3-12", day},
        {u"２００５／３／１２", day},
        {u"05/3/12", day},
        {u"9:05", TimeSerial(9, 5, 0)},
        {u"12:00:00", 0.5},
        {u"2004/2/29", DateSerial(2004, 2, 29)}};
    for (const auto& [text, expected] : readable) {
        const auto got = ReadDateText(QString::fromUtf16(text));
        // Stops the test here, since dereferencing an empty optional below would be undefined.
        ASSERT_TRUE(got.has_value()) << QString::fromUtf16(text).toStdString();
        EXPECT_DOUBLE_EQ(*got, expected) << QString::fromUtf16(text).toStdString();
    }
    // Unlike the number reader, this one accepts no leftovers: "2005/3/12x" fails as a whole.
    // Hours end at 23, so "24:00" is refused and not carried into the next day.
    const char16_t* unreadable[] = {u"", u"abc", u"2005/2/29", u"2005/13/1", u"12:60", u"24:00",
                                    u"2005/3/12 25:00", u"2005/3", u"2005/3/12x", u"12"};
    for (const char16_t* text : unreadable)
        EXPECT_FALSE(ReadDateText(QString::fromUtf16(text)).has_value()) << QString::fromUtf16(text).toStdString();
}

// CIntRound stops at the limits of 16 bits instead of wrapping. CLngRound takes halves to the even
// neighbour, so 7669.5 and 7670.5 both give 7670. Negative decimals round before the point: -2
// keeps hundreds, turning 1234.5678 into 1200.
TEST(RoundingTest, RoundsHalvesTheClassicWays) {
    const std::pair<double, double> halfEven[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.6, 3}, {-0.4, 0}};
    for (const auto& [value, expected] : halfEven) EXPECT_EQ(RoundHalfEven(value), expected) << value;
    EXPECT_EQ(CIntRound(40000), 32767);
    EXPECT_EQ(CIntRound(-40000), -32768);
    EXPECT_EQ(CLngRound(7669.5), 7670);
    EXPECT_EQ(CLngRound(7670.5), 7670);
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(2.125, 2), 2.13);
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(1234.5678, -2), 1200);
}

}  // namespace

// The quick path and the decimal-text path must agree on every value.
TEST(Rounding, HalfAwayFromZeroAgreesWithDecimalDigitsOnManyValues) {
    for (int decimals = 0; decimals <= 5; ++decimals) {
        for (int i = -20000; i <= 20000; ++i) {
            // The remainder takes the sign of i, so the shift of up to 0.003 mirrors around zero
            // and both signs are tested with the same magnitudes.
            const double value = i * 0.000731 + i % 7 * 0.0005;
            // roundToDecimals changes the object in place, so each comparison starts from fresh
            // digits.
            DecimalDigits slow = DecimalDigits::of(value);
            slow.roundToDecimals(decimals);
            ASSERT_EQ(RoundHalfAwayFromZero(value, decimals), slow.toDouble())
                << value << " to " << decimals;
        }
    }
}

// Values that end in an exact half of the last kept decimal, or a breath beside one, as averages
// and differences of readings of one or two decimals give them, on both paths.
TEST(Rounding, HalvesAgreeWithDecimalDigits) {
    const struct {
        double step;  // the values are i * step
        int decimals;
    } sets[] = {{0.005, 2}, {0.05, 1}, {0.0005, 3}, {0.5, 0}, {0.125, 2}, {1.0 / 3, 2}, {0.015, 2}};
    for (const auto& set : sets) {
        for (int i = -30000; i <= 30000; ++i) {
            // The factors 1 ± 1e-15 move a value by only a few of the smallest steps of a double,
            // to just beside the half. The last two forms are an average and a halved difference:
            // with i = 0 they give 0.185, a half at two decimals, and -0.15, a half at one.
            for (double value : {i * set.step, i * set.step * (1 + 1e-15), i * set.step * (1 - 1e-15),
                                 (i * 0.01 + 0.37) / 2, (i * 0.1 - 0.3) / 2}) {
                DecimalDigits slow = DecimalDigits::of(value);
                slow.roundToDecimals(set.decimals);
                // The comparison is exact on purpose; a tolerance would hide a result that went to
                // the wrong side by one last digit at high decimals.
                ASSERT_EQ(RoundHalfAwayFromZero(value, set.decimals), slow.toDouble())
                    << std::setprecision(17) << value << " to " << set.decimals;
            }
        }
    }
}
