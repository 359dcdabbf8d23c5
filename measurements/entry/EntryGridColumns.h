#pragma once
// Where each value of a depth row stands in the two entry grids, the back colours that tell
// computed, locked and typed-reference cells apart, and the window's editing state.

#include <cstdint>
#include <vector>

// Computed cells the user may overwrite (back-solved).
inline constexpr int ComputedCellColor = 0xC0FFFF;
// Locked cells: the cursor keeper slides off them.
inline constexpr int LockedCellColor = 0xC0E0FF;
// The grid's own background, RGB(255, 255, 240).
inline constexpr int EntryGridBackColor = 255 + 256 * 255 + 65536 * 240;
// The system's window-background colour (typed reference values).
int WindowBackgroundColor();

// Columns of one instrument kind; an axis a is X (0) or Y (1), the strain grid has X only.
struct EntryGridColumns {
    int kind;          // InclinometerKind or StrainGaugeKind
    int count;         // columns, 0 (№) included
    int axes;          // 2 or 1
    int reading1[2];
    int reading2[2];
    int measured[2];
    int reference[2];
    int change[2];
    int cumulative[2];
    int resultant;     // -1 when the grid has none
    int lastCol() const { return count - 1; }
};

inline constexpr EntryGridColumns TiltColumns{1, 15, 2, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, 14};
inline constexpr EntryGridColumns StrainColumns{2, 8, 1, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}, -1};

// What the rules keep of the typing since the grid was last tidied as a whole (on showing, after the depth dialog or
// the chart). `added`: the rows whose depth was typed into the spare row. The cursor's walk down the rows by Enter: the
// rows whose depth was entered on it (the latest last), where the latest one went (0 when it was dropped), the row that
// came after it as typed (the spare row for an added row) and the row where the last move left the cursor; a cursor
// found in another row at the next Enter was moved there by the user, and the walk starts afresh from it. Rows are
// counted at their places now.
struct TypedRowTrail {
    std::vector<int> added;
    std::vector<int> walked;
    int row = 0;
    int next = 0;
    int atRow = -1;
};

// The window's editing state the rules read and write.
struct EntryGridState {
    int16_t inputType = 0;        // 0 行単位(横), 1 列単位(縦), 2 項目単位
    int16_t editMode = 0;         // 0 input, 1 select
    bool firstMeasurement = false;
    int16_t referenceNo = 0;      // list index of the reference, TypedReference for "入力"
    // Fixed columns of the layout: 1 in the first-measurement layout (depth editable), else 2.
    int fixedCols() const { return firstMeasurement ? 1 : 2; }
    TypedRowTrail trail;
};
