#pragma once
// The date axis that hangs below a chart's plot area, in its three kinds:
//  1 day ticks: 5 mm at each 1st, 1.5 mm with the day number at the 10th and 20th;
//  2 two rows of months: day ticks, the 10th and 20th numbered, month labels between the month
//    boundaries, the first label and every January with the year;
//  3 a tick with month over day at each listed date inside the axis.

#include "EntryList.h"
#include "GraphSheetRecords.h"
#include "PlotPoint.h"

#include <cstdint>

class ClassCrDraw;

// The date list of kind 3: entry i the date of measurement i, 0 when it is not drawn.
using PlotDateList = EntryList<double>;

// Draws the axis of the kind along (origin.x, origin.y) to (origin.x + width, origin.y), its
// marks hanging below that line, then Redraw. Sets dateAxis.Pos0 to origin.x and Pos1 to
// origin.x + width; Min and Max are the first and last day. A kind other than 1 to 3 draws
// nothing but the Redraw.
void DrawDateAxisWithDates(ClassCrDraw& draw, int16_t kind, AxisSetting& dateAxis, const PlotPoint& origin,
                           double width, const PlotDateList& dates);
// The same with no listed date (kind 3 draws nothing).
void DrawDateAxis(ClassCrDraw& draw, int16_t kind, AxisSetting& dateAxis, const PlotPoint& origin, double width);
