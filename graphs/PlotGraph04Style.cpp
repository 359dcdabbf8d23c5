// Series styles of the depth and direction charts.

#include "PlotGraph04Style.h"

#include "ChartConventions.h"
#include "ValueMarkers.h"

// The mark fields keep their defaults (no character, size 0), so hasMark() is false and
// DrawSeriesMark returns at once.
SeriesDrawStyle SeriesStyleOf(const SeriesStyle& series) {
    SeriesDrawStyle s;
    s.lineType = series.LineType;
    s.lineWidth = SeriesLineWidth(series.LineWidth);
    s.lineColor = series.LineColor;
    return s;
}

SeriesDrawStyle RecordOrSeriesStyle(const GraphLineRecord& record, const SeriesStyle& series) {
    // The line colour alone decides: at 0 the whole record is ignored, including its mark.
    if (record.Line.LineColor == 0) return SeriesStyleOf(series);
    SeriesDrawStyle s;
    s.lineType = record.Line.LineType;
    s.lineWidth = SeriesLineWidth(record.Line.LineWidth);
    s.lineColor = record.Line.LineColor;
    s.mark = record.Mark.MarkChar;
    s.markSize = ChartMarkSize(record.Mark.MarkSize);
    s.markColor = record.Mark.MarkColor;
    return s;
}

void DrawSeriesMark(ClassCrDraw& draw, const PlotPoint& p, const SeriesDrawStyle& style) {
    // The negated comparison also rejects a NaN size. Returning before SetChartFont leaves the
    // current font untouched when no mark is drawn.
    if (style.mark.isEmpty() || !(style.markSize > MissingValue) || !IsPlottable(p)) return;
    SetChartFont(draw, style.markSize);
    DrawChartText(draw, p.x, p.y, style.mark, 2, 2, style.markColor);
}

// Drawing the mark changes the font, so a caller must set its text font after this call.
void DrawLegendSample(ClassCrDraw& draw, double x, double y, const SeriesDrawStyle& style) {
    DrawPointLine(draw, PlotPoint{x, y}, PlotPoint{x + 12, y}, style.lineType, style.lineWidth, style.lineColor);
    DrawSeriesMark(draw, PlotPoint{x + 6, y}, style);
}
