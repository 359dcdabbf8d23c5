#pragma once
// The reference of a measurement, kept as a code in its 初期値測定日時: 0 the first
// measurement, 1 the previous one, 2 reference values typed by hand, any other value the
// 測定日時 of the reference measurement (missing: the first measurement).

#include "SurveyRecords.h"

#include <cstdint>

inline constexpr double ReferenceFirst = 0;   // "初回測定日"
inline constexpr double ReferencePrevious = 1;  // "前回測定日"
inline constexpr double ReferenceTyped = 2;   // "入力"

inline constexpr int16_t NoReference = 0;         // the measurement has no reference
inline constexpr int16_t TypedReference = -99;    // reference values typed by hand
inline constexpr int16_t UnstoredMeasurement = -1;  // index of a measurement not stored yet

// True when two dates name the same moment to the whole second; a missing date equals
// no date. Dates built by different arithmetic for the same moment compare equal.
bool SameDateTime(double a, double b);

// List index of the reference measurement of measurement `index` of `survey`
// (UnstoredMeasurement for one not stored yet): NoReference, TypedReference or 1..N.
// The first-measurement code and a date that matches nothing answer 1 even when no
// measurement is stored yet: check the answer against the list before reading it.
int16_t FindReferenceMeasurement(const SurveyRecord& survey, int index, double code);
// The same for the open survey.
int16_t FindReferenceMeasurement(int index, double code);
