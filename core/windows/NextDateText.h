#pragma once
// What a date cell holds after the user leaves it: its own date, or when it holds none the date
// after the one above (daily), or the date above plus the step between the two dates above it
// (not daily, when both are dates); "yyyy/mm/dd" without time, or empty when there is no date.

#include <QString>

QString NextDateText(const QString& current, const QString& above, const QString& twoAbove, int row, bool daily);
