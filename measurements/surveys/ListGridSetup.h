#pragma once
// What the list windows of the survey work flow share: their grids' column set-up, and the
// wait cursor held while a load or save runs.

#include <Qt>
#include <cstdint>
#include <span>

class FlexGrid;

struct ListColumn {
    const char16_t* header;
    double width;            // twips; 0 leaves the column's width alone
    const char16_t* format;  // number pattern of the column, empty for none
    Qt::Alignment alignment;
};

// One title row, one fixed column, the columns as given and the back colour (red + 256 green
// + 65536 blue).
void SetUpListGrid(FlexGrid* grid, std::span<const ListColumn> columns, int32_t backColor);

// Shows the wait cursor from construction to destruction.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
