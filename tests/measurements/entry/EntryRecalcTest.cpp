// Recomputation on the cells: measured values, changes, cumulative changes from the deepest row
// and the resultant, with the rounding switch off (full precision) and on.

#include "DigitSettingsGuard.h"
#include "EntryGridRules.h"
#include "MatrixTexts.h"

namespace {

// Three rows of a later measurement, values exact in binary so that full precision is readable.
// Row 2 lacks its second X pass and its Y readings; row 3 lacks its Y reference.
TextMatrix LaterTiltGrid()
{
    return MatrixOf(15, {{"1", "0.50", "3.5", "2.5", "1.25", "-0.5", "", "", "0", "0.5"},
                         {"2", "1.00", "2.0625", "", "", "", "", "", "2.5", "0.5"},
                         {"3", "1.50", "1.25", "0.375", "0.125", "0.125", "", "", "0.5", ""}});
}

struct RecalcCase {
    const char* name;
    bool round;
    QStringList row1, row2, row3;  // columns 6, 7, 10 to 14
};

QStringList Computed(const TextMatrix& m, int row)
{
    return Cells(m, row, 6, 7) + Cells(m, row, 10, 14);
}

TEST(EntryRecalc, CumulativeChangesRunFromTheDeepestRowUnderEitherRoundingSwitch)
{
    const RecalcCase cases[] = {
        {"rounding off keeps full precision", false,
         {"1.125", "1.5", "1.125", "1", "0.75", "1", "1.25"},
         {"2.0625", "", "-0.4375", "", "-0.375", "", "-0.375"},
         {"0.5625", "0.125", "0.0625", "", "0.0625", "", "0.0625"}},
        // Every step rounds to three decimals: 2.0625 -> 2.063, 0.5625 -> 0.563, so the
        // cumulative change of row 1 becomes 1.125 - 0.374 and its resultant 1.251.
        {"rounding on rounds every step", true,
         {"1.125", "1.500", "1.125", "1.000", "0.751", "1.000", "1.251"},
         {"2.063", "", "-0.437", "", "-0.374", "", "-0.374"},
         {"0.563", "0.125", "0.063", "", "0.063", "", "0.063"}},
    };
    for (const RecalcCase& c : cases) {
        SCOPED_TRACE(c.name);
        DigitSettingsGuard digits(c.round, 3);
        TextMatrix m = LaterTiltGrid();
        RecalcTiltGrid(m, EntryGridState{});
        EXPECT_EQ(Computed(m, 1), c.row1);
        EXPECT_EQ(Computed(m, 2), c.row2);
        EXPECT_EQ(Computed(m, 3), c.row3);
        EXPECT_EQ(Cells(m, 1, 8, 9), (QStringList{"0", "0.5"})) << "reference values are never recomputed";
    }
}

TEST(EntryRecalc, ChangesOneBlankTwoAccumulateToThreeTwoTwo)
{
    DigitSettingsGuard digits(false, 3);
    // Changes 1, blank, 2 from measured X 1, blank, 2 against references 0.
    TextMatrix m = MatrixOf(15, {{"1", "0.5", "2", "0", "0", "0", "", "", "0", "0"},
                                 {"2", "1.0", "", "", "", "", "", "", "0", "0"},
                                 {"3", "1.5", "4", "4", "0", "-4", "", "", "0", "0"}});
    RecalcTiltGrid(m, EntryGridState{});
    EXPECT_EQ(Cells(m, 1, 12, 14), (QStringList{"3", "4", "5"}));
    EXPECT_EQ(Cells(m, 2, 12, 14), (QStringList{"2", "4", "4.47213595499958"}));
    EXPECT_EQ(Cells(m, 3, 12, 14), (QStringList{"2", "4", "4.47213595499958"}));
}

TEST(EntryRecalc, FirstMeasurementLayoutBlanksReferenceChangeAndCumulativeColumns)
{
    DigitSettingsGuard digits(false, 3);
    TextMatrix tilt = MatrixOf(15, {{"", "0.5", "3", "1", "1", "-1", "", "", "7", "7", "7", "7", "7", "7", "7"}});
    RecalcTiltGrid(tilt, EntryGridState{0, 0, true, 1, {}});
    EXPECT_EQ(Cells(tilt, 1, 6, 14), (QStringList{"1", "1", "", "", "", "", "", "", ""}));

    TextMatrix strain = MatrixOf(8, {{"", "0.5", "3", "1", "", "9", "9", "9"}});
    RecalcStrainGrid(strain, EntryGridState{0, 0, true, 1, {}});
    EXPECT_EQ(Cells(strain, 1, 4, 7), (QStringList{"1.000", "", "", ""}));
}

TEST(EntryRecalc, StrainGridHoldsThreeDecimalsWhateverTheSwitch)
{
    DigitSettingsGuard digits(false, 1);
    TextMatrix m = MatrixOf(8, {{"1", "0.5", "10.25", "-2.5", "", "1.5"}, {"2", "1.0", "4", "", "", "2"}});
    RecalcStrainGrid(m, EntryGridState{});
    EXPECT_EQ(Cells(m, 1, 4, 7), (QStringList{"6.375", "1.5", "4.875", "6.875"}));
    EXPECT_EQ(Cells(m, 2, 4, 7), (QStringList{"4.000", "2", "2.000", "2.000"}));
}

} // namespace
