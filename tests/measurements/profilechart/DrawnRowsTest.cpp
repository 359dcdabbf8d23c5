// Which rows the profile chart draws, and where it places their points.
#include "InitializeKR.h"
#include "ProfileAxes.h"
#include "ValueMarkers.h"
#include "ViewGraphTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double M = MissingValue;
constexpr double Inf = std::numeric_limits<double>::infinity();
// std::nan is not a constexpr function, so unlike the two constants above this one is const and
// set at run time.
const double NaN = std::nan("");

// Builds one row per depth, in order. The cumulative values differ from row to row, so a point
// taken from the wrong row shows up in the comparisons.
EntryList<DepthRow> RowsAt(std::initializer_list<double> depths) {
    EntryList<DepthRow> rows;
    double x = 1;
    for (double depth : depths) {
        DepthRow row;
        InitDepthRow(row);
        row.深度 = depth;
        // The increment takes effect before the next line reads x: the first row gets X = 1 and Y
        // = -2, the second X = 2 and Y = -3.
        row.累計変動量X = x++;
        row.累計変動量Y = -x;
        rows.Append(row);
    }
    return rows;
}

TEST(DrawnRows, OnlyRowsWithADepthAreDrawn) {
    struct Case {
        const char* name;
        std::initializer_list<double> depths;
        QList<int> drawn;
    } cases[] = {
        {"depths and the spare row of a first measurement", {0.5, 1, 1.5, M}, {1, 2, 3}},
        {"a depth of 0 is a depth", {0, 2, M}, {1, 2}},
        {"negative and huge depths are depths", {-1, 1E+300, 1.7E+308}, {1, 2, 3}},
        {"\"NP\" and \"－\" name no depth", {NpValue, 1, DashValue}, {2}},
        {"non-finite depths name no place", {Inf, -Inf, NaN, 3}, {4}},
        {"a blank row between depths", {1, M, 2}, {1, 3}},
        {"only the spare row", {M}, {}},
        {"no rows", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EntryList<DepthRow> rows = RowsAt(c.depths);
        EXPECT_EQ(DrawnRows(rows), c.drawn);
        // One point per drawn row, of that row, in every graph type.
        for (int16_t type : {XProfileGraph, YProfileGraph, ResultantGraph, DirectionGraph}) {
            const QList<QPointF> points = ProfilePoints(rows, type);
            // A fatal check, because the loop below indexes c.drawn by the positions of points and
            // would run past its end if the sizes differed.
            ASSERT_EQ(points.size(), c.drawn.size());
            // k counts list positions from 0, while the values in c.drawn are row numbers from 1,
            // as EntryList counts them.
            for (qsizetype k = 0; k < points.size(); ++k)
                EXPECT_EQ(points[k], ProfilePoint(rows[c.drawn[k]], type));
        }
    }
}

// For X = 3 and Y = -4 the resultant is hypot(3, -4) = 5, and the direction point is (Y, X) = (-4,
// 3). At 1E+300 both values stay as they are, but their resultant of about 1.41E+300 passes the
// reach and is held at ChartReach.
TEST(DrawnRows, PointsArePlacedWithinTheChartsReach) {
    struct Case {
        const char* name;
        double depth, x, y;
        QPointF xProfile, resultant, direction;
    } cases[] = {
        {"plain values", 5, 3, -4, {3, 5}, {5, 5}, {-4, 3}},
        {"missing values at the tiny number they are", 5, M, M, {M, 5}, {std::hypot(M, M), 5}, {M, M}},
        {"1E+300 as it is", 1E+300, 1E+300, -1E+300, {1E+300, 1E+300}, {ChartReach, 1E+300}, {-1E+300, 1E+300}},
        {"beyond the reach at its end", 1.7E+308, -1.7E+308, 1E+301,
         {-ChartReach, ChartReach}, {ChartReach, ChartReach}, {ChartReach, -ChartReach}},
        {"infinities at the ends", 5, Inf, -Inf, {ChartReach, 5}, {ChartReach, 5}, {-ChartReach, ChartReach}},
        {"NaN at 0", 5, NaN, 2, {0, 5}, {0, 5}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryList<DepthRow> rows = RowsAt({c.depth});
        // Replaces the 1 and -2 that RowsAt put there; the depth stays.
        rows[1].累計変動量X = c.x;
        rows[1].累計変動量Y = c.y;
        EXPECT_EQ(ProfilePoint(rows[1], XProfileGraph), c.xProfile);
        EXPECT_EQ(ProfilePoint(rows[1], ResultantGraph), c.resultant);
        EXPECT_EQ(ProfilePoint(rows[1], DirectionGraph), c.direction);
    }
}

}  // namespace
