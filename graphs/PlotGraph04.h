#pragma once
// The change-by-depth chart (graph kind 4) and what graph kinds 4 to 6 share: the chart frame
// with the plot area over the sheet's period, and the depth axis of kinds 4 and 5.

#include "ChartPlotProcedure.h"
#include "DateAxis.h"
#include "SurveyRecords.h"

#include <cstdint>

// One chart of kind 4, 5 or 6 opened on the page: the plot area (sheet millimetres, y upward),
// the copies of the measurements, the dates of the selected ones and the measurement count.
struct DepthChartFrame {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    EntryList<MeasurementRecord> measurements;
    PlotDateList dates;
    int count = 0;
    // The number of depth rows of measurement 1 (0 without measurements).
    int depthRows() const { return count >= 1 ? measurements[1].Rows.UpperBound() : 0; }
};

// Opens a chart of graph kind 4, 5 or 6 on the sheet's copy and the chart's copy: origin 6, the
// frame, the sheet prepared for plotting, the left and bottom axes, the date axis (kind 3, when
// the kind shows one), the title and the vertical axis title. Fills the chart's date axis (the
// sheet's period from left to right) and its depth axis (0 at the top to AxisY_Max at the bottom).
DepthChartFrame OpenDepthChart(ClassCrDraw& draw, int32_t graphKind, GraphSheetRecord& sheet,
                               GraphChartRecord& chart);

// The depth axis on the left of the plot area: header lines, "深度" and "GL-m", ticks labelled
// every AxisY_Step from 0 (none at 0) and the dotted minor grid. Leaves font 2.
void DrawDepthAxis(ClassCrDraw& draw, const DepthChartFrame& frame, const GraphChartRecord& chart);

// Draws one chart of kind 4 on copies of the three records, with the measurements of
// CurrentSurvey, the units of printJob's instrument kind and the axis title of PlannerKind.
void PlotDepthHistoryChart(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                           const GraphChartRecord& chart);

// The sign of the data for the overlay layout: over the switched-on series, the selected
// measurements dated inside the date axis and every depth row of measurement 1's count (a row a
// measurement lacks counts as missing), the present cumulative changes with 0 included: 1 when
// only positive ones exist, -1 when only negative ones, 0 otherwise.
int16_t GetDepthHistorySign(const DepthChartFrame& frame, const GraphSheetRecord& sheet,
                            const GraphChartRecord& chart);

// The change of a series (1 Ｘ, 2 Ｙ, 3 resultant) or its cumulative change at a depth row of a
// measurement; MissingValue when the measurement has no such row.
double RowChange(const MeasurementRecord& m, int row, int series);
double RowCumulativeChange(const MeasurementRecord& m, int row, int series);
