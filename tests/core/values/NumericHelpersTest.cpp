// Rounding, logarithm, missing-aware arithmetic, rotation, axis steps and axis mapping.
#include "Compute00.h"
#include "MathSub01.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SkipMissingTest, TreatsAMissingTermAsAbsent) {
    struct Case { double a, b, difference, sum; };
    // One missing term counts as nothing, so missing minus 2 is -2. The result is missing only
    // when both terms are.
    const Case cases[] = {{MissingValue, MissingValue, MissingValue, MissingValue},
                          {MissingValue, 2, -2, 2},
                          {3, MissingValue, 3, 3},
                          {5, 2, 3, 7}};
    for (const Case& c : cases) {
        // Comparing bits demands the marker itself where a missing result is expected, not merely
        // some value near it.
        EXPECT_TRUE(SameBits(SubtractSkipMissing(c.a, c.b), c.difference)) << c.a << " - " << c.b;
        EXPECT_TRUE(SameBits(AddSkipMissing(c.a, c.b), c.sum)) << c.a << " + " << c.b;
    }
}

TEST(RoundSignificantTest, RoundsHalvesAwayFromZero) {
    // The second number is the count of significant digits, not decimals: 123456 to 2 digits is
    // 120000. Zero digits leave the value as it is.
    const std::tuple<double, int, double> cases[] = {
        {1.23456789, 6, 1.23457}, {0.000123456789, 6, 0.000123457}, {-2.5, 1, -3}, {123456, 2, 120000},
        {0.5, 0, 0.5}, {0, 6, 0}};
    for (const auto& [value, digits, expected] : cases)
        EXPECT_DOUBLE_EQ(RoundSignificant(value, int16_t(digits)), expected) << value << " to " << digits;
    EXPECT_TRUE(IsMissing(RoundSignificant(MissingValue, 6)));
}

TEST(SafeLog10Test, GivesExactPowersAndZeroForNonPositive) {
    // Zero and negative input give 0, the same result as for 1, so a caller that must tell them
    // apart has to test the input first.
    EXPECT_EQ(SafeLog10(0), 0);
    EXPECT_EQ(SafeLog10(-5), 0);
    // Powers of ten are compared exactly; a result such as 2.9999999999999996 for 1000 would fail
    // here, and would drop to 2 if cut to a whole number.
    EXPECT_EQ(SafeLog10(1000), 3);
    EXPECT_EQ(SafeLog10(0.01), -2);
    EXPECT_EQ(SafeLog10(1E-20), -20);
    EXPECT_NEAR(SafeLog10(2), 0.30102999566398, 1E-14);
}

TEST(RotatePointTest, TurnsCounterClockwiseOnScreen) {
    CPoint result;
    // On screen y grows downwards, so a quarter turn of (10, 0) about the origin ends at (0, -10),
    // which is above the centre.
    RotatePoint(result, CPoint(10, 0), CPoint(0, 0), 90);
    EXPECT_NEAR(result.x, 0, 1E-9);
    EXPECT_NEAR(result.y, -10, 1E-9);
    CPoint centre(5, 5);
    RotatePoint(centre, CPoint(10, 5), centre, 180);  // the result may be the centre itself
    EXPECT_NEAR(centre.x, 0, 1E-9);
    EXPECT_NEAR(centre.y, 5, 1E-9);
}

TEST(ComputeAxisStepTest, ChoosesRoundSteps) {
    struct Case { double min, max, divisions, step, start; };
    // In these rows the raw step, range over divisions, goes up to a round one: 437 / 2 = 218.5
    // becomes 300, and 24 / 4 = 6 becomes 10. The start is a multiple of the step at or below the
    // minimum, so -12 gives -20. An empty range from 5 to 5 gets step 1 and starts at 5; zero
    // divisions give the same result as one.
    const Case cases[] = {{0, 37, 5, 10, 0},     {-12, 12, 4, 10, -20}, {5, 5, 3, 1, 5},   {0, 0.9, 1, 1, 0},
                          {0, 0.9, 0, 1, 0},     {0, 1.5, 1, 2, 0},     {0, 2.9, 1, 3, 0}, {0, 4.2, 1, 5, 0},
                          {-7, 430, 2, 300, -300}, {0, 0.025, 1, 0.03, 0}};
    for (const Case& c : cases) {
        // No row expects -1, so an output that is left unwritten shows up as a failure.
        double start = -1, step = -1;
        const double result = ComputeAxisStep(c.min, c.max, c.divisions, start, step);
        EXPECT_DOUBLE_EQ(step, c.step) << c.min << ".." << c.max << " / " << c.divisions;
        EXPECT_DOUBLE_EQ(result, step);
        EXPECT_DOUBLE_EQ(start, c.start) << c.min << ".." << c.max;
    }
}

// MapToAxis accepts this local type, so it depends on the member names and not on a particular
// axis class. The defaults put 0..10 on 20..120, ten position units for each unit of value.
struct Axis {
    double Min = 0, Max = 10, Pos0 = 20, Pos1 = 120;
};

TEST(MapToAxisTest, MapsInsideAndExtrapolatesOnlyWhenAsked) {
    const Axis axis;
    EXPECT_DOUBLE_EQ(MapToAxis(axis, 0, false), 20);
    EXPECT_DOUBLE_EQ(MapToAxis(axis, 10, false), 120);
    EXPECT_DOUBLE_EQ(MapToAxis(axis, 5, false), 70);
    EXPECT_TRUE(IsMissing(MapToAxis(axis, 11, false)));
    EXPECT_TRUE(IsMissing(MapToAxis(axis, -1, false)));
    // Extrapolation continues the same scale: 20 + 11 * 10 = 130. A missing value stays missing
    // even then.
    EXPECT_DOUBLE_EQ(MapToAxis(axis, 11, true), 130);
    EXPECT_TRUE(IsMissing(MapToAxis(axis, MissingValue, true)));
}

// Comparisons with NaN are false, so a test written as "below minimum or above maximum" would let
// NaN through as inside. These rows require the missing marker instead, whether the NaN is in the
// value or in an axis end.
TEST(MapToAxisTest, WithClippingANaNValueOrAxisEndIsOutside) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        const char* name;
        Axis axis;
        double value;
    };
    const Case cases[] = {
        {"NaN value", Axis{}, nan},
        {"negative NaN value", Axis{}, -nan},
        {"infinite value", Axis{}, inf},
        {"NaN minimum", Axis{nan, 10, 20, 120}, 5},
        {"NaN maximum", Axis{0, nan, 20, 120}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(SameBits(MapToAxis(c.axis, c.value, false), MissingValue));
    }
    // Extrapolating passes NaN on: the line primitive leaves such a point out.
    EXPECT_TRUE(std::isnan(MapToAxis(Axis{}, nan, true)));
}

TEST(MapToAxisTest, DegenerateAxisDividesByNothing) {
    // Both ends are 4, so there is no scale to divide by. The shared end itself maps to Pos0, and
    // another value is missing even when extrapolation is asked for.
    const Axis flat{4, 4, 20, 120};
    EXPECT_DOUBLE_EQ(MapToAxis(flat, 4, false), 20);
    EXPECT_TRUE(IsMissing(MapToAxis(flat, 5, true)));
}

}  // namespace
