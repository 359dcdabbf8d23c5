// Back-solving: an overwritten measured value, change or cumulative change rewrites the two
// readings of its axis; a missing target leaves them.

#include "DigitSettingsGuard.h"
#include "EntryGridRules.h"
#include "MatrixTexts.h"

namespace {

// Later measurement, two rows. Row 1: X readings 3 and 1, Y readings missing, references 0.25
// and 0.5. Row 2 (deepest): X1 missing beside X2 = 2, Y readings 0.5 and 0.25 (change -0.875),
// reference X missing.
TextMatrix TiltRows()
{
    return MatrixOf(15, {{"1", "0.5", "3", "", "1", "", "", "", "0.25", "0.5"},
                         {"2", "1.0", "", "0.5", "2", "0.25", "", "", "", "1"}});
}

struct BackSolveCase {
    const char* name;
    int row, col;
    QString typed;
    QStringList readings;  // columns 2 to 5 of the row afterwards
};

TEST(EntryBackSolve, EachEditableResultColumnRewritesItsReadings)
{
    DigitSettingsGuard digits(false, 3);
    const BackSolveCase cases[] = {
        // m = 1 with X1 = 3: X2 = 3 - 2 = 1.
        {"measured X, first pass present", 1, 6, "1.0", {"3", "", "1", ""}},
        // Y readings both missing: Y1 = m, Y2 = -m.
        {"measured Y, both passes missing", 1, 7, "0.75", {"3", "0.75", "1", "-0.75"}},
        // X1 missing, X2 = 2: X1 = 2 m + X2.
        {"measured X, first pass missing", 2, 6, "1", {"4", "0.5", "2", "0.25"}},
        // both Y passes present: Y2 = Y1 - 2 m.
        {"measured Y, both passes present", 2, 7, "1", {"", "0.5", "2", "-1.5"}},
        // change 0.5 + reference 0.25 = m 0.75: X2 = 3 - 1.5.
        {"change X", 1, 10, "0.5", {"3", "", "1.5", ""}},
        // change Y -0.25 + reference 0.5 = 0.25: Y1 = 0.25, Y2 = -0.25.
        {"change Y", 1, 11, "-0.25", {"3", "0.25", "1", "-0.25"}},
        // deepest row: the change is the typed value; m = 0.75 + reference 1: Y2 = 0.5 - 3.5.
        {"cumulative Y, deepest row", 2, 13, "0.75", {"", "0.5", "2", "-3"}},
        // other row: change = 2 - cumulative below (-0.875); m = 2.875 + 0.5 = 3.375.
        {"cumulative Y, other row", 1, 13, "2", {"3", "3.375", "1", "-3.375"}},
        {"emptied measured value keeps the readings", 1, 6, "", {"3", "", "1", ""}},
        {"change without reference keeps the readings", 2, 10, "0.5", {"", "0.5", "2", "0.25"}},
        {"a reading column is taken as typed", 1, 2, "4", {"4", "", "1", ""}},
    };
    for (const BackSolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextMatrix m = TiltRows();
        RecalcTiltGrid(m, EntryGridState{});
        m.setText(c.row, c.col, c.typed);
        BackSolveTiltCell(m, EntryGridState{}, c.row, c.col);
        EXPECT_EQ(Cells(m, c.row, 2, 5), c.readings);
    }
}

TEST(EntryBackSolve, TheGridIsRecomputedFromTheNewReadings)
{
    DigitSettingsGuard digits(false, 3);
    TextMatrix m = TiltRows();
    RecalcTiltGrid(m, EntryGridState{});
    m.setText(1, 12, "1.25");  // cumulative X of row 1; row 2 has no measured X, so below is blank
    BackSolveTiltCell(m, EntryGridState{}, 1, 12);
    // m = 1.25 + 0.25 = 1.5: X2 = 3 - 3 = 0; measured 1.5, change 1.25, cumulative 1.25.
    EXPECT_EQ(Cells(m, 1, 2, 4), (QStringList{"3", "", "0"}));
    EXPECT_EQ(m.text(1, 6), "1.5");
    EXPECT_EQ(m.text(1, 10), "1.25");
    EXPECT_EQ(m.text(1, 12), "1.25");
}

TEST(EntryBackSolve, StrainTwinSolvesItsThreeColumns)
{
    const BackSolveCase cases[] = {
        {"measured", 1, 4, "2", {"5", "1"}},
        {"change", 1, 6, "1.5", {"5", "0"}},         // m = 1.5 + 1 = 2.5
        {"cumulative, other row", 1, 7, "3", {"5", "-3"}},  // below 0.000: m = 3 + 1 = 4
        {"cumulative, deepest row", 2, 7, "1", {"7", "1"}},  // m = 1 + 2 = 3
    };
    for (const BackSolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextMatrix m = MatrixOf(8, {{"1", "0.5", "5", "3", "", "1"}, {"2", "1.0", "7", "3", "", "2"}});
        RecalcStrainGrid(m, EntryGridState{});
        m.setText(c.row, c.col, c.typed);
        BackSolveStrainCell(m, EntryGridState{}, c.row, c.col);
        EXPECT_EQ(Cells(m, c.row, 2, 3), c.readings);
    }
}

} // namespace
