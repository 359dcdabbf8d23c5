#pragma once
// The span of dates the program works with: the year lists, the valid-date window and the
// extent of the daily and monthly rainfall totals. Set at start-up by InitDataHorizon and read
// everywhere else; tests may set them directly.

#include <cstdint>

inline constexpr int16_t FirstDataYear = 1995;
inline constexpr double FirstDataDate = 34700.0;  // 1995/1/1

// The current year and 00:00 of tomorrow, taken from the clock when the program loads.
int16_t CurrentYear();
double TomorrowDate();
inline int16_t LastDataYear = CurrentYear();
inline double DateWindowEnd = TomorrowDate();

// Sets LastDataYear to today's year and DateWindowEnd to tomorrow 00:00.
void InitDataHorizon();
// The same for a given day (a Date; its time of day is ignored).
void InitDataHorizon(double today);
