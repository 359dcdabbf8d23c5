#pragma once
// The grids that list things to open (sites, rain-gauge stations, measurements): the current row shows as a whole,
// highlighted row, and Enter or a double-click on a row opens what it lists.

#include <functional>

class FlexGrid;
class QObject;

// The current row is selected and highlighted as a whole, in the desktop's selection colours. Call it after the
// grid's back colour is set.
void HighlightCurrentRow(FlexGrid* list);

// Enter typed in the list (it takes it, whatever row is current) and a double-click on a data row run open, for as
// long as context lives; open itself reads the current row.
void OpenItemsByEnterAndDoubleClick(FlexGrid* list, QObject* context, const std::function<void()>& open);
