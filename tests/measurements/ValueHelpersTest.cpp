/*
 * Runs the arithmetic helpers for measured values against tables of operands and expected results,
 * covering missing operands, rounding and sums near the limit of a double. Rounding is not an
 * argument of the helpers: a DigitSettingsGuard sets it up before the call, and the result depends
 * on it. Further tests cover the reverse step, which splits a value into two readings, and the
 * format codes derived from the digit settings.
 */
#include "DigitSettings.h"
#include "DigitSettingsGuard.h"
#include "ValueHelpers.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double M = MissingValue;

// Markers are compared bit for bit, because EXPECT_DOUBLE_EQ also accepts neighbouring values
// within 4 ULPs. Ordinary results need that tolerance.
void ExpectValue(double actual, double expected) {
    if (IsMissing(expected) || SameBits(expected, NpValue) || SameBits(expected, DashValue))
        EXPECT_TRUE(SameBits(actual, expected)) << actual;
    else
        EXPECT_DOUBLE_EQ(actual, expected);
}

// One call and the settings it runs under. For "measured" the result is half the difference, (5 -
// 3) / 2 = 1. A missing b leaves a as it is, while a missing a makes the result missing. With
// 1.5e308 and -1.7e308 the plain difference would overflow, yet the half, 1.6e308, is expected.
struct HelperCase {
    const char* helper;
    double a;
    double b;
    bool round;
    int digits;
    double expected;
};

// Copies the name into a std::string so that == compares text and not pointers. An unknown name
// records a failure and returns 0, so the loop goes on to the next row.
double Apply(const char* helper, double a, double b) {
    const std::string name = helper;
    if (name == "measured") return CalcMeasuredValue(a, b);
    if (name == "difference") return CalcDifference(a, b);
    if (name == "sum") return CalcSum(a, b);
    if (name == "sumSkip") return CalcSumSkipMissing(a, b);
    if (name == "keepFirst") return CalcDifferenceKeepFirst(a, b);
    if (name == "resultant") return CalcResultant(a, b);
    ADD_FAILURE() << "unknown helper " << name;
    return 0;
}

// Computed digits 4 use format code -10, whose pattern carries five decimals.
const HelperCase kHelperCases[] = {
    {"measured", 5.0, 3.0, false, 3, 1.0},
    {"measured", 5.0, M, false, 3, 5.0},
    {"measured", M, 3.0, false, 3, M},
    {"measured", M, M, true, 3, M},
    {"measured", 1.234567, 0, false, 3, 0.6172835},
    {"measured", 1.234567, 0, true, 3, 0.617},
    {"measured", 1.234567, 0, true, 4, 0.61728},
    {"measured", 1.23456, M, true, 3, 1.235},
    {"difference", 5, M, false, 3, M},
    {"difference", M, 5, true, 3, M},
    {"difference", 5, 3, true, 3, 2},
    {"difference", 1.23456, 0, false, 3, 1.23456},
    {"difference", 1.23456, 0, true, 3, 1.235},
    {"difference", 1.2345678, 0, true, 4, 1.23457},
    {"difference", -1.2345, 0, true, 3, -1.235},  // half away from zero, sign kept
    {"difference", 123456789.12345, 0, true, 3, 123456789.123},  // no digit dropped
    {"difference", NpValue, 0, true, 3, NpValue},  // markers pass the rounding unchanged
    {"sum", M, 2, false, 3, M},
    {"sum", 2, M, true, 3, M},
    {"sum", 1.23456, 0, true, 3, 1.23456},  // never rounded
    {"sum", 1.2345678, 0, true, 4, 1.2345678},
    {"sumSkip", M, 2, false, 3, 2},
    {"sumSkip", 2, M, false, 3, 2},
    {"sumSkip", M, M, true, 3, M},
    {"sumSkip", 1.2344, 0.00016, false, 3, 1.23456},
    {"sumSkip", 1.2344, 0.00016, true, 3, 1.235},
    {"sumSkip", M, 1.23456, true, 3, 1.235},
    {"sumSkip", DashValue, M, true, 4, DashValue},
    {"sumSkip", 1.2345678, -0.0000001, true, 4, 1.23457},
    {"sumSkip", -0.0006, M, true, 3, -0.001},  // the sign is kept
    {"keepFirst", 5, M, false, 3, 5},
    {"keepFirst", M, 5, false, 3, M},
    {"keepFirst", 5, 3, true, 3, 2},
    {"keepFirst", 1.23456, 0, true, 3, 1.23456},  // never rounded
    {"keepFirst", 1.2345678, M, true, 4, 1.2345678},
    {"resultant", 3, 4, false, 3, 5},
    {"resultant", M, 4, false, 3, 4},
    {"resultant", 3, M, false, 3, 3},
    {"resultant", M, M, true, 3, M},
    {"resultant", 1, 1, false, 3, std::sqrt(2.0)},
    {"resultant", 1, 1, true, 3, 1.414},
    {"resultant", 1, 1, true, 4, 1.41421},
    {"resultant", M, 1.23456, true, 3, 1.235},
    // Huge finite operands: a result that fits is computed, one that does not is missing, never infinite.
    {"measured", 1e308, -1e308, false, 3, 1e308},
    {"measured", 1.5e308, -1.7e308, true, 3, 1.6e308},
    {"measured", HUGE_VAL, M, false, 3, M},
    {"measured", 1, NAN, false, 3, M},
    {"difference", 1e308, -1e308, false, 3, M},
    {"difference", 1e308, 1e308, true, 3, 0},
    {"sum", 1.7e308, 1.7e308, false, 3, M},
    {"sumSkip", 1.7e308, 1.7e308, true, 3, M},
    {"sumSkip", -HUGE_VAL, M, false, 3, M},
    {"keepFirst", -1.7e308, 1.7e308, false, 3, M},
    {"keepFirst", HUGE_VAL, M, false, 3, M},
    {"resultant", 1e160, 1e160, false, 3, 1e160 * std::sqrt(2.0)},
    {"resultant", 3e307, 4e307, true, 3, 5e307},
    {"resultant", 1.7e308, 1.7e308, false, 3, M},
    {"resultant", HUGE_VAL, 1, false, 3, M},
};

TEST(ValueHelpers, MissingValuesAndRoundingFollowEachHelpersRule) {
    for (const HelperCase& c : kHelperCases) {
        SCOPED_TRACE(testing::Message() << c.helper << "(" << c.a << ", " << c.b << ") round="
                                        << c.round << " digits=" << c.digits);
        // Has to be constructed before Apply runs and stay in scope during it, as the helpers
        // receive no rounding arguments.
        DigitSettingsGuard settings(c.round, c.digits);
        ExpectValue(Apply(c.helper, c.a, c.b), c.expected);
    }
}

// The readings before and after the split, where value is half of pass1 minus pass2.
struct SplitCase {
    double value;
    double pass1;
    double pass2;
    double newPass1;
    double newPass2;
};

TEST(ValueHelpers, SplitMeasuredValueRewritesTheReadings) {
    // A present pass1 is kept and pass2 is recomputed: 3 - 2 * 1 = 1, whatever the old 7 was. If
    // just pass1 is missing, it comes from pass2: 3 + 2 * 1 = 5. With both missing the pair is
    // value and -value. In the fourth row -1e308 - 2e308 does not fit, so that symmetric pair is
    // expected there too.
    const SplitCase cases[] = {
        {1.0, 3.0, 7.0, 3.0, 1.0},
        {1.0, M, 3.0, 5.0, 3.0},
        {1.0, M, M, 1.0, -1.0},
        // A pair that would lie beyond the range of a Double becomes the symmetric pair.
        {1e308, -1e308, 5.0, 1e308, -1e308},
        {-1e308, M, 1e308, -1e308, 1e308},
    };
    for (const SplitCase& c : cases) {
        // Copies, because the call overwrites both readings and the case is const.
        double pass1 = c.pass1;
        double pass2 = c.pass2;
        EXPECT_DOUBLE_EQ(SplitMeasuredValue(c.value, pass1, pass2), c.value);
        EXPECT_DOUBLE_EQ(pass1, c.newPass1);
        EXPECT_DOUBLE_EQ(pass2, c.newPass2);
    }
}

TEST(ValueHelpers, SplitRoundsOnlyTheValueItReturns) {
    DigitSettingsGuard settings(true, 3);
    double pass1 = 1.0;
    double pass2 = M;
    EXPECT_DOUBLE_EQ(SplitMeasuredValue(0.12345, pass1, pass2), 0.123);
    EXPECT_DOUBLE_EQ(pass1, 1.0);
    // 1 - 2 * 0.12345 = 0.7531. Using the rounded 0.123 would give 0.754, so this proves the
    // readings keep full precision.
    EXPECT_DOUBLE_EQ(pass2, 0.7531);
}

// The code is -6 minus the digits, with the digits limited to 0 through 4: 7 gives -10 and -3
// gives -6.
TEST(DigitSettings, FormatCodesAndGridFormatsFollowTheDigits) {
    struct Case {
        int digits;
        int32_t code;
        const char* format;
    } cases[] = {
        {0, -6, "#####0"},      {1, -7, "####0.0"},   {2, -8, "####0.00"},
        {3, -9, "####0.000"},   {4, -10, "####0.0000"},
        {7, -10, "####0.0000"},  // an edited registry value is clamped
        {-3, -6, "#####0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        // Rounding is off here, and the codes are still expected to follow the digits.
        DigitSettingsGuard computedOnly(false, c.digits, 1);
        EXPECT_EQ(GetFormatCode(true), c.code);
        EXPECT_EQ(GetNumberFormat(true), QString::fromUtf8(c.format));
        // The other digit setting stays at 1, so this pair must not move with the computed digits.
        EXPECT_EQ(GetFormatCode(false), -7);
        EXPECT_EQ(GetNumberFormat(false), QStringLiteral("####0.0"));
    }
}

}  // namespace
