#pragma once
// The band of labels above an entry grid that names its columns (the grid's own title row
// stays empty): groups, pass and formula captions, and in the inclinometer window the axes.

#include "EntryGridColumns.h"
#include "SurveyRecords.h"

class FlexGrid;
class QPushButton;
class QWidget;

// Creates the band's labels in the grid's parent and lays them over the grid's columns; the
// depth-column button takes the band's last line over column 1.
void BuildHeaderBand(FlexGrid* grid, const EntryGridColumns& columns, QPushButton* depthButton);
