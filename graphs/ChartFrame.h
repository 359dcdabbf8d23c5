#pragma once
// The box around a chart.

#include "GraphSheetRecords.h"

class ClassCrDraw;

// When FrameFlag is set, the chart's rectangle (OffsetX, OffsetY, SizeX, SizeY) as a solid box
// of width 1 in colour 0; then Redraw in every case.
void DrawChartFrame(ClassCrDraw& draw, const GraphChartRecord& chart);
