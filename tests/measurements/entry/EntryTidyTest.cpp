// Tidying: rows sorted by depth (stable), rows without a depth dropped, the spare row of the
// first-measurement layout, the cursor following its row.

#include "DigitSettingsGuard.h"
#include "EntryGridRules.h"
#include "MatrixTexts.h"

namespace {

// Starts below the header row. A spare row counts and shows as an empty last text.
QStringList Column(const TextMatrix& m, int col)
{
    QStringList texts;
    for (int r = 1; r < m.rows(); ++r) texts << m.text(r, col);
    return texts;
}

// Flag 0 tidies for display, and -1 tidies for storing. A row of -1 leaves the cursor unchecked.
struct TidyCase {
    const char* name;
    bool first;
    int flag;
    int startRow;
    QStringList depths;   // column 1 afterwards
    QStringList marks;    // column 2 afterwards (tells the rows apart)
    int row;              // current row afterwards (flag 0)
};

TEST(EntryTidy, SortsDropsAndKeepsTheCursorOnItsRow)
{
    DigitSettingsGuard digits(false, 3);
    const TidyCase cases[] = {
        {"later layout: numbers as numbers, blanks dropped, equal depths in order", false, 0, 2,
         {"0.00", "0.00", "0.00", "2.00", "10.00"}, {"c", "d", "f", "a", "b"}, 4},
        {"first layout adds the spare row", true, 0, 1,
         {"0.00", "0.00", "0.00", "2.00", "10.00", ""}, {"c", "d", "f", "a", "b", ""}, 5},
        {"cursor on the second of equal depths stays on its row", false, 0, 4,
         {"0.00", "0.00", "0.00", "2.00", "10.00"}, {"c", "d", "f", "a", "b"}, 2},
        {"cursor on a dropped row goes to the last row", false, 0, 5,
         {"0.00", "0.00", "0.00", "2.00", "10.00"}, {"c", "d", "f", "a", "b"}, 5},
        {"storing: no spare row", true, -1, 1,
         {"0.00", "0.00", "0.00", "2.00", "10.00"}, {"c", "d", "f", "a", "b"}, -1},
    };
    for (const TidyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The letters name the rows. Sorted as text, 10.00 would come before 2.00; as numbers a
        // goes before b. The rows c, d and f share depth 0.00 and keep their order, and e, with a
        // blank for a depth, is dropped like g. A cursor starting on row 2 stands on a and ends on
        // row 4; starting on row 5 it stands on e, which goes, so it ends on the last row.
        TextMatrix m = MatrixOf(15, {{"", "10.00", "b"},
                                     {"", "2.00", "a"},
                                     {"", "0.00", "c"},
                                     {"", "0.00", "d"},
                                     {"", " ", "e"},
                                     {"", "0.00", "f"},
                                     {"", "", "g"}});
        m.setCurrent(c.startRow, 3);
        EntryGridState state;
        state.firstMeasurement = c.first;
        TidyTiltGrid(m, state, c.flag);
        EXPECT_EQ(Column(m, 1), c.depths);
        EXPECT_EQ(Column(m, 2), c.marks);
        if (c.row > 0) {
            EXPECT_EQ(m.row(), c.row);
            // The cursor started in column 3, so tidying follows the row but returns to the depth
            // column.
            EXPECT_EQ(m.col(), 1);
        }
    }
}

TEST(EntryTidy, RecomputesAndColoursTheRowsItKeeps)
{
    DigitSettingsGuard digits(false, 3);
    TextMatrix m = MatrixOf(15, {{"", "1.00", "4", "", "2"}, {"", "0.50", "6", "", "2"}});
    EntryGridState state;
    state.firstMeasurement = true;
    TidyTiltGrid(m, state, 0);
    // Measured X is half the difference of columns 2 and 4: (6 - 2) / 2 = 2 for depth 0.50, which
    // sorts first, and (4 - 2) / 2 = 1 for depth 1.00.
    EXPECT_EQ(Column(m, 6), (QStringList{"2", "1", ""}));
    EXPECT_EQ(m.backColor(3, 6), ComputedCellColor) << "the spare row is coloured too";
    EXPECT_EQ(m.backColor(1, 14), LockedCellColor);
}

TEST(EntryTidy, StrainTwinDropsAndSorts)
{
    TextMatrix m = MatrixOf(8, {{"", "3", "1"}, {"", "", "2"}, {"", "1", "3"}});
    m.setCurrent(1, 2);
    EntryGridState state;
    TidyStrainGrid(m, state, 0);
    EXPECT_EQ(Column(m, 1), (QStringList{"1", "3"}));
    EXPECT_EQ(Column(m, 2), (QStringList{"3", "1"}));
    // The cursor was on depth 3, which moves from row 1 to row 2 once depth 1 is sorted above it.
    EXPECT_EQ(m.row(), 2);
}

} // namespace
