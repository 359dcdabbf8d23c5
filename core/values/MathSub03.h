#pragma once
// Daily and monthly rainfall totals of a rain-gauge station and the effective rainfall of a day.
//
// Totals are lists of doubles, index 0 unused: daily index DayIndex(date) (1 = 1995/1/1),
// monthly index MonthIndex(date) (1 = January 1995). They are sized at run time to reach
// DateWindowEnd, and every index is checked: rows outside the totals are skipped, and a day
// outside them contributes 0.
//
// The station forms call the station record's members DailyRainfall, MonthlyRainfall and the row
// list Rows (elements with 観測日時 and 雨量; element 0 holds no data and is skipped by its
// missing date). The record-free forms take any list of such rows.

#include "MathSub02.h"

#include <QList>
#include <cstdint>

using RainfallTotals = QList<double>;

// Empties and resizes the totals, then adds one row's rainfall to its day or month.
void ResetDailyTotals(RainfallTotals& daily);
void ResetMonthlyTotals(RainfallTotals& monthly);
void AddToDailyTotals(RainfallTotals& daily, double date, double rainfall);
void AddToMonthlyTotals(RainfallTotals& monthly, double date, double rainfall);

// The day's total plus k^i times the total i days earlier, for i = 1 .. influenceDays - 1;
// a k of MissingValue drops the earlier days.
double EffectiveRainfall(const RainfallTotals& daily, double date, int16_t influenceDays, double k);

template <class Rows>
void AccumulateDailyRainfall(RainfallTotals& daily, const Rows& rows) {
    ResetDailyTotals(daily);
    for (const auto& row : rows) AddToDailyTotals(daily, row.観測日時, row.雨量);
}
template <class Rows>
void AccumulateMonthlyRainfall(RainfallTotals& monthly, const Rows& rows) {
    ResetMonthlyTotals(monthly);
    for (const auto& row : rows) AddToMonthlyTotals(monthly, row.観測日時, row.雨量);
}

template <class Station>
void AccumulateDailyRainfall(Station& station) { AccumulateDailyRainfall(station.DailyRainfall, station.Rows); }
template <class Station>
void AccumulateMonthlyRainfall(Station& station) { AccumulateMonthlyRainfall(station.MonthlyRainfall, station.Rows); }
template <class Station>
double EffectiveRainfall(const Station& station, double date, int16_t influenceDays, double k) {
    return EffectiveRainfall(station.DailyRainfall, date, influenceDays, k);
}
