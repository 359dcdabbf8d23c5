// The plot procedure of each graph kind.

#include "ChartPlotProcedure.h"

#include "PlotGraph01.h"
#include "PlotGraph02.h"
#include "PlotGraph03.h"
#include "PlotGraph04.h"
#include "PlotGraph05.h"
#include "PlotGraph06.h"

// A new kind needs its case here and a function with exactly the signature of ChartPlotProcedure,
// since each return converts the function to that pointer type.
ChartPlotProcedure PlotProcedureOf(int32_t graphType) {
    switch (graphType) {
    case 1:
        return PlotWaterLevelChart;
    case 2:
        return PlotRainfallChart;
    case 3:
        return PlotCumulativeProfileChart;
    case 4:
        return PlotDepthHistoryChart;
    case 5:
        return PlotDirectionByDepthChart;
    case 6:
        return PlotDirectionChart;
    default:
        // Callers must test for null before calling the result.
        return nullptr;
    }
}
