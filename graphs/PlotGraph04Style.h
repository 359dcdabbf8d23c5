#pragma once
// The line and mark style of one series of a depth or direction chart, from the chart's series
// style or from a sheet's line record, with the legend sample and the mark it draws.

#include "GraphSheetRecords.h"
#include "PlotPoint.h"

#include <QString>

#include <cstdint>

class ClassCrDraw;

struct SeriesDrawStyle {
    int32_t lineType = 0;
    int32_t lineWidth = 0;
    int32_t lineColor = 0;
    QString mark;
    double markSize = 0;
    int32_t markColor = 0;

    // True when a mark is drawn: a mark character and a size above 0.
    bool hasMark() const { return !mark.isEmpty() && markSize > 0; }
    // False when neither a line (width above 0) nor a mark would show.
    bool draws() const { return lineWidth > 0 || hasMark(); }
};

// The chart's series: its line type, width (rounded, halves to even) and colour, no mark.
SeriesDrawStyle SeriesStyleOf(const SeriesStyle& series);
// The line record's style when its line colour is not 0, else the series style. A record's
// width and mark size pass through the same rules as a series' (SeriesLineWidth, ChartMarkSize).
SeriesDrawStyle RecordOrSeriesStyle(const GraphLineRecord& record, const SeriesStyle& series);

// The mark character centred on the point in a font of the mark size and the mark colour, when
// the style has a mark character and a size above MissingValue.
void DrawSeriesMark(ClassCrDraw& draw, const PlotPoint& p, const SeriesDrawStyle& style);
// A legend sample: the line (x, y)-(x + 12, y) in the style and the mark at its middle.
void DrawLegendSample(ClassCrDraw& draw, double x, double y, const SeriesDrawStyle& style);
