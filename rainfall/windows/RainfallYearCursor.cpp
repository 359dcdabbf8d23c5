/*
 * Moves the annual table's cursor one step without ever leaving the value cells. Only Next looks
 * at the year; the arrow steps may rest on a day the month lacks.
 */
#include "RainfallYearCursor.h"

#include "MathSub02.h"

#include <algorithm>

namespace {
constexpr int LastDay = 31;
constexpr int LastMonth = 12;
}  // namespace

YearTableCell StepInYearTable(int16_t year, int row, int col, YearTableStep step) {
    // A start on the totals, such as (32, 13), counts as (31, 12).
    YearTableCell at{std::clamp(row, 1, LastDay), std::clamp(col, 1, LastMonth)};
    switch (step) {
    case YearTableStep::Left: at.col = std::max(1, at.col - 1); break;
    case YearTableStep::Right: at.col = std::min(LastMonth, at.col + 1); break;
    case YearTableStep::Up: at.row = std::max(1, at.row - 1); break;
    case YearTableStep::Down: at.row = std::min(LastDay, at.row + 1); break;
    case YearTableStep::First: at = {1, 1}; break;
    case YearTableStep::Last: at = {LastDay, LastMonth}; break;
    case YearTableStep::Next:
        // Days the month lacks (February 30) are passed over: they hold nothing that is stored.
        for (int day = at.row + 1; day <= LastDay; ++day)
            if (IsValidYmd(year, int16_t(at.col), int16_t(day))) return {day, at.col};
        // From February 28, 2023 days 29 to 31 all fail, so the cursor goes to March 1.
        if (at.col < LastMonth) return {1, at.col + 1};
        break;
    }
    return at;
}
