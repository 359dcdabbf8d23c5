#pragma once
// Moves the line and mark styles of one graph sheet between the planner's working copy and the
// series-style grid: mode 1 fills the grid, any other mode reads it back. The sheet and chart are
// the ones named by the source window's status panels "図面№" and "グラフ№".

#include <QString>
#include <cstdint>

class QWidget;
class frmDataLine;

// Per depth: rows (c - 1) x D + k for component c (Ｘ, Ｙ, 合成) of depth row k, shown when the
// depth is selected on the sheet and series c of the chart is on. Per measurement: row k for
// measurement k, shown when it is selected. Hidden rows are filled and read back as well. The
// fill enlarges a too small line table; the read-back keeps a stored number wherever a cell holds
// no whole number from 0 to 32767.
void BindSeriesStyles(int32_t mode, QWidget* source, frmDataLine* window, bool perDepth);

// The colour a grid cell shows for a stored colour: 0 is shown (and so stored back) as 1.
int32_t StyleColorForGrid(int32_t color);

// The largest width or size a style holds.
inline constexpr int32_t StyleNumberHigh = 32767;

// A style number typed into the grid: a whole number from 0 to StyleNumberHigh, else -1.
int32_t ReadStyleNumber(const QString& text);
