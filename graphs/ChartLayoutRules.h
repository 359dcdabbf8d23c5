#pragma once
// The layout rules every chart follows: the period of its date axis and its title.

#include "GraphSheetRecords.h"

class ClassCrDraw;

// Midnight of the day the period starts.
double ChartPeriodStart(double start);
// Midnight that ends the period: the end itself when it is a midnight, else the next midnight.
double ChartPeriodEnd(double end);
// Sets the date axis to the sheet's period, its minimum placed at left and its maximum at right.
void SetChartPeriod(AxisSetting& dateAxis, const GraphSheetRecord& sheet, double left, double right);
// When the chart's TitleFlag is set: its Title centred on its top edge, hanging down, in font
// TitleSize (6 when TitleSize is below 1 or not finite).
void DrawChartTitle(ClassCrDraw& draw, const GraphChartRecord& chart);
