#pragma once
// The cumulative change profile chart (graph kind 3): one profile line per selected measurement
// and switched-on series (Ｘ, Ｙ, resultant) against depth, either each at its date within the
// sheet's period (time layout) or all over one scale in the middle (overlay layout, Overwrite).
// Its two procedures are DrawCumulativeProfile (one measurement's lines) and DrawProfileScale
// (a change scale).

#include "ChartPlotProcedure.h"

// Draws the chart on copies of the three records (see ChartPlotProcedure), with the measurements
// of CurrentSurvey and the axis title of PlannerKind. A full scale (AxisX_Max) of 0 draws no
// profile and no change scale; frame, axes and titles are drawn as usual.
void PlotCumulativeProfileChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                                const GraphChartRecord& chart);
