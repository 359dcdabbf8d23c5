#pragma once
// Picture cells of the grids: colour-button cells (a small button at the right edge of a cell
// whose back colour is the colour) and line-pattern cells.

class FlexGrid;

// Press look, the colour dialog at (left, top) twips on the screen, release look.
void PickCellColor(FlexGrid* grid, float left, float top);
// On a mouse press: moves to the mouse cell, then answers whether x (twips in the grid) hits
// its colour button.
bool IsColorButtonHit(FlexGrid* grid, float x);
void SetColorButtonCell(FlexGrid* grid, int row, int col);
// The cell's text is the line type n; picture n + 1 of the line patterns.
void SetPatternCell(FlexGrid* grid, int row, int col);
