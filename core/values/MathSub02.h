#pragma once
// The valid-date window, the calendar test and the day and month numbers of the data horizon.

#include "DataHorizon.h"

#include <cstdint>

// True when FirstDataDate < date < DateWindowEnd (both strict).
bool IsDateInRange(double date);
// True when year, month and day form an existing calendar day.
bool IsValidYmd(int16_t year, int16_t month, int16_t day);
// The day number of a date: 1 for 1995/1/1, rounded halves to even (whole dates give whole numbers).
int32_t DayIndex(double date);
// The month number of a date: 1 for January 1995, 13 for January 1996; 0 before 1995 and for a
// date no calendar reaches.
int32_t MonthIndex(double date);
// Sizes of the daily and monthly totals (index 0 unused) that reach DateWindowEnd.
int32_t DailyTotalsSize();
int32_t MonthlyTotalsSize();
