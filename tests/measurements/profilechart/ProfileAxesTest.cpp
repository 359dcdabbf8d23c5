// Axis ranges of the profile chart for each graph type, with the survey's S and drilled depth
// present, missing and 0.
#include "ProfileAxes.h"
#include "ValueMarkers.h"
#include "ViewGraphTypes.h"

#include <gtest/gtest.h>

namespace {

constexpr double M = MissingValue;

SurveyDetail Detail(double s, double drilled) {
    SurveyDetail d;
    d.変動量最大値 = s;
    d.削孔深度 = drilled;
    return d;
}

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

TEST(ProfileAxes, AFlatProfileStillGetsAxesOfWidth) {
    const QList<QPointF> zeros = {{0, 0}, {M, 0}};
    for (int16_t type : {XProfileGraph, ResultantGraph, DirectionGraph}) {
        SCOPED_TRACE(type);
        const ViewGraphAxes axes = ComputeViewGraphAxes(type, Detail(M, M), zeros);
        EXPECT_EQ(axes.horizontal.maximum, 1);
        EXPECT_EQ(axes.vertical.maximum, 1);
        EXPECT_LT(axes.horizontal.minimum, axes.horizontal.maximum);
        EXPECT_LT(axes.vertical.minimum, axes.vertical.maximum);
    }
    EXPECT_EQ(ComputeViewGraphAxes(XProfileGraph, Detail(0, 0), {}).vertical, (ChartAxisRange{0, 1, true}));
}

TEST(ProfileAxes, RoundingUpTakesTheNextStep) {
    struct Case {
        double value, expected;
    } cases[] = {{20, 20}, {23.4, 25}, {0.5, 0.5}, {0.73, 0.8}, {1234, 1500}, {0, 1}, {-3, 1}, {M, 1},
                 {std::numeric_limits<double>::infinity(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(RoundUpForAxis(c.value), c.expected, 1e-12);
    }
}

}  // namespace
