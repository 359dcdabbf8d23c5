// Scaling, tilting and dragging the profile's working copy, and the copy-back of the readings.
#include "InitializeKR.h"
#include "ProfileCorrections.h"
#include "Recalculation.h"
#include "ValueMarkers.h"
#include "ViewGraphTypes.h"

#include <gtest/gtest.h>

namespace {

constexpr double M = MissingValue;

struct Cumulative {
    double depth, x, y;
};

// Builds rows numbered from 1 in the order given. InitDepthRow runs first, so the fields not set
// here start from its values.
EntryList<DepthRow> Profile(std::initializer_list<Cumulative> rows) {
    EntryList<DepthRow> list;
    for (const Cumulative& c : rows) {
        DepthRow row;
        InitDepthRow(row);
        row.深度 = c.depth;
        row.累計変動量X = c.x;
        row.累計変動量Y = c.y;
        list.Append(row);
    }
    return list;
}

void ExpectValue(double actual, double expected) {
    // A missing value is recognised by its marker, not by nearness, so an ordinary number that
    // happens to lie close to the marker does not pass as missing.
    if (IsMissing(expected))
        EXPECT_TRUE(IsMissing(actual)) << actual;
    else
        EXPECT_NEAR(actual, expected, 1e-12);
}

// Compares the cumulative columns from row 1 down. ys must hold as many values as xs, since the
// row count is checked against xs.
void ExpectColumns(const EntryList<DepthRow>& rows, std::initializer_list<double> xs, std::initializer_list<double> ys) {
    // UpperBound is the last row number, which equals the count because rows start at 1. A failure
    // leaves just this helper, and the calling test goes on.
    ASSERT_EQ(rows.UpperBound(), int(xs.size()));
    int i = 1;
    for (double x : xs) ExpectValue(rows[i++].累計変動量X, x);
    i = 1;
    for (double y : ys) ExpectValue(rows[i++].累計変動量Y, y);
}

// Scaling up multiplies by 1.01 (2 becomes 2.02) and scaling down divides by it. A missing value
// stays missing, and the resultant and direction graphs leave both columns alone.
TEST(ProfileCorrections, ScalingChangesOnlyThePresentValuesOfItsTypesAxis) {
    struct Case {
        const char* name;
        int16_t type;
        double factor;
        std::initializer_list<double> xs, ys;
    } cases[] = {
        {"X up", XProfileGraph, ScaleUpFactor, {2.02, -10.1, M}, {4, M, -2}},
        {"X down", XProfileGraph, ScaleDownFactor, {2 / 1.01, -10 / 1.01, M}, {4, M, -2}},
        {"Y up", YProfileGraph, ScaleUpFactor, {2, -10, M}, {4.04, M, -2.02}},
        {"resultant", ResultantGraph, ScaleUpFactor, {2, -10, M}, {4, M, -2}},
        {"direction", DirectionGraph, ScaleUpFactor, {2, -10, M}, {4, M, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because ScaleProfile changes the list in place and factors
        // would pile up.
        auto rows = Profile({{0, 2, 4}, {10, -10, M}, {20, M, -2}});
        ScaleProfile(rows, c.type, c.factor);
        ExpectColumns(rows, c.xs, c.ys);
    }
}

// The two factors are reciprocal, so a step up and a step down cancel. The comparison allows 1e-12
// because two floating-point multiplications need not return the very same bits.
TEST(ProfileCorrections, UpThenDownScalingComesBackToTheValues) {
    auto rows = Profile({{0, 3.5, 0}, {1, -0.25, 0}});
    ScaleProfile(rows, XProfileGraph, ScaleUpFactor);
    ScaleProfile(rows, XProfileGraph, ScaleDownFactor);
    ExpectColumns(rows, {3.5, -0.25}, {0, 0});
}

// The gain falls in proportion to the height above the deepest row: at depth 15 it is 0.5 * (20 -
// 15) / 20 = 0.125. X is missing in that row and stays so, which is why the 1.125 shows in the Y
// case alone.
TEST(ProfileCorrections, TiltIsAStraightLineThroughTheDeepestRow) {
    // S = 50, deepest depth 20: depth 10 gains 0.25, depth 0 gains 0.5, the deepest row nothing.
    struct Case {
        const char* name;
        int16_t type;
        double s;
        int sign;
        std::initializer_list<double> xs, ys;
    } cases[] = {
        {"X up", XProfileGraph, 50, +1, {1.5, 1.25, M, 1}, {1, 1, 1, 1}},
        {"X down", XProfileGraph, 50, -1, {0.5, 0.75, M, 1}, {1, 1, 1, 1}},
        {"Y up", YProfileGraph, 50, +1, {1, 1, M, 1}, {1.5, 1.25, 1.125, 1}},
        {"negative S steps as its size", XProfileGraph, -50, +1, {1.5, 1.25, M, 1}, {1, 1, 1, 1}},
        {"S zero", XProfileGraph, 0, +1, {1, 1, M, 1}, {1, 1, 1, 1}},
        {"S missing", XProfileGraph, M, +1, {1, 1, M, 1}, {1, 1, 1, 1}},
        {"resultant", ResultantGraph, 50, +1, {1, 1, M, 1}, {1, 1, 1, 1}},
        {"direction", DirectionGraph, 50, +1, {1, 1, M, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = Profile({{0, 1, 1}, {10, 1, 1}, {15, M, 1}, {20, 1, 1}});
        TiltProfile(rows, c.type, c.s, c.sign);
        ExpectColumns(rows, c.xs, c.ys);
    }
}

// The gain is a share of the deepest depth, and a deepest depth of 0 leaves nothing to divide by.
// In the second round the other row has no depth, so the deepest one is again 0.
TEST(ProfileCorrections, TiltWithoutADeepestDepthChangesNothing) {
    for (double deepest : {0.0, M}) {
        SCOPED_TRACE(deepest);
        auto rows = Profile({{0, 1, 1}, {deepest, 2, 2}});
        const auto before = rows;
        TiltProfile(rows, XProfileGraph, 50, +1);
        EXPECT_EQ(rows, before);
    }
    EntryList<DepthRow> empty;
    TiltProfile(empty, XProfileGraph, 50, +1);
    EXPECT_TRUE(empty.IsEmpty());
}

// The entry grid's empty spare row follows the depths of a first measurement: no correction
// touches it, and the deepest row with a depth is the one the tilt turns about.
TEST(ProfileCorrections, ARowWithoutADepthIsNeverCorrected) {
    // Returns a fresh profile on each call, so every correction starts from the same values. The
    // spare row holds 5 rather than missing values, so a correction that reached it would show.
    const auto withSpare = [] { return Profile({{0, 1, 1}, {10, 1, 1}, {20, 1, 1}, {M, 5, 5}}); };
    auto rows = withSpare();
    TiltProfile(rows, XProfileGraph, 50, +1);
    ExpectColumns(rows, {1.5, 1.25, 1, 5}, {1, 1, 1, 5});
    rows = withSpare();
    ScaleProfile(rows, YProfileGraph, 2);
    ExpectColumns(rows, {1, 1, 1, 5}, {2, 2, 2, 5});
    for (int16_t type : {XProfileGraph, YProfileGraph, DirectionGraph}) {
        SCOPED_TRACE(type);
        rows = withSpare();
        // Row 4 is the spare row: the drag must report that nothing changed, and the list must
        // stay equal to a fresh one.
        EXPECT_FALSE(ApplyDrag(rows, type, 4, 7.5, 4.25));
        EXPECT_EQ(rows, withSpare());
    }
}

// The arguments after the type are the row number, the horizontal value 7.5 and the vertical value
// 4.25. In the direction graph the horizontal axis carries Y and the vertical one X, so both are
// set. A resultant alone does not determine X and Y, so that drag is refused.
TEST(ProfileCorrections, ADragSetsTheCumulativeValuesOfItsType) {
    struct Case {
        const char* name;
        int16_t type;
        bool changed;
        std::initializer_list<double> xs, ys;
    } cases[] = {
        {"X profile", XProfileGraph, true, {1, 7.5, 3}, {-1, -2, -3}},
        {"Y profile", YProfileGraph, true, {1, 2, 3}, {-1, 7.5, -3}},
        {"resultant", ResultantGraph, false, {1, 2, 3}, {-1, -2, -3}},
        {"direction: X from the vertical", DirectionGraph, true, {1, 4.25, 3}, {-1, 7.5, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = Profile({{0, 1, -1}, {5, 2, -2}, {10, 3, -3}});
        EXPECT_EQ(ApplyDrag(rows, c.type, 2, 7.5, 4.25), c.changed);
        ExpectColumns(rows, c.xs, c.ys);
        // In the profile graphs the vertical value is a depth position, and it must not move the
        // row's measured depth.
        EXPECT_EQ(rows[2].深度, 5);
    }
    auto rows = Profile({{0, 1, -1}});
    // Row numbers run from 1 to the last row: 2 lies past the single row and 0 before it, and both
    // are refused.
    EXPECT_FALSE(ApplyDrag(rows, XProfileGraph, 2, 7.5, 0));
    EXPECT_FALSE(ApplyDrag(rows, XProfileGraph, 0, 7.5, 0));
}

// A profile of four rows with both passes, reference 0, cumulative change bottom-up.
EntryList<DepthRow> MeasuredProfile() {
    EntryList<DepthRow> rows;
    const double changesX[] = {1, 2, 3, 4};
    const double changesY[] = {-1, -1, M, -1};
    for (int i = 0; i < 4; ++i) {
        DepthRow row;
        InitDepthRow(row);
        row.深度 = 0.5 * (i + 1);
        row.初期値X = 0;
        row.初期値Y = 0;
        row.変動量X = changesX[i];
        row.変動量Y = changesY[i];
        row.測定値X = changesX[i];
        row.測定値Y = changesY[i];
        row.指示値X1 = changesX[i];
        // The second pass reads with the opposite sign, so the change is half the difference of
        // the passes: in row 3, (3 - (-3)) / 2 = 3.
        row.指示値X2 = -changesX[i];
        row.指示値Y1 = IsMissing(changesY[i]) ? M : changesY[i];
        // Negating the marker would turn it into another number, so a missing value is passed on
        // unchanged.
        row.指示値Y2 = IsMissing(changesY[i]) ? M : -changesY[i];
        rows.Append(row);
    }
    // cumulative from the bottom: X 10, 9, 7, 4; Y -3, -2, -1 (row 3 missing keeps the row below's), -1
    const double cumX[] = {10, 9, 7, 4};
    const double cumY[] = {-3, -2, -1, -1};
    for (int i = 0; i < 4; ++i) {
        // The arrays count from 0 and the rows from 1.
        rows[i + 1].累計変動量X = cumX[i];
        rows[i + 1].累計変動量Y = cumY[i];
    }
    return rows;
}

// chart stays untouched as the reference, working takes the drag, and result starts as a copy of
// chart and receives the readings.
TEST(ProfileCopyBack, OneDraggedPointCopiesTheXReadingsOfItsRowAndTheRowAbove) {
    const EntryList<DepthRow> chart = MeasuredProfile();
    EntryList<DepthRow> working = chart;
    ASSERT_TRUE(ApplyDrag(working, XProfileGraph, 3, 8, 1.5));  // row 3: 7 -> 8
    // Turns the edited cumulative values back into changes, each the difference to the row below.
    // Moving row 3 therefore alters the changes of rows 3 and 2 and no others. CopyBackReadings
    // compares these changes, so this must run before it.
    BackCalcFromCumulative(working);
    EntryList<DepthRow> result = chart;
    EXPECT_EQ(CopyBackReadings(working, result), 2);

    // Row 3's change becomes 8 - 4 = 4, row 2's 9 - 8 = 1; the first pass keeps its reading.
    EXPECT_EQ(result[3].指示値X1, 3);
    // The second pass is the first minus twice the change: 3 - 8 = -5.
    EXPECT_EQ(result[3].指示値X2, 3 - 2 * 4);
    EXPECT_EQ(result[2].指示値X1, 2);
    EXPECT_EQ(result[2].指示値X2, 2 - 2 * 1);
    for (int i : {1, 4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result[i], chart[i]);
    }
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Only readings move: the Y readings, the changes and the cumulative values stay.
        EXPECT_TRUE(SameBits(result[i].指示値Y1, chart[i].指示値Y1));
        EXPECT_TRUE(SameBits(result[i].指示値Y2, chart[i].指示値Y2));
        EXPECT_EQ(result[i].変動量X, chart[i].変動量X);
        EXPECT_EQ(result[i].累計変動量X, chart[i].累計変動量X);
    }
}

TEST(ProfileCopyBack, AnAxisWhoseChangeWasMissingKeepsItsReadings) {
    const EntryList<DepthRow> chart = MeasuredProfile();
    EntryList<DepthRow> working = chart;
    ScaleProfile(working, YProfileGraph, 2);  // every present Y cumulative value doubled
    working[3].変動量Y = 0.75;                // as if something gave the missing change a value
    // A reading planted to be noticed: if the Y axis of row 3 were copied, the result would show 9
    // instead of a missing value.
    working[3].指示値Y1 = 9;
    BackCalcFromCumulative(working);
    EntryList<DepthRow> result = chart;
    CopyBackReadings(working, result);
    EXPECT_TRUE(IsMissing(result[3].指示値Y1));
    EXPECT_TRUE(IsMissing(result[3].指示値Y2));
    // Cumulative Y doubled to -6, -4, -2, -2: rows 1, 2 and 4 change from -1 to -2 and their
    // second pass follows the first; the X readings stay.
    for (int i : {1, 2, 4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result[i].指示値Y1, -1);
        // With a change of -2 the second pass is -1 - 2 * (-2) = 3.
        EXPECT_EQ(result[i].指示値Y2, -1 + 2 * 2);
        EXPECT_EQ(result[i].指示値X1, chart[i].指示値X1);
    }
}

TEST(ProfileCopyBack, ARowWithoutADepthKeepsItsReadings) {
    EntryList<DepthRow> chart = MeasuredProfile();
    // Must come before the copies below, so that chart, working and result agree that row 4 has no
    // depth.
    chart[4].深度 = M;  // the last row as a spare row that readings were typed into
    EntryList<DepthRow> working = chart;
    ScaleProfile(working, XProfileGraph, 2);
    // Set by hand because ScaleProfile skips a row without a depth; without this the row would
    // have no altered value to hold back.
    working[4].累計変動量X = 9;  // as if something had moved it
    BackCalcFromCumulative(working);
    EntryList<DepthRow> result = chart;
    CopyBackReadings(working, result);
    EXPECT_EQ(result[4], chart[4]);
    EXPECT_NE(result[1].指示値X2, chart[1].指示値X2);  // the rows with a depth took their readings
}

// BackCalcFromCumulative is left out so that the planted values reach CopyBackReadings as they
// are. At six digits 2.0000001 reads as 2.00000, the chart's own value, so the row counts as
// unchanged and the 99 must not arrive.
TEST(ProfileCopyBack, UnchangedRowsWithinSixDigitsAreNotCopied) {
    const EntryList<DepthRow> chart = MeasuredProfile();
    EntryList<DepthRow> working = chart;
    working[2].変動量X = 2.0000001;  // equal at six significant digits
    working[2].指示値X1 = 99;
    EntryList<DepthRow> result = chart;
    EXPECT_EQ(CopyBackReadings(working, result), 0);
    EXPECT_EQ(result, chart);
}

}  // namespace
