#pragma once
// The drawing conventions every chart follows: one font face, transparent unframed texts,
// axis lines of width 1 in colour 0, series widths rounded halves to even.

#include "PlotPoint.h"

#include <QString>

#include <cstdint>

class ClassCrDraw;

// Line types of the charts.
inline constexpr int32_t SolidLine = 1;
inline constexpr int32_t DashedLine = 2;
inline constexpr int32_t DottedLine = 3;

// SetFont(size, 0, 0, "ＭＳ 明朝", no bold, italic, strike-through or underline); a size that is
// not finite keeps the font.
void SetChartFont(ClassCrDraw& draw, double size);
// drText with fill pattern -1, fill colour -1, transparent and without a frame. A point that is
// absent or not finite draws nothing.
void DrawChartText(ClassCrDraw& draw, double x, double y, const QString& text, int32_t alignX, int32_t alignY,
                   int32_t color);
// drTextV with the character gap; the same test of the point.
void DrawChartTextV(ClassCrDraw& draw, double x, double y, const QString& text, int32_t alignX, int32_t alignY,
                    double gap, int32_t color);
// An axis, tick or grid line: width 1, colour 0.
void DrawAxisLine(ClassCrDraw& draw, double x1, double y1, double x2, double y2, int32_t lineType = SolidLine);
// The largest line width or mark size a chart draws as given.
inline constexpr double LargestStyleSize = 32767;
// A line width as drawn: from 0 to LargestStyleSize the nearest whole number, halves to even;
// a width that is not finite, is negative or lies beyond LargestStyleSize gives 1, the drawing
// layer's default.
int32_t SeriesLineWidth(double width);
// A mark size (a font size) as drawn: from 0 to LargestStyleSize the size itself; a size that is
// not finite, is negative or lies beyond LargestStyleSize gives 1.
double ChartMarkSize(double size);
