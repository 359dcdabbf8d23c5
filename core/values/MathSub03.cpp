#include "MathSub03.h"

#include "ValueMarkers.h"

#include <cmath>

namespace {

void resetTotals(RainfallTotals& totals, int32_t size) {
    totals.clear();
    totals.resize(size < 1 ? 1 : size, 0.0);
}

void addAt(RainfallTotals& totals, int32_t index, double rainfall) {
    if (index >= 1 && index < totals.size() && std::isfinite(rainfall)) totals[index] += rainfall;
}

double totalAt(const RainfallTotals& totals, int32_t index) {
    return index >= 0 && index < totals.size() ? totals[index] : 0.0;
}

}  // namespace

void ResetDailyTotals(RainfallTotals& daily) { resetTotals(daily, DailyTotalsSize()); }

void ResetMonthlyTotals(RainfallTotals& monthly) { resetTotals(monthly, MonthlyTotalsSize()); }

void AddToDailyTotals(RainfallTotals& daily, double date, double rainfall) {
    if (date >= FirstDataDate) addAt(daily, DayIndex(date), rainfall);
}

void AddToMonthlyTotals(RainfallTotals& monthly, double date, double rainfall) {
    if (date >= FirstDataDate) addAt(monthly, MonthIndex(date), rainfall);
}

double EffectiveRainfall(const RainfallTotals& daily, double date, int16_t influenceDays, double k) {
    const int32_t d = DayIndex(date);
    double result = totalAt(daily, d);
    if (IsMissing(k)) return result;
    double factor = 1;
    for (int i = 1; i < influenceDays; ++i) {
        factor *= k;
        result += factor * totalAt(daily, d - i);
    }
    return result;
}
