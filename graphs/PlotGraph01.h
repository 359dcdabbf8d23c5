#pragma once
// The water-level chart (graph kind 1): the level in the hole at every measurement of the open
// survey over the sheet's period, its axis growing downwards in GL-m.

#include "ChartPlotProcedure.h"

// Draws the chart on copies of the three records (see ChartPlotProcedure). The levels are those
// of CurrentSurvey, plotted when the request's instrument kind is 1 or 2.
void PlotWaterLevelChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                         const GraphChartRecord& chart);
