#pragma once
// The rainfall chart (graph kind 2): a bar per day of the survey's rain-gauge station over the
// sheet's period, with the effective rainfall on the same axis and the cumulative rainfall
// against an outer scale.

#include "ChartPlotProcedure.h"

#include <cstdint>

// The factor of the outer (cumulative) scale for a 累積雨量軸 index: 2, 3, 5, 10, 20 for 0 to 4;
// 10 for any other value.
double CumulativeScaleFactor(int32_t index);

// Draws the chart on copies of the three records (see ChartPlotProcedure). With an instrument
// kind of 1 or 2 it first loads CurrentSurvey's station into CurrentRainfallStation (replacing
// the station held there; a station that cannot be loaded leaves an empty one) and accumulates
// its daily and monthly totals. The daily axis always starts at 0. Bars and curves cover every day
// of the period, however long.
void PlotRainfallChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                       const GraphChartRecord& chart);
