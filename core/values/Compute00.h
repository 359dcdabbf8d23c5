#pragma once
// Number-format codes and the arithmetic that respects MissingValue.

#include <QString>
#include <cstdint>

// The display pattern of a format code (-1 .. -18); with width >= 1 only its last width
// characters. Code -11 is the empty pattern. Any other code shows "プログラムバグ" and gives "".
QString FormatStringFromCode(int32_t code, int16_t width = 0);
// The format code of a digit setting: -(digits + 6), the digits clamped to 0..4.
int32_t FormatCodeForDigits(int digits);

// a - b where a missing term counts as absent: both missing give MissingValue, a missing gives -b.
double SubtractSkipMissing(double a, double b);
// a + b where a missing term counts as absent: both missing give MissingValue.
double AddSkipMissing(double a, double b);
