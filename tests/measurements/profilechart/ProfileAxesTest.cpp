// Axis ranges of the profile chart for each graph type, with the survey's S and drilled depth
// present, missing and 0, and widened to reach every point, huge and non-finite ones included.
#include "ProfileAxes.h"
#include "ValueMarkers.h"
#include "ViewGraphTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double M = MissingValue;
constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

// Sets just the two survey values that the axis cases vary: S for the horizontal range and the
// drilled depth for the vertical one.
SurveyDetail Detail(double s, double drilled) {
    SurveyDetail d;
    d.変動量最大値 = s;
    d.削孔深度 = drilled;
    return d;
}

// A usable S gives the horizontal range and a usable drilled depth the vertical one, as long as
// the points fit. If one of them is missing, 0 or negative, its axis falls back to the largest
// plotted magnitude, rounded up. The direction graph draws no depth, so a drilled depth of 30
// leaves its axes at S.
TEST(ProfileAxes, RangesPerTypeFromSAndDrilledDepth) {
    // Plotted values reach 23.4 across and 17.2 down (direction: 12 down).
    const QList<QPointF> points = {{-23.4, 0.5}, {3, 17.2}, {M, 12}};
    struct Case {
        const char* name;
        int16_t type;
        double s, drilled;
        ViewGraphAxes expected;
    } cases[] = {
        {"X, both present", XProfileGraph, 50, 30, {{-50, 50, false}, {0, 30, true}}},
        {"Y, both present", YProfileGraph, 50, 30, {{-50, 50, false}, {0, 30, true}}},
        {"resultant from 0", ResultantGraph, 50, 30, {{0, 50, false}, {0, 30, true}}},
        {"direction, both reversed", DirectionGraph, 50, 30, {{-50, 50, true}, {-50, 50, true}}},
        // 23.4 in five divisions: step 5, rounded up to 25; depth 17.2: step 5, 20.
        {"X, S missing", XProfileGraph, M, 30, {{-25, 25, false}, {0, 30, true}}},
        {"X, S zero", XProfileGraph, 0, 30, {{-25, 25, false}, {0, 30, true}}},
        {"X, S negative", XProfileGraph, -5, 30, {{-25, 25, false}, {0, 30, true}}},
        {"resultant, S missing", ResultantGraph, M, 30, {{0, 25, false}, {0, 30, true}}},
        {"X, depth missing", XProfileGraph, 50, M, {{-50, 50, false}, {0, 20, true}}},
        {"X, depth zero", XProfileGraph, 50, 0, {{-50, 50, false}, {0, 20, true}}},
        // Direction takes both axes from the larger of both magnitudes.
        {"direction, S missing", DirectionGraph, M, 0, {{-25, 25, true}, {-25, 25, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComputeViewGraphAxes(c.type, Detail(c.s, c.drilled), points), c.expected);
    }
}

// With S, depth and every point at 0 or missing there is no magnitude to scale by, and a range
// from 0 to 0 would make the mapping divide by 0. The maximum of 1 is what RoundUpForAxis gives
// for 0.
TEST(ProfileAxes, AFlatProfileStillGetsAxesOfWidth) {
    const QList<QPointF> zeros = {{0, 0}, {M, 0}};
    for (int16_t type : {XProfileGraph, ResultantGraph, DirectionGraph}) {
        SCOPED_TRACE(type);
        const ViewGraphAxes axes = ComputeViewGraphAxes(type, Detail(M, M), zeros);
        EXPECT_EQ(axes.horizontal.maximum, 1);
        EXPECT_EQ(axes.vertical.maximum, 1);
        // The minimum is compared loosely because it depends on the type: a resultant axis starts
        // at 0, the others at a negative value.
        EXPECT_LT(axes.horizontal.minimum, axes.horizontal.maximum);
        EXPECT_LT(axes.vertical.minimum, axes.vertical.maximum);
    }
    // An empty point list with S and depth at 0 takes the same fallback.
    EXPECT_EQ(ComputeViewGraphAxes(XProfileGraph, Detail(0, 0), {}).vertical, (ChartAxisRange{0, 1, true}));
}

// Where a value lies on a range, 0 at its minimum and 1 at its maximum, as the chart maps it.
double Fraction(const ChartAxisRange& range, double value) {
    // On a range from -50 to 50 the value 25 gives 75 / 100 = 0.75. The reversed flag plays no
    // part, since it changes the drawing direction and not whether a value lies inside. The range
    // must have a width other than 0.
    return (value - range.minimum) / (range.maximum - range.minimum);
}

// Every point inside both ranges, each range of a finite width above 0 that maps every placed
// value to a finite fraction (the chart's mapping breaks otherwise).
void ExpectEveryPointInside(const ViewGraphAxes& axes, const QList<QPointF>& points) {
    for (const ChartAxisRange& range : {axes.horizontal, axes.vertical}) {
        EXPECT_TRUE(std::isfinite(range.minimum) && std::isfinite(range.maximum));
        EXPECT_GT(range.maximum - range.minimum, 0);
        // Two finite ends are not enough: from -1.7E+308 to 1.7E+308 the difference overflows to
        // infinity, and every finite value would then map to 0 or NaN.
        EXPECT_TRUE(std::isfinite(range.maximum - range.minimum));
    }
    for (const QPointF& p : points) {
        // The points may hold raw infinities or NaN, so they are first brought to the value the
        // chart would place. An infinite coordinate would otherwise give an infinite fraction.
        const double across = Fraction(axes.horizontal, PlacedOnChart(p.x()));
        const double down = Fraction(axes.vertical, PlacedOnChart(p.y()));
        // A NaN fraction fails here too, because both comparisons are then false.
        EXPECT_TRUE(across >= 0 && across <= 1) << p.x() << " at " << across;
        EXPECT_TRUE(down >= 0 && down <= 1) << p.y() << " at " << down;
    }
}

// Points beyond S or the drilled depth widen the range to a rounded value, on both sides where the
// axis is symmetric. For 57, five divisions are 11.4 each, and a step of 20 leads to 60; for 123
// they are 24.6, and a step of 50 leads to 150. A point above ground moves the depth minimum from
// 0 to -0.5.
TEST(ProfileAxes, TheWholeChartReachesEveryPoint) {
    struct Case {
        const char* name;
        int16_t type;
        double s, drilled;
        QList<QPointF> points;
        ViewGraphAxes expected;
    } cases[] = {
        {"all inside: S and the drilled depth", XProfileGraph, 50, 20, {{-50, 0}, {50, 20}, {M, 10}},
         {{-50, 50, false}, {0, 20, true}}},
        {"dragged beyond S", XProfileGraph, 50, 20, {{57, 10}, {1, 20}}, {{-60, 60, false}, {0, 20, true}}},
        {"dragged beyond -S", YProfileGraph, 50, 20, {{-123, 10}}, {{-150, 150, false}, {0, 20, true}}},
        {"resultant beyond S", ResultantGraph, 50, 20, {{73, 10}}, {{0, 80, false}, {0, 20, true}}},
        {"direction: X beyond S down", DirectionGraph, 50, 20, {{10, -61}}, {{-80, 80, true}, {-80, 80, true}}},
        {"deeper than drilled", XProfileGraph, 50, 20, {{0, 23.4}}, {{-50, 50, false}, {0, 25, true}}},
        {"above ground", XProfileGraph, 50, 20, {{0, -0.5}, {0, 20}}, {{-50, 50, false}, {-0.5, 20, true}}},
        {"NaN left out", XProfileGraph, 50, 20, {{NaN, NaN}, {10, 5}}, {{-50, 50, false}, {0, 20, true}}},
        {"value markers count as 0", XProfileGraph, M, M, {{NpValue, DashValue}, {-DashValue, M}},
         {{-1, 1, false}, {0, 1, true}}},
        {"infinite S and depth are not usable", XProfileGraph, Inf, Inf, {{3, 4}},
         {{-3, 3, false}, {0, 4, true}}},
        {"S and depth beyond the reach", XProfileGraph, 1.7E+308, 1.7E+308, {{3, 4}},
         {{-ChartReach, ChartReach, false}, {0, ChartReach, true}}},
        {"infinite values at the reach", XProfileGraph, 50, 20, {{Inf, 20}, {-Inf, Inf}},
         {{-ChartReach, ChartReach, false}, {0, ChartReach, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ViewGraphAxes axes = ComputeViewGraphAxes(c.type, Detail(c.s, c.drilled), c.points);
        EXPECT_EQ(axes, c.expected);
        // Checks the table as well: an expected range that left out one of its own points would
        // fail here even if it equalled the computed one.
        ExpectEveryPointInside(axes, c.points);
    }
}

// Runs 3 types, 4 values of S and 11 extreme values, 132 combinations, and checks what must hold
// for each instead of exact ranges.
TEST(ProfileAxes, HugeAndNonFiniteValuesKeepTheRangesUsable) {
    // The ends of the double range matter on both sides: 1.7E+308 overflows when doubled, and
    // 4.9E-324 is the smallest positive double, so a division can turn it into 0.
    const double huge[] = {1E+300, -1E+300, 1.7E+308, -1.7E+308, 4.9E-324, -4.9E-324, 1E-300, Inf, -Inf, NaN, M};
    for (int16_t type : {XProfileGraph, ResultantGraph, DirectionGraph}) {
        for (double s : {50.0, M, 1E+300, Inf}) {
            for (double value : huge) {
                SCOPED_TRACE(testing::Message() << "type " << type << ", S " << s << ", value " << value);
                // A resultant is never negative.
                const double across = type == ResultantGraph ? std::fabs(value) : value;
                // Gives the signed types a point left of 0; the resultant axis starts at 0 and has
                // no such side.
                const double left = type == ResultantGraph ? 2 : -2;
                // The extreme value appears across, down and in both directions at once, beside
                // ordinary points that must stay inside the same ranges.
                const QList<QPointF> points = {{across, 5}, {1, value}, {across, value}, {left, 1}};
                ExpectEveryPointInside(ComputeViewGraphAxes(type, Detail(s, 20), points), points);
            }
        }
    }
}

// For 0.73, five divisions are 0.146 each, a step of 0.2 follows, and four steps reach 0.8. Values
// that give no scale, such as 0, negative, missing, infinite or as small as 1E-11, yield 1.
TEST(ProfileAxes, RoundingUpTakesTheNextStep) {
    struct Case {
        double value, expected;
    } cases[] = {{20, 20}, {23.4, 25}, {0.5, 0.5}, {0.73, 0.8}, {1234, 1500}, {0, 1}, {-3, 1}, {M, 1},
                 {std::numeric_limits<double>::infinity(), 1}, {1E-11, 1}, {1E+300, 1E+300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The tolerance absorbs the rounding of steps like 0.2. At 1E+300 neighbouring doubles lie
        // far more than 1e-12 apart, so that case must match exactly.
        EXPECT_NEAR(RoundUpForAxis(c.value), c.expected, 1e-12);
    }
}

}  // namespace
