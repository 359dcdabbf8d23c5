#pragma once
// What the two measurement tables share: the table font, the measurement date text, the check
// of a page request against the open survey and the test of a profile point.

#include <QString>

#include <cstdint>

class ClassCrDraw;
struct MeasurementRecord;
struct PrintJob;

// The table font: the given size in "ＭＳ 明朝", no attributes.
void SetTableFont(ClassCrDraw& draw, double size);

// "yyyy/mm/dd" for a date at exactly midnight (to the second), else "yyyy/mm/dd h:mm";
// blanks for a missing date.
QString MeasurementDateText(double date);

// The measurement of the open survey a table page is asked for. A measurement number outside the
// survey's list, or a first depth row below 1, raises an index failure before anything is drawn.
const MeasurementRecord& TablePageMeasurement(const PrintJob& job);

// True when a cumulative change can place a profile or trace point: present and finite.
bool IsPlottableChange(double value);

// The text of a string up to (not including) the 1-based position, and after the two-character
// mark at that position.
QString TextBeforeMark(const QString& text, int16_t position);
QString TextAfterMark(const QString& text, int16_t position);
