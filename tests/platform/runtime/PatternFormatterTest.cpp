/*
 * Passes doubles and pattern texts to FormatWithPattern and compares the strings it returns with
 * the expected ones. Dates travel as doubles too, a day number from DateSerial plus a day fraction
 * from TimeSerial, so the pattern alone decides whether a value prints as a number or as a date.
 * ClassifyPattern is checked for that choice, and GeneralNumberText for the plain form that an
 * empty pattern also gives.
 */
#include "DateSerial.h"
#include "PatternFormatter.h"

#include <gtest/gtest.h>

using namespace Runtime;

namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PatternCase; without it a failing case is reported as raw bytes.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.value << " with \"" << c.pattern << '"'; }

class NumberPatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(NumberPatternTest, FormatsAsTheUserReadsIt) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatWithPattern(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected));
}

// In the scientific rows "E-" prints a sign only for a negative exponent (E000, E-020) while "E+"
// prints one either way. 9.999 through "0.00E+00" first rounds to 10.00, so the mantissa has to be
// scaled back to 1.00 and the exponent raised to 01.
INSTANTIATE_TEST_SUITE_P(Patterns, NumberPatternTest,
    testing::Values(
        // digits and decimals, halves away from zero
        PatternCase{2.125, "######0.00", "2.13"}, PatternCase{-2.5, "##0", "-3"},
        PatternCase{5, "##0", "5"}, PatternCase{0, "##0", "0"}, PatternCase{2.25, "###0.0", "2.3"},
        PatternCase{0, "###0.0", "0.0"}, PatternCase{-1.5, "###0.0", "-1.5"},
        PatternCase{1.005, "0.00", "1.01"},            // judged on the decimal form
        PatternCase{0.05, "#######0.0", "0.1"}, PatternCase{7, "#########00", "07"},
        PatternCase{3.14159, "###0.00000", "3.14159"},
        // integer digits beyond the pattern are all shown, no grouping
        PatternCase{12345.6, "###0.0", "12345.6"}, PatternCase{1234567, "##0", "1234567"},
        // a comma between integer placeholders groups by three; elsewhere it is dropped
        PatternCase{1234.5, "#,##0.00", "1,234.50"}, PatternCase{-1234567, "#,##0", "-1,234,567"},
        PatternCase{999, "#,##0", "999"}, PatternCase{123456, "0,000,000", "0,123,456"},
        PatternCase{1.25, "0.0,0", "1.25"},
        // a value rounding to zero shows no sign
        PatternCase{-0.001, "0.00", "0.00"},
        // scientific forms
        PatternCase{1.23456789, "0.000000E-000", "1.234568E000"},
        PatternCase{1E-20, "0.000000E-000", "1.000000E-020"},
        PatternCase{0.000123456789, "0.00000e+000", "1.23457e-004"},
        PatternCase{7.4, "0.00E+00", "7.40E+00"}, PatternCase{9.999, "0.00E+00", "1.00E+01"},
        PatternCase{-1500, "0.00E+00", "-1.50E+03"}, PatternCase{0, "0.00E+00", "0.00E+00"},
        // the empty pattern is the general number text
        PatternCase{12.5, "", "12.5"}));

TEST(GeneralNumberTextTest, ChoosesPlainOrExponentForm) {
    // Up to fifteen digits stay plain, as 123456789012345 does, and 1E15 switches to the exponent
    // form. On the small side 0.0001 is still plain and 0.00001 is not. The exponent has at least
    // two digits.
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"}, {-3, "-3"}, {0.5, "0.5"}, {0, "0"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},
        {1E-20, "1E-20"}, {3E-21, "3E-21"}, {123456789012345, "123456789012345"}, {1E15, "1E+15"},
        {1.0 / 3, "0.333333333333333"}, {-1.5E-7, "-1.5E-07"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(GeneralNumberText(value), QString::fromLatin1(expected)) << value;
}

TEST(DatePatternTest, PrintsEveryField) {
    // Hour, minute and second all have one digit, so a missing or unwanted leading zero shows.
    // "mm" is the month after a year but the minutes after an hour; "nn" gives the minutes as
    // well.
    const double when = DateSerial(2005, 3, 12) + TimeSerial(9, 5, 7);
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy/mm/dd", "2005/03/12"}, {"yyyy/mm/dd hh:mm", "2005/03/12 09:05"},
        {"yyyy/mm/dd hh:nn", "2005/03/12 09:05"}, {"m/d h:mm", "3/12 9:05"}, {" h:mm", " 9:05"},
        {"hh:mm", "09:05"}, {"hh:mm:ss", "09:05:07"}, {"yy/m/d", "05/3/12"}};
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FormatWithPattern(when, QString::fromLatin1(pattern)), QString::fromLatin1(expected)) << pattern;
}

TEST(DatePatternTest, RoundsToTheNearestSecondAcrossMidnight) {
    // 0.9999999 of a day is 86399.991 seconds, which rounds to 86400; the carry then has to run
    // through day, month and year.
    const double almostMidnight = DateSerial(2005, 12, 31) + 0.9999999;
    EXPECT_EQ(FormatWithPattern(almostMidnight, QStringLiteral("yyyy/mm/dd hh:mm:ss")),
              QStringLiteral("2006/01/01 00:00:00"));
}

TEST(PatternKindTest, TellsThePatternsApart) {
    EXPECT_EQ(ClassifyPattern(QString()), PatternKind::General);
    EXPECT_EQ(ClassifyPattern(QStringLiteral("######0.00")), PatternKind::Number);
    EXPECT_EQ(ClassifyPattern(QStringLiteral("0.00E+00")), PatternKind::Scientific);
    EXPECT_EQ(ClassifyPattern(QStringLiteral("m/d h:mm")), PatternKind::Date);
}

}  // namespace

namespace {

// Without a 0 before the point no leading zero is printed, so 0.5 gives ".50", and "#" drops the
// unused second decimal. In "0.0 mm" the letters are plain text, not a month, because the pattern
// is a number pattern.
TEST(NumberPatternLiteralsTest, KeepsTextAroundThePlaceholders) {
    EXPECT_EQ(FormatWithPattern(0.5, QStringLiteral(".00")), QStringLiteral(".50"));
    EXPECT_EQ(FormatWithPattern(-2.5, QStringLiteral("0.0 mm")), QStringLiteral("-2.5 mm"));
    EXPECT_EQ(FormatWithPattern(0.5, QStringLiteral("#.##")), QStringLiteral(".5"));
}

}  // namespace
