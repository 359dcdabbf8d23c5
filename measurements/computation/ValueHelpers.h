#pragma once
// The arithmetic of measured values with its missing-value rules. Only MissingValue counts
// as missing; NpValue and DashValue enter the arithmetic as the small numbers they are.
// No helper answers a non-finite number: a result beyond the range of a Double, or one made
// from a non-finite operand, is missing. The helpers marked "rounded" round their result to the
// computed digits when the rounding switch is on (RoundComputedValues, read at every call).

// pass1 / 2 - pass2 / 2 (halved first, so it fits whenever the result does); pass1 missing ->
// missing; pass2 missing -> pass1. Rounded.
double CalcMeasuredValue(double pass1, double pass2);
// a - b; either missing -> missing. Rounded.
double CalcDifference(double a, double b);
// a + b; either missing -> missing. Never rounded.
double CalcSum(double a, double b);
// a + b; a missing -> b, b missing -> a. Rounded.
double CalcSumSkipMissing(double a, double b);
// a - b; a missing -> missing; b missing -> a. Never rounded.
double CalcDifferenceKeepFirst(double a, double b);
// hypot(a, b), which fits whenever the result does; a missing -> b, b missing -> a. Rounded.
double CalcResultant(double a, double b);
// Rewrites the two readings so that they give `value` (never rounded) and answers
// CalcMeasuredValue of the new pair. pass1 present: pass2 := pass1 - 2 value; otherwise
// pass2 present: pass1 := 2 value + pass2; both missing: pass1 := value, pass2 := -value.
// The caller passes a present value. A pair that would lie beyond the range of a Double is
// replaced by value and -value.
double SplitMeasuredValue(double value, double& pass1, double& pass2);

// The value itself when it is finite, otherwise MissingValue.
double Representable(double value);

// True when a row's depth names a place: a finite number. An empty depth cell (MissingValue),
// "NP" and "－" name none, and neither does a value beyond the range of a Double.
bool HasDepth(double depth);

// A computed result as the rounding switch wants it: rounded half away from zero to the
// decimals of the computed-digit format code when the switch is on; the markers come back
// unchanged.
double RoundComputed(double value);
