#pragma once
// Text and number printing for the printed tables, on top of the drawing class.

#include <QString>

#include <cstdint>

class ClassCrDraw;

// text at (x, y) with the drawing class's alignment codes, on a transparent background.
void PrintText(ClassCrDraw& draw, double x, double y, QString text, int32_t alignX,
               int32_t alignY);

// value formatted by a number-format code, followed by unit, at (x, y). With alignX 1 the
// number ends at x and the unit begins there; otherwise the number is lined up on its decimal
// point in a ten-character field. A number in exponent notation is written as mantissa,
// "×10" and a smaller raised exponent. A missing value prints nothing.
void PrintNumber(ClassCrDraw& draw, double x, double y, double value, int32_t formatCode,
                 int16_t decimals, int32_t alignX, int32_t alignY, const QString& unit);
