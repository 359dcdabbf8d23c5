#pragma once
// Numbers in the plain notation of the printed charts: no blank, no zero before the point.

#include <QString>

// ".5", "-1.5", "10", "-10", "0", "-.25"; very small or large magnitudes in the exponent form of
// the general number text ("1E-05"). Unlike NumberToText, a magnitude below 1 has no "0" before
// its point.
QString PlainNumberText(double value);
