#pragma once
// The point record of the chart procedures and the one primitive every chart line goes through.

#include "ValueMarkers.h"

#include <cstdint>

class ClassCrDraw;

// A point of a chart in sheet millimetres (x right, y up); a coordinate equal to MissingValue
// marks an absent point. z is carried along and never drawn.
struct PlotPoint {
    double x = MissingValue;
    double y = MissingValue;
    double z = 0;
};

// A point with both coordinates present and finite.
bool IsPlottable(const PlotPoint& p);

// drLine from p1 to p2 with the style values passed on unchanged. A point that is absent or has
// a non-finite coordinate draws nothing (it reaches the drawing class as MissingValue).
void DrawPointLine(ClassCrDraw& draw, const PlotPoint& p1, const PlotPoint& p2, int32_t lineType,
                   int32_t lineWidth, int32_t lineColor);
