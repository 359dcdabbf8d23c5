#pragma once
// Where the cursor of the annual table goes by a key. It rests on value cells only (days 1 to 31 in months 1 to
// 12), never on the titles or the totals.

#include <cstdint>

enum class YearTableStep {
    Left,   // the month before, stopping at January
    Right,  // the month after, stopping at December
    Up,     // the day before, stopping at day 1
    Down,   // the day after, stopping at day 31
    First,  // January 1 (Ctrl+Home)
    Last,   // December 31 (Ctrl+End)
    Next,   // Enter: the next day of the year shown, from a month's last day on to the first of the next month,
            // staying on December 31
};

struct YearTableCell {
    int row = 1;  // the day
    int col = 1;  // the month
    bool operator==(const YearTableCell&) const = default;
};

// The cell the step reaches from (row, col) in the table of year; a place outside the value cells counts as the
// nearest value cell.
YearTableCell StepInYearTable(int16_t year, int row, int col, YearTableStep step);
