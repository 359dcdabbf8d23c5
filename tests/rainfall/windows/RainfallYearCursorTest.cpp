// The annual table's cursor moved by keys: the arrows over the value cells, stopping at the table's edges, Ctrl+Home
// and Ctrl+End to its first and last value cells, Enter on to the next day that exists.

#include "RainfallYearCursor.h"

#include <gtest/gtest.h>

namespace {

// Cells are written {row, col}: the row is the day, 1 to 31, and the column the month, 1 to 12, so
// {5, 3} is March 5. Row 0 and column 0 hold titles, row 32 and column 13 totals.
struct StepCase {
    const char* name;
    int16_t year;
    YearTableCell from;
    YearTableStep step;
    YearTableCell to;
};

// The arrows follow the grid while Next follows the calendar: from {28, 2} in 2009, Down expects
// {29, 2} but Next expects {1, 3}. A start outside the value cells is brought to the nearest one
// before the step: {32, 13} counts as {31, 12}, so Up gives {30, 12}, and {0, 0} counts as {1, 1},
// so Right gives {1, 2}.
const StepCase Steps[] = {
    {"Right crosses to the next month", 2008, {5, 3}, YearTableStep::Right, {5, 4}},
    {"Left crosses to the month before", 2008, {5, 3}, YearTableStep::Left, {5, 2}},
    {"Down goes to the next day", 2008, {5, 3}, YearTableStep::Down, {6, 3}},
    {"Up goes to the day before", 2008, {5, 3}, YearTableStep::Up, {4, 3}},
    {"Right stops at December, never the day totals", 2008, {7, 12}, YearTableStep::Right, {7, 12}},
    {"Left stops at January, never the day titles", 2008, {7, 1}, YearTableStep::Left, {7, 1}},
    {"Down stops at day 31, never the month totals", 2008, {31, 6}, YearTableStep::Down, {31, 6}},
    {"Up stops at day 1", 2008, {1, 6}, YearTableStep::Up, {1, 6}},
    {"the arrows pass a day the month lacks like any cell", 2009, {28, 2}, YearTableStep::Down, {29, 2}},
    {"Ctrl+Home goes to January 1", 2008, {17, 9}, YearTableStep::First, {1, 1}},
    {"Ctrl+End goes to December 31, never the grand total", 2008, {17, 9}, YearTableStep::Last, {31, 12}},
    {"Enter goes on to the next day", 2008, {5, 3}, YearTableStep::Next, {6, 3}},
    {"Enter goes from January 31 to February 1", 2008, {31, 1}, YearTableStep::Next, {1, 2}},
    {"Enter goes from February 29 of a leap year to March 1", 2008, {29, 2}, YearTableStep::Next, {1, 3}},
    {"Enter goes from February 28 of another year to March 1", 2009, {28, 2}, YearTableStep::Next, {1, 3}},
    {"Enter goes from April 30 to May 1", 2009, {30, 4}, YearTableStep::Next, {1, 5}},
    {"Enter on a day the month lacks goes on to the next month", 2009, {30, 2}, YearTableStep::Next, {1, 3}},
    {"Enter stays on December 31", 2009, {31, 12}, YearTableStep::Next, {31, 12}},
    {"a step from the totals starts from the nearest value cell", 2008, {32, 13}, YearTableStep::Up, {30, 12}},
    {"a step from the titles starts from the nearest value cell", 2008, {0, 0}, YearTableStep::Right, {1, 2}},
};

}  // namespace

TEST(RainfallYearCursor, StepsOverTheValueCells) {
    for (const StepCase& c : Steps) {
        // All cases share one loop, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.name);
        const YearTableCell to = StepInYearTable(c.year, c.from.row, c.from.col, c.step);
        // A mismatch here does not end the test, so the column and the remaining cases are still
        // checked.
        EXPECT_EQ(to.row, c.to.row);
        EXPECT_EQ(to.col, c.to.col);
    }
}
