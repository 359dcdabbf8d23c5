// Format codes and fixed-width formats.
#include "Compute00.h"
#include "DateSerial.h"
#include "RecordingUi.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

namespace {

// Needed for the full-width texts, which the fromLatin1 used in the other tables cannot hold.
QString u(const char16_t* text) { return QString::fromUtf16(text); }

// A width of 0 leaves the pattern uncut. Code -11 is a known code whose pattern is empty, so an
// empty result alone does not mark an unknown code; the message box does.
TEST(FormatStringFromCodeTest, MapsEveryCode) {
    const std::pair<int, const char*> cases[] = {
        {-1, "##########0"}, {-2, "##########0"}, {-6, "##########0"}, {-18, "##########0"},
        {-3, "#########00"}, {-4, "########000"}, {-5, "######0000"},  {-7, "#######0.0"},
        {-8, "######0.00"},  {-9, "#####0.000"},  {-10, "###0.00000"}, {-11, ""},
        {-12, " h:mm"},      {-13, "hh:mm"},      {-14, "hh:mm:ss"},   {-15, "m/d h:mm"},
        {-16, "yyyy/mm/dd hh:mm"}, {-17, "yyyy/mm/dd"}};
    // Must exist before the first call, so that a message box raised by the code under test is
    // recorded here.
    RecordingUi ui;
    for (const auto& [code, pattern] : cases)
        EXPECT_EQ(FormatStringFromCode(code, 0), QString::fromLatin1(pattern)) << code;
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST(FormatStringFromCodeTest, CutsToTheWidthExceptTheEmptyPattern) {
    // The cut takes characters from the left, which keeps the decimals: the last six of
    // "######0.00" are "##0.00". A width beyond the pattern's length adds nothing.
    EXPECT_EQ(FormatStringFromCode(-8, 6), QStringLiteral("##0.00"));
    EXPECT_EQ(FormatStringFromCode(-17, 30), QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(FormatStringFromCode(-11, 3), QString());
}

// 0 and -19 lie just outside the known codes -1 to -18. Each call returns an empty pattern and
// raises one box, hence three boxes.
TEST(FormatStringFromCodeTest, UnknownCodeReportsAProgramBug) {
    RecordingUi ui;
    for (int code : {0, 5, -19}) EXPECT_EQ(FormatStringFromCode(code, 4), QString()) << code;
    ASSERT_EQ(ui.boxes.size(), 3);
    EXPECT_EQ(ui.boxes[0].text, u(u"プログラムバグ"));
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
    EXPECT_EQ(ui.boxes[0].title, ApplicationTitle);
}

TEST(FormatCodeForDigitsTest, ClampsTheSetting) {
    // The setting is held between 0 and 4 before it is turned into a code: 2 decimals give -8,
    // while -1 is treated as 0 and 9 as 4.
    const std::pair<int, int> cases[] = {{-1, -6}, {0, -6}, {2, -8}, {4, -10}, {9, -10}};
    RecordingUi ui;
    for (const auto& [digits, code] : cases) {
        EXPECT_EQ(FormatCodeForDigits(digits), code) << digits;
        // Guards the link between the two functions: a clamped setting must lead to a usable
        // pattern and no program bug message.
        EXPECT_FALSE(FormatStringFromCode(FormatCodeForDigits(digits)).isEmpty());
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST(FormatByCodeTest, FormatsNumbersWithEveryNumberCode) {
    // With no width given, the result is not padded. The zeros in a pattern set the least number
    // of digits, so 1234.5678 looks the same under -3, -4 and -5.
    const std::pair<int, const char*> cases[] = {
        {-1, "1235"}, {-2, "1235"}, {-6, "1235"}, {-18, "1235"}, {-3, "1235"}, {-4, "1235"},
        {-5, "1235"}, {-7, "1234.6"}, {-8, "1234.57"}, {-9, "1234.568"}, {-10, "1234.56780"},
        {-11, "1234.5678"}};
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(FormatByCode(1234.5678, code), QString::fromLatin1(expected)) << code;
    // The same three codes differ once the number is short: 5 is filled with zeros to two, three
    // or four digits.
    EXPECT_EQ(FormatByCode(5, -3), QStringLiteral("05"));
    EXPECT_EQ(FormatByCode(5, -4), QStringLiteral("005"));
    EXPECT_EQ(FormatByCode(5, -5), QStringLiteral("0005"));
}

TEST(FormatByCodeTest, FormatsDatesWithEveryDateCode) {
    // The time 9:05:07 is 32707 seconds, added as a fraction of a day.
    const auto when = FormatValue::date(Runtime::DateSerial(2005, 3, 12) + (9 * 3600 + 5 * 60 + 7) / 86400.0);
    // In these patterns "mm" means minutes after an hour and the month elsewhere. The leading
    // blank of the -12 pattern does not appear in the result when no width is asked for.
    const std::pair<int, const char*> cases[] = {
        {-12, "9:05"}, {-13, "09:05"}, {-14, "09:05:07"}, {-15, "3/12 9:05"},
        {-16, "2005/03/12 09:05"}, {-17, "2005/03/12"}};
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(FormatByCode(when, code), QString::fromLatin1(expected)) << code;
    EXPECT_EQ(FormatByCode(FormatValue::date(MissingValue), -17), QString());
    // With a width, a missing date still fills its column with blanks.
    EXPECT_EQ(FormatByCode(FormatValue::date(MissingValue), -17, 10), QString(10, QLatin1Char(' ')));
}

TEST(FormatByCodeTest, ATimeJustBeforeMidnightBeforeDayZeroShowsTheNextDay) {
    // Below zero the fraction still counts forward from midnight, so -0.9999999999999999 is day 0,
    // 1899/12/30, an instant before midnight. Rounding the time to 24:00 has to carry into the
    // date, giving the 31st at 00:00. The next case does the same from day -1.
    EXPECT_EQ(FormatByCode(FormatValue::date(-0.9999999999999999), -16, 0), QStringLiteral("1899/12/31 00:00"));
    EXPECT_EQ(FormatByCode(FormatValue::date(-1.9999999999), -17), QStringLiteral("1899/12/30"));
}

TEST(FormatByCodeTest, ShowsADateNoCalendarReachesAsBlanks) {
    // The last day of 9999 is serial 2958465, so 3.0E6 is already past the calendar, though it is
    // far from overflowing an integer as 1E300 does.
    for (double damaged : {1E300, -1E300, 3.0E6}) {
        EXPECT_EQ(FormatByCode(FormatValue::date(damaged), -17, 10), QString(10, QLatin1Char(' '))) << damaged;
        EXPECT_EQ(FormatByCode(FormatValue::date(damaged), -16), QString()) << damaged;
        EXPECT_EQ(FormatByCode(damaged, -17), QString()) << damaged;
        EXPECT_EQ(DateTimeToText(damaged), QString()) << damaged;
    }
    EXPECT_EQ(FormatByCode(Runtime::DateSerial(9999, 12, 31), -17), QStringLiteral("9999/12/31"));
}

TEST(FormatByCodeTest, KeepsMarkersAndWidths) {
    EXPECT_EQ(FormatByCode(NpValue, -8), QStringLiteral("NP"));
    EXPECT_EQ(FormatByCode(DashValue, -8), u(u"－"));
    EXPECT_EQ(FormatByCode(MissingValue, -8), QString());
    // 2.125 is exact in binary, so this is a true half: it goes away from zero to 2.13, where
    // rounding to even would give 2.12. Likewise -2.5 becomes -3.
    EXPECT_EQ(FormatByCode(2.125, -8), QStringLiteral("2.13"));
    EXPECT_EQ(FormatByCode(2.125, -8, 6), QStringLiteral("  2.13"));
    EXPECT_EQ(FormatByCode(-2.5, -6), QStringLiteral("-3"));
}

TEST(FormatFixedWidthTest, PadsNumbersAndNeverCutsThem) {
    // The pattern is six characters wide. Shorter results are filled from the left, and 12345.6,
    // with seven, comes back whole because losing a leading digit would show a different number.
    const std::pair<double, const char*> cases[] = {
        {-1.5, "  -1.5"}, {0, "   0.0"}, {2.25, "   2.3"}, {12345.6, "12345.6"}, {-1234.5, "-1234.5"},
        {-12345.67, "-12345.7"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormatFixedWidth(value, QStringLiteral("###0.0")), QString::fromLatin1(expected)) << value;
    EXPECT_EQ(FormatByCode(12345.678, -8, 6), QStringLiteral("12345.68"));
    // An empty pattern means the general number form, which turns to an exponent for very small
    // values.
    EXPECT_EQ(FormatFixedWidth(1E-7, QString()), QStringLiteral("1E-07"));
}

TEST(FormatFixedWidthTest, CentresMarkersInThePatternWidth) {
    struct Case { double value; const char* pattern; const char16_t* expected; };
    // The full-width dash takes two columns, so it gets the same blanks as NP: four each side in
    // ten columns. An odd remainder cannot be split evenly: 11 columns leave 4.5 and get 4 a side,
    // 5 columns leave 1.5 and get 2. Even a one-column pattern keeps a blank on both sides.
    const Case cases[] = {
        {DashValue, "######0.00", u"    －    "}, {NpValue, "######0.00", u"    NP    "},
        {MissingValue, "######0.00", u"          "}, {NpValue, "###0.0", u"  NP  "},
        {DashValue, "##########0", u"    －    "}, {NpValue, " h:mm", u"  NP  "},
        {DashValue, "0", u" － "}, {MissingValue, "", u""}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixedWidth(c.value, QString::fromLatin1(c.pattern)), u(c.expected)) << c.pattern;
}

TEST(FormatFixedWidthTest, TreatsTextsByWhatTheyHold) {
    const QString pattern = QStringLiteral("###0.0");
    // A text that reads as a number throughout is formatted as one; other texts are set to the
    // right and, if too long, lose their left end.
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("12.25"), pattern), QStringLiteral("  12.3"));
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("abc"), pattern), QStringLiteral("   abc"));
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("abcdefgh"), pattern), QStringLiteral("cdefgh"));
    // A text is cut only where no digit goes with the part cut away.
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("1234567mm"), pattern), QStringLiteral("1234567mm"));
    // Full-width digits are protected too: the last six characters would leave the first digit of
    // the number behind.
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("No.１２ abcd"), pattern), QStringLiteral("No.１２ abcd"));
    // Only "ab" is lost here, so the cut to six characters is allowed.
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("abcd12mm"), pattern), QStringLiteral("cd12mm"));
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("  "), pattern), QStringLiteral("      "));
    // Under a date pattern the text is read as a date and written anew, which adds the zero to the
    // month.
    EXPECT_EQ(FormatFixedWidth(QStringLiteral("2005/3/12"), QStringLiteral("yyyy/mm/dd")), QStringLiteral("2005/03/12"));
    EXPECT_EQ(FormatByCode(QStringLiteral("abc"), -11), QStringLiteral("abc"));
}

TEST(AlignNumberTextTest, PutsThePointInItsColumn) {
    struct Case { const char* text; int w, total, decimals; const char* expected; };
    // The integer part ends at column w and the point follows it: with w = 5, "2.5" gets four
    // blanks in front, then blanks up to the total of 10. A text without a point ends at column w
    // + decimals if it fits, so "NP" with 2 decimals ends at column 7. Blanks around the input are
    // dropped first.
    const Case cases[] = {
        {"2.5", 5, 10, 1, "    2.5   "},  {"NP", 5, 10, 2, "     NP   "},  {" -12.25 ", 5, 10, 2, "  -12.25  "},
        {"12345.5", 5, 10, 0, "12345.5   "}, {"3", 5, 5, 0, "    3"},       {"12.25", 3, 3, 0, " 12.25"},
        {"", 3, 6, 1, "      "},
        // only blanks are cut to the field: a wider number keeps every digit and its sign
        {"1234567890123", 5, 10, 0, "1234567890123"}, {"1.23456", 5, 10, 0, "    1.23456"},
        {"-1234567890", 5, 10, 2, "  -1234567890"}, {"123456789", 5, 10, 2, "  123456789"}};
    for (const Case& c : cases)
        EXPECT_EQ(AlignNumberText(QString::fromLatin1(c.text), c.w, c.total, c.decimals), QString::fromLatin1(c.expected))
            << c.text;
}

}  // namespace
