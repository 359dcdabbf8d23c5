#pragma once
// The direction-of-change chart (graph kind 6): the plan-view trace of the cumulative change of
// every depth row of a measurement, from the deepest row up, inside a circle marked X+ (down),
// X- (up), Y+ (left) and Y- (right); one circle per measurement above its date (time layout), or
// one circle in the middle with every trace and a legend of dates (overlay layout, Overwrite).

#include "ChartPlotProcedure.h"
#include "PlotPoint.h"

// Draws one chart of kind 6 on copies of the three records with the measurements of
// CurrentSurvey. The first measurement and measurements dated outside the sheet's period draw
// nothing; a missing cumulative change breaks the trace; an AxisX_Max of 0 draws no trace and no
// inner circle (frame, axes, titles, circles and legend are drawn as usual).
void PlotDirectionChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                        const GraphChartRecord& chart);

// The font of the direction labels for a circle of radius s: 2 below 10, s / 5 below 25, else 5.
double DirectionLabelFont(double s);

// The trace point of a cumulative change (x, y) around the centre c: X+ down, Y+ left, radius s
// for a change of max; an absent point when a change is missing or max is 0.
PlotPoint DirectionTracePoint(const PlotPoint& c, double x, double y, double max, double s);
