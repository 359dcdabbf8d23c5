// Cursor moves after Enter for every input method, both layouts and both grids, depths typed in any order, and the
// cursor keeper's slide off locked cells.

#include "DigitSettingsGuard.h"
#include "EntryGridRules.h"
#include "MatrixTexts.h"
#include "ReferenceChoice.h"

namespace {

// Drives the cursor rules of both grids on plain text matrices, without a window. A first table
// checks single moves from a given cell; a second types whole lists of texts, each landing where
// the previous move left the cursor, so one wrong move misplaces what follows. In the
// first-measurement layout a move can also shift a row to its depth's place and add a new spare
// row. The last tests check the keeper, which corrects a cursor standing on a locked cell and
// reports whether an editor should open.
struct MoveCase {
    const char* name;
    // Chooses the grid width as well as the pair of functions called: 15 columns for the
    // inclinometer, 8 for the strain gauge.
    int kind;
    bool first;
    // Through the readings, 0 walks along the row, 1 goes down one column, and 2 goes down the
    // pair X1, Y1 and then the pair X2, Y2. The strain cursor does not move for 2.
    int16_t method;
    int row, col;          // before
    int toRow, toCol;      // after
};

// Three depth rows; the first-measurement layout has its spare row as a fourth.
TextMatrix GridFor(const MoveCase& c)
{
    const int cols = c.kind == InclinometerKind ? 15 : 8;
    // Column 0 stays blank here, while the later layout numbers its rows there. The blank fourth
    // row is the spare one, so a walk down this layout ends at row 4 instead of row 3.
    if (c.first) return MatrixOf(cols, {{"", "0.50"}, {"", "1.00"}, {"", "1.50"}, {"", ""}});
    return MatrixOf(cols, {{"1", "0.50"}, {"2", "1.00"}, {"3", "1.50"}});
}

TEST(EntryCursor, EnterMovesByInputMethod)
{
    DigitSettingsGuard digits(false, 3);
    const int T = InclinometerKind, S = StrainGaugeKind;
    // "Last row" means row 3 in the later layout and row 4, the spare row, in the first. Where a
    // reading of the last row "stays", it is the row that stays: the strain cursor at (3, 3) still
    // returns to column 2 of row 3.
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
        // Grid and state are new for each case, so no walk carries over. The depths already ascend
        // and nothing is typed, so the result depends on position, layout and method alone.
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
    // 0.75 stands in the spare row 4 and belongs between 0.50 and 1.00. It moves to row 2, 1.00
    // and 1.50 shift to rows 3 and 4, and a blank row 5 becomes the new spare. With the title row
    // that makes six.
    TextMatrix m = MatrixOf(15, {{"", "0.50", "1"}, {"", "1.00", "2"}, {"", "1.50", "3"}, {"", "0.75"}});
    EntryGridState state;
    state.firstMeasurement = true;
    m.setCurrent(4, 1);
    MoveTiltCursor(m, state);
    EXPECT_EQ(m.rows(), 6) << "four depths and a new spare row";
    EXPECT_EQ(m.text(2, 1), "0.75");
    EXPECT_EQ(m.text(5, 1), "");
    // The cursor must follow the depth to row 2. Left on row 4, it would put the next reading
    // beside 1.50.
    EXPECT_EQ(m.row(), 2);
    EXPECT_EQ(m.col(), 2);
}

struct TypingCase {
    const char* name;
    int kind;
    int16_t method;
    QList<QStringList> depths;  // rows before typing, column 1 on; the spare row follows them
    int row, col;               // where the cursor starts
    QStringList typed;          // each text typed and ended by Enter; "@r,c" is a click on that cell
    QList<QStringList> rows;    // columns 1 to the last reading afterwards, the spare row included
    // The final cursor shows where the next text would go, which the cell texts alone cannot tell.
    int toRow, toCol;
};

// The first-measurement layout typed into as the window does: each text stored in the current cell, the cursor moved,
// the grid recomputed.
TextMatrix Typed(const TypingCase& c)
{
    // One row for the titles and one spare. With no depths given, row 1 is itself the spare row
    // and the first text typed there is a depth.
    TextMatrix m(int(c.depths.size()) + 2, c.kind == InclinometerKind ? 15 : 8);
    // The blank in front fills column 0, so that the given texts start at the depth in column 1.
    for (int r = 0; r < c.depths.size(); ++r) m.setRowTexts(r + 1, QStringList{""} + c.depths[r]);
    // One state serves the whole list of texts, so whatever a move records in it lasts until the
    // case ends.
    EntryGridState state;
    state.firstMeasurement = true;
    state.inputType = c.method;
    m.setCurrent(c.row, c.col);
    for (const QString& text : c.typed) {
        if (text.startsWith(u'@')) {
            // For "@1,5" the row is taken after dropping the "@", giving 1; the column is the part
            // after the comma, 5, which the "@" does not touch. A click only places the cursor:
            // nothing is stored, moved on or recomputed.
            m.setCurrent(text.mid(1).section(u',', 0, 0).toInt(), text.section(u',', 1).toInt());
            continue;
        }
        // An empty text is stored and ended by Enter like the others. On the spare row's depth,
        // under methods 1 and 2, it ends the column of depths and sends the cursor to the first
        // reading of row 1.
        m.setText(m.row(), m.col(), text);
        if (c.kind == InclinometerKind) {
            // The move comes before the recalculation because it can reorder the rows; the
            // computed columns are then worked out for the rows in their new places.
            MoveTiltCursor(m, state);
            RecalcTiltGrid(m, state);
        } else {
            MoveStrainCursor(m, state);
            RecalcStrainGrid(m, state);
        }
    }
    return m;
}

// In "bottom up", 20 and its readings fill row 1. 19.5 is typed into the spare row 2, moves up to
// row 1 and takes its readings there, while 20 slides to row 2 with its own. After the last
// reading the cursor must skip 20 and go to the spare row 3; stopping at row 2 would let the next
// depth overwrite 20.
TEST(EntryCursor, DepthsTypedInAnyOrderKeepTheirReadings)
{
    DigitSettingsGuard digits(false, 3);
    const int T = InclinometerKind, S = StrainGaugeKind;
    // Lists of five and three null strings, the expected spare row. QString compares null and
    // empty as equal, so they match blank cells.
    const QStringList none5(5), none3(3);
    // Where 1 is changed to 2.5, its row moves below 2 and takes a1 to a4 in row 2. The walk then
    // has to go back up to 2 in row 1, on to 3 in row 3, and only then to the spare row. Only
    // texts are compared, so labels such as a1 can serve as readings and show which row they
    // travelled with.
    const TypingCase cases[] = {
        {"tilt 0: ascending", T, 0, {}, 1, 1,
         {"1", "11", "12", "13", "14", "2", "21", "22", "23", "24", "3", "31", "32", "33", "34"},
         {{"1", "11", "12", "13", "14"}, {"2", "21", "22", "23", "24"}, {"3", "31", "32", "33", "34"}, none5}, 4, 1},
        {"tilt 0: bottom up", T, 0, {}, 1, 1,
         {"20", "1", "2", "3", "4", "19.5", "5", "6", "7", "8", "19", "9", "10", "11", "12"},
         {{"19", "9", "10", "11", "12"}, {"19.5", "5", "6", "7", "8"}, {"20", "1", "2", "3", "4"}, none5}, 4, 1},
        {"tilt 0: mixed", T, 0, {}, 1, 1,
         {"3", "31", "32", "33", "34", "1", "11", "12", "13", "14", "2", "21", "22", "23", "24"},
         {{"1", "11", "12", "13", "14"}, {"2", "21", "22", "23", "24"}, {"3", "31", "32", "33", "34"}, none5}, 4, 1},
        {"tilt 0: equal depths keep the order typed", T, 0, {}, 1, 1,
         {"2", "21", "1", "-21", "-1", "2", "22", "1", "-22", "-1"},
         {{"2", "21", "1", "-21", "-1"}, {"2", "22", "1", "-22", "-1"}, none5}, 3, 1},
        {"tilt 0: equal depths written two ways", T, 0, {}, 1, 1,
         {"2", "21", "1", "-21", "-1", "2.0", "22", "1", "-22", "-1"},
         {{"2", "21", "1", "-21", "-1"}, {"2.0", "22", "1", "-22", "-1"}, none5}, 3, 1},
        {"tilt 0: down the depths made beforehand", T, 0, {{"1"}, {"2"}, {"3"}}, 1, 1,
         {"1", "11", "12", "13", "14", "2", "21", "22", "23", "24", "3", "31", "32", "33", "34"},
         {{"1", "11", "12", "13", "14"}, {"2", "21", "22", "23", "24"}, {"3", "31", "32", "33", "34"}, none5}, 4, 1},
        {"tilt 0: a depth made beforehand changed to a deeper one", T, 0, {{"1"}, {"2"}, {"3"}}, 1, 1,
         {"2.5", "a1", "a2", "a3", "a4", "2", "b1", "b2", "b3", "b4", "3", "c1", "c2", "c3", "c4"},
         {{"2", "b1", "b2", "b3", "b4"}, {"2.5", "a1", "a2", "a3", "a4"}, {"3", "c1", "c2", "c3", "c4"}, none5}, 4, 1},
        {"tilt 0: a depth made beforehand changed to a shallower one", T, 0, {{"1"}, {"2"}, {"3"}}, 1, 1,
         {"1", "a1", "a2", "a3", "a4", "0.5", "b1", "b2", "b3", "b4", "3", "c1", "c2", "c3", "c4"},
         {{"0.5", "b1", "b2", "b3", "b4"}, {"1", "a1", "a2", "a3", "a4"}, {"3", "c1", "c2", "c3", "c4"}, none5}, 4, 1},
        {"tilt 0: two depths changed, each past the other", T, 0, {{"1"}, {"2"}, {"3"}, {"4"}}, 1, 1,
         {"2.5", "a1", "a2", "a3", "a4", "3.5", "b1", "b2", "b3", "b4", "3", "c1", "c2", "c3", "c4", "4", "d1", "d2",
          "d3", "d4"},
         {{"2.5", "a1", "a2", "a3", "a4"}, {"3", "c1", "c2", "c3", "c4"}, {"3.5", "b1", "b2", "b3", "b4"},
          {"4", "d1", "d2", "d3", "d4"}, none5}, 5, 1},
        {"tilt 0: a reading clicked in its own row keeps the walk", T, 0, {}, 1, 1,
         {"20", "1", "2", "3", "4", "19.5", "5", "@1,5", "8", "19"},
         {{"19", "", "", "", ""}, {"19.5", "5", "", "", "8"}, {"20", "1", "2", "3", "4"}, none5}, 1, 2},
        {"tilt 0: a row typed into the spare row, clicked again later, goes on to the spare row", T, 0, {}, 1, 1,
         {"20", "1", "2", "3", "4", "19.5", "5", "6", "7", "8", "@1,5", "8.5"},
         {{"19.5", "5", "6", "7", "8.5"}, {"20", "1", "2", "3", "4"}, none5}, 3, 1},
        {"tilt 0: a click within the row the walk reached keeps the walk", T, 0, {{"1"}, {"2"}, {"3"}}, 1, 1,
         {"2.5", "a1", "a2", "a3", "a4", "@1,5", "b4"},
         {{"2", "", "", "", "b4"}, {"2.5", "a1", "a2", "a3", "a4"}, {"3", "", "", "", ""}, none5}, 3, 1},
        {"tilt 0: a click into another row starts the walk afresh there", T, 0, {{"1"}, {"2"}, {"3"}}, 1, 1,
         {"1", "a1", "a2", "a3", "a4", "2", "@1,5", "a5"},
         {{"1", "a1", "a2", "a3", "a5"}, {"2", "", "", "", ""}, {"3", "", "", "", ""}, none5}, 2, 1},
        {"strain 0: a row typed into the spare row, clicked again later, goes on to the spare row", S, 0, {}, 1, 1,
         {"20", "1", "2", "19.5", "3", "4", "@1,3", "4.5"}, {{"19.5", "3", "4.5"}, {"20", "1", "2"}, none3}, 3, 1},
        {"tilt 1: depths down bottom up, then the first readings", T, 1, {}, 1, 1,
         {"20", "19.5", "19", "", "1", "2", "3"},
         {{"19", "1", "", "", ""}, {"19.5", "2", "", "", ""}, {"20", "3", "", "", ""}, none5}, 4, 2},
        {"tilt 2: depths down mixed, then the first pairs", T, 2, {}, 1, 1,
         {"3", "1", "2", "", "11", "12", "21", "22", "31", "32"},
         {{"1", "11", "12", "", ""}, {"2", "21", "22", "", ""}, {"3", "31", "32", "", ""}, none5}, 4, 2},
        {"strain 0: bottom up", S, 0, {}, 1, 1,
         {"20", "1", "2", "19.5", "3", "4", "19", "5", "6"},
         {{"19", "5", "6"}, {"19.5", "3", "4"}, {"20", "1", "2"}, none3}, 4, 1},
        {"strain 0: equal depths", S, 0, {}, 1, 1,
         {"2", "1", "2", "2", "3", "4"}, {{"2", "1", "2"}, {"2", "3", "4"}, none3}, 3, 1},
        {"strain 0: down the depths made beforehand, then the spare row's depth", S, 0, {{"1"}, {"2"}, {"3"}}, 1, 2,
         {"11", "12", "21", "22", "31", "32"}, {{"1", "11", "12"}, {"2", "21", "22"}, {"3", "31", "32"}, none3}, 4, 1},
        {"strain 0: a depth made beforehand changed past the next ones", S, 0, {{"1"}, {"2"}, {"3"}, {"4"}}, 1, 1,
         {"3.5", "a1", "a2", "b1", "b2", "c1", "c2", "d1", "d2"},
         {{"2", "b1", "b2"}, {"3", "c1", "c2"}, {"3.5", "a1", "a2"}, {"4", "d1", "d2"}, none3}, 5, 1},
        {"strain 1: depths down bottom up, then the first passes", S, 1, {}, 1, 1,
         {"20", "19.5", "19", "", "1", "2", "3"}, {{"19", "1", ""}, {"19.5", "2", ""}, {"20", "3", ""}, none3}, 4, 2},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The depth and four readings end at column 5, the depth and two readings at column 3. The
        // computed columns beyond are not compared.
        const int lastReading = c.kind == InclinometerKind ? 5 : 3;
        const TextMatrix m = Typed(c);
        QList<QStringList> rows;
        // Going to the last grid row takes in the spare row, so a missing or surplus row fails the
        // comparison as well as a misplaced text.
        for (int r = 1; r < m.rows(); ++r) rows << Cells(m, r, 1, lastReading);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(m.row(), c.toRow);
        EXPECT_EQ(m.col(), c.toCol);
    }
}

struct KeeperCase {
    const char* name;
    bool first;
    // Decides whether the reference columns are locked: with TypedReference they can be edited,
    // with reference 1 the cursor is pushed off them.
    int16_t referenceNo;
    // 1 is select mode, in which the cursor may stand on an editable cell without an editor being
    // asked for.
    int16_t editMode;
    bool editorOpen;
    int row, col;
    int toRow, toCol;
    // The keeper's return value: true asks for an editor on the cell where the cursor ended up.
    bool opens;
};

TEST(EntryCursor, KeeperSlidesOffLockedCellsAndOpensTheEditor)
{
    // The direction of the correction matters for the result. Sliding left off a reference or the
    // resultant returns false even though the new cell is editable, while moving right from the
    // depth or down from the title row returns true.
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
        // The colouring gets the same state as the keeper, so both work from one layout and one
        // choice of reference.
        ColorTiltGrid(m, state);
        m.setCurrent(c.row, c.col);
        // The call may change the matrix's current cell, so the position is read only after it.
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
    // Column 7 is the last of eight and can be edited, unlike the last column of the inclinometer
    // grid, the resultant, from which the cursor slides to column 13.
    m.setCurrent(1, 7);
    EXPECT_TRUE(KeepStrainCursor(m, state, false)) << "the cumulative change is editable";
    // Column 5 is the reference, locked under the default state, so the cursor slides to the
    // measured value in column 4 and no editor is asked for.
    m.setCurrent(1, 5);
    EXPECT_FALSE(KeepStrainCursor(m, state, false));
    EXPECT_EQ(m.col(), 4);
}

} // namespace
