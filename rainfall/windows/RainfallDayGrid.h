#pragma once
// The daily grid of the entry window: columns "日付", "雨量" and the remarks, one station day a
// row below the title row, and one empty row after the last day.

#include "RainfallEntryRows.h"

class FlexGrid;

// Titles, widths and formats of the three columns.
void SetupRainfallDayGrid(FlexGrid& grid);
// The texts of rows 1 to the last, the empty last row included.
QList<RainfallDayText> ReadDayTexts(const FlexGrid& grid);
// The grid emptied to its title row, then the rows and one empty row; that row's date cell
// becomes current.
void ShowDayTexts(FlexGrid& grid, const QList<RainfallDayText>& rows);
