/*
 * Derives the last data year and the window's end from one day, floored first so that the window
 * ends at midnight.
 */
#include "DataHorizon.h"

#include "DateSerial.h"

#include <cmath>

int16_t CurrentYear() { return int16_t(Runtime::SplitDate(Runtime::TodayDate()).year); }

double TomorrowDate() { return Runtime::TodayDate() + 1; }

void InitDataHorizon() { InitDataHorizon(Runtime::TodayDate()); }

void InitDataHorizon(double today) {
    const double day = std::floor(today);
    LastDataYear = int16_t(Runtime::SplitDate(day).year);
    DateWindowEnd = day + 1;
}
