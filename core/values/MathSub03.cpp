/*
 * Sums rainfall by day and by month and weights earlier days into an effective rainfall. Totals
 * must be reset before rows are added, since the reset sets the size and addAt drops whatever
 * falls outside it.
 */
#include "MathSub03.h"

#include "ValueMarkers.h"

#include <algorithm>
#include <cmath>

namespace {

void resetTotals(RainfallTotals& totals, int32_t size) {
    // Without the clear, resize would keep the old sums.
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
    // Tested before numbering, because DayIndex rounds: 34699.6 would become day 1.
    if (date >= FirstDataDate) addAt(daily, DayIndex(date), rainfall);
}

void AddToMonthlyTotals(RainfallTotals& monthly, double date, double rainfall) {
    if (date >= FirstDataDate) addAt(monthly, MonthIndex(date), rainfall);
}

double EffectiveRainfall(const RainfallTotals& daily, double date, int16_t influenceDays, double k) {
    // Held in 64 bits so the differences below cannot overflow.
    const int64_t d = DayIndex(date);
    double result = totalAt(daily, int32_t(d));
    if (IsMissing(k)) return result;
    // Only the earlier days inside the totals (index 1 to the last) can add anything, so the walk
    // is bounded by the totals as well as by the days of influence.
    const int64_t last = int64_t(daily.size()) - 1;
    // Skips days beyond the totals: with last 100 and d 103 the walk starts at i = 3 from a factor
    // of k^2.
    const int64_t first = std::max<int64_t>(1, d - last);
    const int64_t end = std::min<int64_t>(int64_t(influenceDays) - 1, d - 1);
    double factor = first == 1 ? 1 : std::pow(k, double(first - 1));
    for (int64_t i = first; i <= end; ++i) {
        // With k 0.5, 3 days of influence and totals 10, 4 and 8 going back, the result is 10 + 2
        // + 2 = 14.
        factor *= k;
        result += factor * totalAt(daily, int32_t(d - i));
    }
    return result;
}
