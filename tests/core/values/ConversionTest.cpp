// Cell texts to numbers and dates and back.
#include "DateSerial.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// The literal is copied up to its terminating zero, so the case tables can keep full-width texts
// as plain pointers.
QString u(const char16_t* text) { return QString::fromUtf16(text); }
// The markers are ordinary finite doubles known by their exact bits, so results are compared as
// bits. This also tells 0.0 from -0.0, which == would take as equal.
uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

TEST(ValueMarkersTest, HaveTheirExactBits) {
    EXPECT_EQ(bits(MissingValue), 0x3BC79CA10C924223ULL);
    EXPECT_EQ(bits(NpValue), 0x3BAC558E0F15E8F7ULL);
    EXPECT_EQ(bits(DashValue), 0x3BA2E3B40A0E9B4FULL);
    // The markers lie so close to zero that a comparison with an absolute tolerance would take a
    // missing value for a measured 0.
    EXPECT_FALSE(SameBits(MissingValue, 0.0));
}

TEST(TextToValueTest, ReadsMarkersAndLeadingNumbers) {
    // Blanks, half or full width, are dropped even between digits, so "1 2.5" reads as 12.5.
    // Reading then stops at the first character that cannot belong to a number: "1,000" gives 1
    // and "12.5mm" gives 12.5. A marker must be the whole text, so "NPX" is no NP and, having no
    // leading digits, gives 0, whereas an empty text is missing and not 0.
    const std::pair<const char16_t*, double> cases[] = {
        {u"", MissingValue},   {u"   ", MissingValue}, {u"　", MissingValue},   {u" 　 ", MissingValue},
        {u"NP", NpValue},      {u"np", NpValue},       {u"nP", NpValue},        {u"ＮＰ", NpValue},
        {u"ｎｐ", NpValue},    {u"Ｎp", NpValue},      {u" NP ", NpValue},      {u"-", DashValue},
        {u"－", DashValue},    {u" - ", DashValue},    {u"1 2.5", 12.5},        {u"12.5mm", 12.5},
        {u"1,000", 1},         {u"abc", 0},            {u"１２．５", 12.5},     {u"-3", -3},
        {u"－３", -3},         {u"1.5e2", 150},        {u"NPX", 0},
        // the minus sign U+2212 is a minus as "－" is; the long-vowel mark ー is no sign
        {u"−3", -3},           {u"−１２．５", -12.5},  {u"−", DashValue},      {u"ー3", 0},
        {u"ー", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(bits(TextToValue(u(text))), bits(expected)) << u(text).toStdString();
}

TEST(TextToValueTest, ANumberBeyondTheRangeOfADoubleIsMissing) {
    // Overflow and underflow part ways here: 1e400 and a run of 400 nines exceed the largest
    // double, about 1.8e308, and become missing instead of infinity, while 1e-400 is too small to
    // hold and becomes a plain 0.
    const std::pair<QString, double> cases[] = {
        {QStringLiteral("1e400"), MissingValue},     {QStringLiteral("-1E400"), MissingValue},
        {QString(400, u'9'), MissingValue},          {QStringLiteral("１ｅ４００"), MissingValue},
        {QStringLiteral("1e-400"), 0},               {QStringLiteral("1e308"), 1e308},
        {QStringLiteral("１２０"), 120},              {QStringLiteral("７５．５"), 75.5}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(bits(TextToValue(text)), bits(expected)) << text.left(20).toStdString();
        // A cell shows what it reads as: a missing value as blanks.
        if (IsMissing(expected)) { EXPECT_EQ(FormatFixedWidth(text, QStringLiteral("###0.0")), QStringLiteral("      ")); }
    }
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("１２．５"), QStringLiteral("###0.0")), QStringLiteral("  12.5"));
}

TEST(ValueToTextTest, RoundsToSevenDigitsWithALeadingBlank) {
    // Seven significant digits are kept, wherever the point stands: 1234567.89 becomes 1234568 and
    // 0.1 + 0.2 loses its binary tail. The leading blank holds the place of a minus sign; marker
    // texts go without it.
    const std::pair<double, const char16_t*> cases[] = {
        {1.23456789, u" 1.234568"}, {0, u" 0"},          {12.5, u" 12.5"},     {-12.5, u"-12.5"},
        {1234567.89, u" 1234568"},  {0.1 + 0.2, u" 0.3"}, {MissingValue, u""}, {NpValue, u"NP"},
        {DashValue, u"－"},         {-0.000123456789, u"-0.0001234568"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(ValueToText(value), u(expected)) << value;
}

TEST(ValueToTextTest, ReadsBackToTheRoundedValue) {
    // The first conversion may lose digits, so v itself is not expected back. The rounded value
    // must then stay put: -98765.4321 becomes -98765.43, and a second round trip changes nothing
    // more.
    for (double v : {1.23456789, -98765.4321, 0.000123456789, 3.0E12})
        EXPECT_DOUBLE_EQ(TextToValue(ValueToText(v)), TextToValue(ValueToText(TextToValue(ValueToText(v)))));
    // Unlike ValueToText, NumberToText puts no blank before a positive number.
    EXPECT_EQ(NumberToText(1), QStringLiteral("1"));
    EXPECT_EQ(NumberToText(-2.5), QStringLiteral("-2.5"));
}

TEST(TextToDateTest, ReadsDatesAndGivesMissingOtherwise) {
    EXPECT_EQ(TextToDate(QStringLiteral("2005/3/12")), Runtime::DateSerial(2005, 3, 12));
    // The time is the fraction of a day added to the date serial: 13:30 is 13.5 hours, or 0.5625.
    EXPECT_DOUBLE_EQ(TextToDate(QStringLiteral("2005/03/12 13:30")), Runtime::DateSerial(2005, 3, 12) + 13.5 / 24);
    // A day the month does not have is refused and not carried over: 2005/2/30 does not turn into
    // March 2.
    for (const char16_t* bad : {u"", u"　", u"2005/2/30", u"yesterday"})
        EXPECT_TRUE(IsMissing(TextToDate(u(bad)))) << u(bad).toStdString();
}

TEST(TextToTimeTest, CompletesShortTimes) {
    // Gives the time as a fraction of a day, 12:30 being 45000 / 86400. The 3600.0 forces
    // floating-point arithmetic; with integers the division would give 0 for every time before
    // midnight.
    const auto hms = [](int h, int m, int s) { return (h * 3600.0 + m * 60 + s) / 86400; };
    // The point separates hours from minutes and is no decimal point: "12.30" is half past twelve,
    // not 12.3 hours. Parts left out count as 0.
    const std::pair<const char16_t*, double> cases[] = {
        {u"12", hms(12, 0, 0)},       {u"12.30", hms(12, 30, 0)}, {u"12:30", hms(12, 30, 0)},
        {u"9:05:07", hms(9, 5, 7)},   {u" 9.05 ", hms(9, 5, 0)},  {u"0", 0},
        // full width, as an input method types it, reads as its ASCII twin
        {u"１４：３０", hms(14, 30, 0)}, {u"９．３０", hms(9, 30, 0)}, {u"１２", hms(12, 0, 0)},
        {u"　９：０５：０７　", hms(9, 5, 7)}, {u"１4:3０", hms(14, 30, 0)}, {u"９．０５ ", hms(9, 5, 0)}};
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(TextToTime(u(text)), expected) << u(text).toStdString();
    // The ideographic full stop in the last text is not taken as a separator, though the
    // full-width point is.
    for (const char16_t* bad : {u"", u"25", u"12:61", u"ab", u"　", u"２５：００", u"１２：６１", u"１２。３０"})
        EXPECT_TRUE(IsMissing(TextToTime(u(bad)))) << u(bad).toStdString();
}

TEST(DateTimeToTextTest, ShowsOnlyPresentDates) {
    // Serial 0 and negative serials count as no date here and give an empty text, just as a
    // missing value does.
    EXPECT_EQ(DateTimeToText(Runtime::DateSerial(2005, 3, 12) + 0.25), QStringLiteral("2005/03/12 06:00"));
    EXPECT_EQ(DateTimeToText(MissingValue), QString());
    EXPECT_EQ(DateTimeToText(0), QString());
    EXPECT_EQ(DateTimeToText(-5), QString());
}

}  // namespace
