// Picking a point by pixel distance and the value label's text and side.
#include "ProfilePicking.h"
#include "ViewGraphTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The nearest point is found without regard to button or distance, and PressPicksPoint then
// decides whether it counts. That is why cases that pick nothing still name a nearest point. At
// (133, 183.99) the distance to point 3 is about 4.99, just inside the limit; at (100, 121) the
// distances are 21 and 19, so point 2 is nearest but out of reach.
TEST(ProfilePicking, APressPicksOnlyWithTheLeftButtonNoModifierAndStrictlyBelowFivePixels) {
    const QList<QPointF> pixels = {{100, 100}, {100, 140}, {130, 180}};
    struct Case {
        const char* name;
        QPointF press;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int nearest;
        bool picks;
    } cases[] = {
        {"4 pixels right of point 2", {104, 140}, Qt::LeftButton, Qt::NoModifier, 2, true},
        {"3-4-5 triangle: exactly 5", {133, 184}, Qt::LeftButton, Qt::NoModifier, 3, false},
        {"just below 5 diagonally", {133, 183.99}, Qt::LeftButton, Qt::NoModifier, 3, true},
        {"5 pixels above point 1", {100, 95}, Qt::LeftButton, Qt::NoModifier, 1, false},
        {"on the point with Shift", {100, 100}, Qt::LeftButton, Qt::ShiftModifier, 1, false},
        {"on the point with Ctrl", {100, 100}, Qt::LeftButton, Qt::ControlModifier, 1, false},
        {"keypad flag alone is no modifier", {100, 100}, Qt::LeftButton, Qt::KeypadModifier, 1, true},
        {"right button", {100, 141}, Qt::RightButton, Qt::NoModifier, 2, false},
        {"between two points, nearer the second", {100, 121}, Qt::LeftButton, Qt::NoModifier, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NearestPoint nearest = FindNearestPoint(pixels, c.press);
        EXPECT_EQ(nearest.index, c.nearest);
        EXPECT_EQ(PressPicksPoint(c.button, c.modifiers, nearest), c.picks);
    }
}

// Points are numbered from 1, so index 0 means none, and it must never be within reach. A point at
// NaN has no distance and is passed over. Of two points equally far away the first one wins.
TEST(ProfilePicking, NoPointsOrUnplaceablePointsAreNeverNearest) {
    EXPECT_EQ(FindNearestPoint({}, {0, 0}).index, 0);
    EXPECT_FALSE(WithinReach(FindNearestPoint({}, {0, 0})));
    const double nan = std::nan("");
    EXPECT_EQ(FindNearestPoint({{nan, nan}, {10, 10}}, {0, 0}).index, 2);
    const NearestPoint equal = FindNearestPoint({{0, 3}, {0, -3}}, {0, 0});
    EXPECT_EQ(equal.index, 1);
    EXPECT_DOUBLE_EQ(equal.distance, 3);
}

// The direction label names X first, taken from the vertical value, then Y from the horizontal
// one. Halves round away from 0: 7.25 gives 7.3 and -2.0625 gives -2.063, where rounding to even
// would give 7.2 and -2.062. Values of 1E+15 and above appear with an exponent, while
// 123456789012.5 is still written out.
TEST(ProfilePicking, LabelTextsPerGraphType) {
    struct Case {
        int16_t type;
        double depth, h, v;
        const char* expected;
    } cases[] = {
        {XProfileGraph, 12.5, -3.14159, 12.5, "(12.5m , X=-3.142)"},
        {YProfileGraph, 0, 0.0004, 0, "(0.0m , Y=0.000)"},
        {ResultantGraph, 7.25, 10, 7.25, "(7.3m , XY=10.000)"},
        {DirectionGraph, 3, 1.5, -2.0625, "(3.0m , X=-2.063 , Y=1.500)"},
        {XProfileGraph, 1234.56, 98765.4321, 0, "(1234.6m , X=98765.432)"},
        {XProfileGraph, 5, 123456789012.5, 0, "(5.0m , X=123456789012.500)"},
        {XProfileGraph, 5, -1E+300, 0, "(5.0m , X=-1.000E+300)"},
        {DirectionGraph, 1.7E+308, 2.5E+15, -1E+15, "(1.7E+308m , X=-1.000E+15 , Y=2.500E+15)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ChartLabelText(c.type, c.depth, c.h, c.v), QString::fromUtf8(c.expected));
    }
}

// A value of exactly 0 belongs to the east side, so just a negative value puts the label west.
TEST(ProfilePicking, LabelSideFollowsTheSignOfTheHorizontalValue) {
    EXPECT_EQ(ChartLabelSide(-0.001), LabelSide::West);
    EXPECT_EQ(ChartLabelSide(0), LabelSide::East);
    EXPECT_EQ(ChartLabelSide(2.5), LabelSide::East);
}

}  // namespace
