#pragma once
// Moving depth rows between a measurement and the cells of an entry grid: the grid filled for
// the measurement the window opens, and the rows read back (or handed to and from the chart).

#include "EntryCells.h"
#include "SurveyRecords.h"

#include <cstdint>

// Fills the grid for measurement `measurementNo` of `survey` (-1 for a new one): the depths of
// measurement 1, and for a new later measurement measurement 1's measured values as reference
// values; for an existing one its numbers, readings and stored values (blank changes for
// measurement 1). Readings of the inclinometer grid take the input digits, the strain grid two
// decimals, stored values three decimals. One row beyond the longer list stays empty.
void FillTiltGrid(EntryCells& cells, const SurveyRecord& survey, int measurementNo);
void FillStrainGrid(EntryCells& cells, const SurveyRecord& survey, int measurementNo);

// Mode 1: rows to grid (row count from the list, columns 2 to 14 of the rows that have a depth,
// numbering the list rows; a row without a depth, such as the spare row, keeps its cells);
// any other mode: a new list read from every grid row, every field the grid lacks zero.
void BindTiltDepthGrid(int32_t mode, EntryList<DepthRow>& rows, EntryCells& cells);
// The strain grid's exchange, columns 1 to 7 (X only); the Y fields of new rows stay zero.
void BindStrainDepthGrid(int32_t mode, EntryList<DepthRow>& rows, EntryCells& cells);
