#pragma once
// The plot area of a chart over the sheet's period with its value axis on the left (water level,
// rainfall), and that axis's ticks, labels and grid.

#include "GraphSheetRecords.h"

#include <QString>

class ClassCrDraw;

struct PlotArea {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

// Left OffsetX + 30, right OffsetX + SizeX; the bottom 10 mm above OffsetY when a date axis
// hangs below it (DateType 1 or more), the top 10 mm below the chart's top edge when it has a
// title.
PlotArea TimeChartArea(const GraphChartRecord& chart);
// The left and bottom axis lines of the area.
void DrawPlotAreaAxes(ClassCrDraw& draw, const PlotArea& area);
// Font 2; a 1.5 mm tick left of the area at every step of the axis from its minimum, labelled
// with the value in the pattern 2 mm further left; then, when the axis has a minor division,
// dotted grid lines across the area at every minor step.
void DrawValueAxisTicks(ClassCrDraw& draw, const AxisSetting& axis, const PlotArea& area, const QString& pattern);
