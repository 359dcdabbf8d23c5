#include "InitializeKR.h"
#include "Recalculation.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

namespace {

constexpr double M = MissingValue;

struct RowState {
    double x1, x2, y1, y2;  // readings
    double measuredX, measuredY, referenceX, referenceY, changeX, changeY;
    double cumulativeX, cumulativeY;
};

EntryList<DepthRow> MakeRows(std::initializer_list<RowState> states) {
    EntryList<DepthRow> rows;
    for (const RowState& s : states) {
        DepthRow row;
        InitDepthRow(row);
        row.指示値X1 = s.x1;
        row.指示値X2 = s.x2;
        row.指示値Y1 = s.y1;
        row.指示値Y2 = s.y2;
        row.測定値X = s.measuredX;
        row.測定値Y = s.measuredY;
        row.初期値X = s.referenceX;
        row.初期値Y = s.referenceY;
        row.変動量X = s.changeX;
        row.変動量Y = s.changeY;
        row.累計変動量X = s.cumulativeX;
        row.累計変動量Y = s.cumulativeY;
        rows.Append(row);
    }
    return rows;
}

void ExpectSame(double actual, double expected) {
    if (IsMissing(expected))
        EXPECT_TRUE(IsMissing(actual)) << actual;
    else
        EXPECT_DOUBLE_EQ(actual, expected);
}

void ExpectRow(const DepthRow& row, const RowState& s) {
    ExpectSame(row.指示値X1, s.x1);
    ExpectSame(row.指示値X2, s.x2);
    ExpectSame(row.指示値Y1, s.y1);
    ExpectSame(row.指示値Y2, s.y2);
    ExpectSame(row.測定値X, s.measuredX);
    ExpectSame(row.測定値Y, s.measuredY);
    ExpectSame(row.変動量X, s.changeX);
    ExpectSame(row.変動量Y, s.changeY);
}

TEST(BackCalcFromCumulative, MovedCumulativeValueRewritesSecondReadingsOfTwoRows) {
    // A consistent profile whose row 2 cumulative X was dragged from 2 to 2.5. Row 4 has
    // readings but no reference value, so no change and no cumulative change.
    auto rows = MakeRows({
        {13, -13, 8, -8, 13, 8, 10, 4, 3, 4, 5, 6},
        {8, -8, 3, -3, 8, 3, 6, 2, 2, 1, 2.5, 2},
        {3, -1, 1, -1, 2, 1, 2, 0, 0, 1, 0, 1},
        {4, -2, 2, M, 3, 2, M, M, M, M, M, M},
    });
    BackCalcFromCumulative(rows);

    SCOPED_TRACE("rows 1 to 4");
    ExpectRow(rows[1], {13, -12, 8, -8, 12.5, 8, 0, 0, 2.5, 4, 0, 0});
    ExpectRow(rows[2], {8, -9, 3, -3, 8.5, 3, 0, 0, 2.5, 1, 0, 0});
    ExpectRow(rows[3], {3, -1, 1, -1, 2, 1, 0, 0, 0, 1, 0, 0});
    // No reference: the readings stay as they were (the second pass is not overwritten).
    ExpectRow(rows[4], {4, -2, 2, M, 3, 2, 0, 0, M, M, 0, 0});
    EXPECT_EQ(rows[2].累計変動量X, 2.5);  // cumulative values are the input, not touched
}

TEST(BackCalcFromCumulative, FirstMeasurementRowsAreLeftAsTheyWere) {
    // The first measurement has no reference values, changes or cumulative changes.
    auto rows = MakeRows({
        {10, -10, 4, -4, 10, 4, M, M, M, M, M, M},
        {6, M, M, -2, 6, M, M, M, M, M, M, M},
    });
    const auto before = rows;
    BackCalcFromCumulative(rows);
    EXPECT_EQ(rows, before);
}

TEST(BackCalcFromCumulative, RowWithoutReadingsGainsNoneFromACarriedCumulativeValue) {
    // Row 1 has no readings; its cumulative change is carried from row 2.
    auto rows = MakeRows({
        {M, M, M, M, M, M, 5, 5, M, M, 1, 1},
        {7, -5, 6, -4, 6, 5, 5, 4, 1, 1, 1, 1},
    });
    BackCalcFromCumulative(rows);
    ExpectRow(rows[1], {M, M, M, M, M, M, 0, 0, M, M, 0, 0});
    ExpectRow(rows[2], {7, -5, 6, -4, 6, 5, 0, 0, 1, 1, 0, 0});
}

}  // namespace
