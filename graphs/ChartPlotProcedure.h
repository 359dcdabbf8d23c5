#pragma once
// The shape every chart's plot procedure has, and the procedure of each graph kind.

#include "GraphSheetRecords.h"
#include "PrintJob.h"

#include <cstdint>

class ClassCrDraw;

// Draws one chart of a sheet on the job's page. The procedure works on its own copies of the
// print request, the sheet and the chart: nothing it changes reaches the caller's records. A
// failing drawing call raises and ends the chart.
using ChartPlotProcedure = void (*)(ClassCrDraw& draw, const PrintJob& printJob, const GraphSheetRecord& sheet,
                                    const GraphChartRecord& chart);

// The procedure of graph kinds 1 to 6; null for a kind that has none (0, the empty chart, and
// any other value).
ChartPlotProcedure PlotProcedureOf(int32_t graphType);
