#pragma once
// What the list windows of the survey work flow share: their grids' column set-up, their named
// menu separators, and the wait cursor held while a load or save runs.

#include <Qt>
#include <cstdint>
#include <span>

class FlexGrid;
class QWidget;

struct ListColumn {
    const char16_t* header;
    double width;            // twips; 0 leaves the column's width alone
    const char16_t* format;  // number pattern of the column, empty for none
    Qt::Alignment alignment;
};

// One title row, one fixed column, the columns as given, the back colour (red + 256 green
// + 65536 blue) and the current row highlighted as a whole.
void SetUpListGrid(FlexGrid* grid, std::span<const ListColumn> columns, int32_t backColor);

// The window's menu separators keep their names (mnuEdirBar1, mnuEditBar0, ...): every action
// of the window named so becomes a separator.
void MakeNamedSeparators(QWidget* window);

// Shows the wait cursor from construction to destruction.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
