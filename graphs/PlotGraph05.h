#pragma once
// The direction-by-depth chart (graph kind 5): at every selected date and depth, a short line
// from (date, depth) that shows the direction and size of the change in the X-Y plane (X to the
// right, Y downwards, AxisX_Len millimetres for a change of AxisX_Max).

#include "ChartPlotProcedure.h"
#include "PlotPoint.h"

// Draws one chart of kind 5 on copies of the three records with the measurements of
// CurrentSurvey. A point with either coordinate missing is skipped whole (no cross, no line);
// an AxisX_Max of 0 draws no change lines; frame, axes, titles and key are drawn as usual.
void PlotDirectionByDepthChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                               const GraphChartRecord& chart);

// The end of the change line of (vx, vy) drawn from p: vx to the right and vy downwards, len
// millimetres for a change of max; an absent point when a change is missing or max is 0.
PlotPoint DirectionVectorEnd(const PlotPoint& p, double vx, double vy, double max, double len);
