// Cursor moves after Enter for every input method, both layouts and both grids, and the
// cursor keeper's slide off locked cells.

#include "DigitSettingsGuard.h"
#include "EntryGridRules.h"
#include "MatrixTexts.h"
#include "ReferenceChoice.h"

namespace {

struct MoveCase {
    const char* name;
    int kind;
    bool first;
    int16_t method;
    int row, col;          // before
    int toRow, toCol;      // after
};

// Three depth rows; the first-measurement layout has its spare row as a fourth.
TextMatrix GridFor(const MoveCase& c)
{
    const int cols = c.kind == InclinometerKind ? 15 : 8;
    if (c.first) return MatrixOf(cols, {{"", "0.50"}, {"", "1.00"}, {"", "1.50"}, {"", ""}});
    return MatrixOf(cols, {{"1", "0.50"}, {"2", "1.00"}, {"3", "1.50"}});
}

TEST(EntryCursor, EnterMovesByInputMethod)
{
    DigitSettingsGuard digits(false, 3);
    const int T = InclinometerKind, S = StrainGaugeKind;
    const MoveCase cases[] = {
        {"tilt 0: X1 to Y1", T, false, 0, 1, 2, 1, 3},
        {"tilt 0: Y1 to X2", T, false, 0, 1, 3, 1, 4},
        {"tilt 0: Y2 to X1 of the next row", T, false, 0, 1, 5, 2, 2},
        {"tilt 0: Y2 of the last row to its X1", T, false, 0, 3, 5, 3, 2},
        {"tilt 0: first layout Y2 to the next depth", T, true, 0, 1, 5, 2, 1},
        {"tilt 0: measured Y to measured X of the next row", T, false, 0, 1, 7, 2, 6},
        {"tilt 0: cumulative Y of the last row stays in its row", T, false, 0, 3, 13, 3, 12},
        {"tilt 0: measured X to measured Y", T, false, 0, 2, 6, 2, 7},
        {"tilt 1: down the column", T, false, 1, 1, 2, 2, 2},
        {"tilt 1: X1 of the last row to Y1 of row 1", T, false, 1, 3, 2, 1, 3},
        {"tilt 2: X1 to Y1", T, false, 2, 1, 2, 1, 3},
        {"tilt 2: Y1 to X1 of the next row", T, false, 2, 1, 3, 2, 2},
        {"tilt 2: Y1 of the last row to X2 of row 1", T, false, 2, 3, 3, 1, 4},
        {"tilt 2: Y2 of the last row to the first editable column", T, false, 2, 3, 5, 1, 2},
        {"tilt 2: first layout, Y2 of the last row to the depth", T, true, 2, 4, 5, 1, 1},
        {"tilt 2: depth of the spare row to X1 of row 1", T, true, 2, 4, 1, 1, 2},
        {"tilt 2: depth to the next depth", T, true, 2, 1, 1, 2, 1},
        {"tilt 2: the resultant does not move", T, false, 2, 2, 14, 2, 14},
        {"strain 0: first pass to second pass", S, false, 0, 1, 2, 1, 3},
        {"strain 0: second pass to the next row", S, false, 0, 1, 3, 2, 2},
        {"strain 0: second pass of the last row stays", S, false, 0, 3, 3, 3, 2},
        {"strain 0: measured value down its column", S, false, 0, 1, 4, 2, 4},
        {"strain 0: cumulative change of the last row stays", S, false, 0, 3, 7, 3, 7},
        {"strain 0: reference to change", S, false, 0, 1, 5, 1, 6},
        {"strain 1: last row of the first pass to row 1 second pass", S, false, 1, 3, 2, 1, 3},
        {"strain 1: last row of the measured value stays in its column", S, false, 1, 3, 4, 1, 4},
        {"strain 2 is no method of the strain window", S, false, 2, 1, 2, 1, 2},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextMatrix m = GridFor(c);
        EntryGridState state;
        state.firstMeasurement = c.first;
        state.inputType = c.method;
        m.setCurrent(c.row, c.col);
        if (c.kind == InclinometerKind) MoveTiltCursor(m, state);
        else MoveStrainCursor(m, state);
        EXPECT_EQ(m.row(), c.toRow);
        EXPECT_EQ(m.col(), c.toCol);
    }
}

TEST(EntryCursor, ADepthTypedIntoTheSpareRowMovesToItsPlaceAndTheCursorFollows)
{
    DigitSettingsGuard digits(false, 3);
    TextMatrix m = MatrixOf(15, {{"", "0.50", "1"}, {"", "1.00", "2"}, {"", "1.50", "3"}, {"", "0.75"}});
    EntryGridState state;
    state.firstMeasurement = true;
    m.setCurrent(4, 1);
    MoveTiltCursor(m, state);
    EXPECT_EQ(m.rows(), 6) << "four depths and a new spare row";
    EXPECT_EQ(m.text(2, 1), "0.75");
    EXPECT_EQ(m.text(5, 1), "");
    EXPECT_EQ(m.row(), 2);
    EXPECT_EQ(m.col(), 2);
}

struct KeeperCase {
    const char* name;
    bool first;
    int16_t referenceNo;
    int16_t editMode;
    bool editorOpen;
    int row, col;
    int toRow, toCol;
    bool opens;
};

TEST(EntryCursor, KeeperSlidesOffLockedCellsAndOpensTheEditor)
{
    const KeeperCase cases[] = {
        {"a locked reference slides left", false, 1, 0, false, 1, 8, 1, 7, false},
        {"a typed reference is editable", false, TypedReference, 0, false, 1, 8, 1, 8, true},
        {"the resultant slides left", false, 1, 0, false, 2, 14, 2, 13, false},
        {"the fixed depth becomes the first reading", false, 1, 0, false, 2, 1, 2, 2, true},
        {"the first layout's depth is editable", true, 1, 0, false, 2, 0, 2, 1, true},
        {"the title row becomes row 1", false, 1, 0, false, 0, 3, 1, 3, true},
        {"select mode opens no editor", false, 1, 1, false, 1, 3, 1, 3, false},
        {"an open editor stays", false, 1, 0, true, 1, 3, 1, 3, false},
    };
    for (const KeeperCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextMatrix m = MatrixOf(15, {{"1", "0.5"}, {"2", "1.0"}, {"3", "1.5"}});
        EntryGridState state;
        state.firstMeasurement = c.first;
        state.referenceNo = c.referenceNo;
        state.editMode = c.editMode;
        ColorTiltGrid(m, state);
        m.setCurrent(c.row, c.col);
        const bool opens = KeepTiltCursor(m, state, c.editorOpen);
        EXPECT_EQ(m.row(), c.toRow);
        EXPECT_EQ(m.col(), c.toCol);
        EXPECT_EQ(opens, c.opens);
    }
}

TEST(EntryCursor, StrainKeeperStopsAtItsLastColumn)
{
    TextMatrix m = MatrixOf(8, {{"1", "0.5"}});
    EntryGridState state;
    ColorStrainGrid(m, state);
    m.setCurrent(1, 7);
    EXPECT_TRUE(KeepStrainCursor(m, state, false)) << "the cumulative change is editable";
    m.setCurrent(1, 5);
    EXPECT_FALSE(KeepStrainCursor(m, state, false));
    EXPECT_EQ(m.col(), 4);
}

} // namespace
