#pragma once
// One page of the inclinometer measurement table: header values, the rows of both passes and
// every computed value, the cumulative resultant profile and the direction diagram, drawn over
// the table's report form (sheet 22 A4 landscape, 24 A3 portrait) in millimetres from the top.

#include <QString>

#include <cstdint>

class ClassCrDraw;
struct PrintJob;

// Draws the page of the request's measurement (open survey) from its first depth row. A
// measurement number outside the survey or a first row below 1 raises an index failure before
// anything is drawn; drawing failures pass to the caller.
void PrintTiltCalcSheet(ClassCrDraw& draw, const PrintJob& printJob);

// The header line of the page (y 26.5): survey name, point name, ground level, date, water
// level, weather and observer of the request's measurement.
void PrintTiltCalcSheetHeader(ClassCrDraw& draw, const PrintJob& printJob);

// text left-aligned at (x, y) in the given size, shrunk so that it fits the width (a double-byte
// character one size wide, a single-byte one half).
void PrintTiltCalcSheetText(ClassCrDraw& draw, double x, double y, const QString& text, double size,
                            double width, int32_t verticalAlignment);
