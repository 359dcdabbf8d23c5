/*
 * Checks the text a date cell gets from its own content and the two cells above it. A readable
 * date in the cell is rewritten in the yyyy/mm/dd form; otherwise the date above is advanced, by
 * one day or by the step between the two dates above. An empty result stands for no date to offer.
 */
#include <gtest/gtest.h>

#include "NextDateText.h"

namespace {

struct NextDate {
    const char* current;
    const char* above;
    const char* twoAbove;
    int row;
    bool daily;
    const char* expected;
};

// GoogleTest finds this by argument lookup and uses it to name the parameter in its output.
void PrintTo(const NextDate& c, std::ostream* os)
{
    *os << '"' << c.current << "\" under \"" << c.above << "\" row " << c.row << (c.daily ? " daily" : " stepped");
}

class NextDates : public ::testing::TestWithParam<NextDate> {};

TEST_P(NextDates, FillOrRewriteTheCell)
{
    const NextDate& c = GetParam();
    EXPECT_EQ(NextDateText(QString::fromLatin1(c.current), QString::fromLatin1(c.above),
                           QString::fromLatin1(c.twoAbove), c.row, c.daily),
              QString::fromLatin1(c.expected));
}

// In the stepped case 03/24 to 03/31 is 7 days, so the next date is 04/07; with daily set, the
// same cells give 04/01. The 2004 case crosses into a leap day.
INSTANTIATE_TEST_SUITE_P(
    AutoFillNextDate, NextDates,
    ::testing::Values(NextDate{"", "2005/03/31", "", 2, true, "2005/04/01"},
                      NextDate{"2005/4/2 13:30", "", "", 1, true, "2005/04/02"},        // time of day dropped
                      NextDate{"abc", "", "", 2, true, ""},                             // nothing above
                      NextDate{"", "2004/02/28", "", 2, true, "2004/02/29"},
                      NextDate{"", "2005/03/31", "2005/03/24", 3, false, "2005/04/07"}, // the step above
                      NextDate{"", "2005/03/31", "", 3, false, "2005/04/01"},           // one date: a day
                      NextDate{"", "2005/03/31", "2005/03/24", 3, true, "2005/04/01"},
                      NextDate{"", "2005/03/31", "", 1, true, ""},                      // row 1 has no row above
                      NextDate{"2005/03/31", "", "", 0, true, ""}));                    // the title row

} // namespace
