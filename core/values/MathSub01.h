#pragma once
// Rounding to significant digits, a safe logarithm, point rotation, axis steps and axis mapping.

#include "CPoint.h"

#include <cstdint>

// The value rounded half away from zero to that many significant digits (at least 1).
double RoundSignificant(double value, int16_t digits);
// log10 of the value rounded to 15 significant digits (1000 gives exactly 3); 0 for value <= 0.
double SafeLog10(double value);
// Writes into result the point turned about the centre by the angle in degrees, counter-clockwise
// as seen on a screen whose y axis points down.
void RotatePoint(CPoint& result, const CPoint& point, const CPoint& centre, double degrees);
// A round step (1, 2, 3, 5 or 10 times a power of ten) for the range in that many divisions
// (below 1 counts as 1); start is the largest multiple of the step not above minimum.
double ComputeAxisStep(double minimum, double maximum, double divisions, double& start, double& step);

// The sheet position of a value on an axis drawn from pos0 (at min) to pos1 (at max).
// MissingValue gives MissingValue; so does a value outside min..max unless extrapolate is set
// (NaN, or an axis with a NaN end, counts as outside), and any value but min itself on an axis
// whose max equals its min.
double MapToAxis(double min, double max, double pos0, double pos1, double value, bool extrapolate);
// The same for an axis setting record with the members Min, Max, Pos0 and Pos1.
template <class Axis>
double MapToAxis(const Axis& axis, double value, bool extrapolate) {
    return MapToAxis(axis.Min, axis.Max, axis.Pos0, axis.Pos1, value, extrapolate);
}
