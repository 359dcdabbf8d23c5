// The plot procedure of each graph kind.

#include "ChartPlotProcedure.h"

#include "PlotGraph01.h"
#include "PlotGraph02.h"
#include "PlotGraph03.h"

ChartPlotProcedure PlotProcedureOf(int32_t graphType) {
    switch (graphType) {
    case 1:
        return PlotWaterLevelChart;
    case 2:
        return PlotRainfallChart;
    case 3:
        return PlotCumulativeProfileChart;
    default:
        return nullptr;
    }
}
