// The date picker's typing rules, part by part: digits typed into the year, month or day of a shown date.
#include "DatePickerTyping.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    QDate shown;
    DatePart part;
    const char* digits;
    bool ended;       // the part is left (a separator, Tab) after these digits
    QDate expected;
    bool complete;    // typing moves on to the next part
};

std::string describe(const Case& c)
{
    const char* parts[] = {"year", "month", "day"};
    return c.shown.toString(Qt::ISODate).toStdString() + " " + parts[int(c.part)] + " \"" + c.digits + "\"" +
           (c.ended ? " ended" : "");
}

TEST(DatePickerTypingTest, DigitsMakeTheNearestRealDate)
{
    using P = DatePart;
    const QDate dec17(2026, 12, 17), apr15(2025, 4, 15), feb10(2025, 2, 10), leapFeb10(2024, 2, 10);
    const Case cases[] = {
        // the year: four digits, or a short year read when the part is left
        {dec17, P::Year, "202", false, dec17, false},
        {dec17, P::Year, "2025", false, QDate(2025, 12, 17), true},
        {QDate(2024, 2, 29), P::Year, "2025", false, QDate(2025, 2, 28), true},
        {QDate(2024, 2, 29), P::Year, "2028", false, QDate(2028, 2, 29), true},
        {dec17, P::Year, "25", true, QDate(2025, 12, 17), false},
        {dec17, P::Year, "29", true, QDate(2029, 12, 17), false},
        {dec17, P::Year, "30", true, QDate(1930, 12, 17), false},
        {dec17, P::Year, "202", true, dec17, false},
        {dec17, P::Year, "0000", false, dec17, true},
        // the month: past 12 is 12, zero is 1, a day the month lacks is its last day
        {dec17, P::Month, "0", false, dec17, false},
        {dec17, P::Month, "0", true, QDate(2026, 1, 17), true},
        {dec17, P::Month, "00", false, QDate(2026, 1, 17), true},
        {dec17, P::Month, "1", false, QDate(2026, 1, 17), false},
        {dec17, P::Month, "1", true, QDate(2026, 1, 17), true},
        {dec17, P::Month, "11", false, QDate(2026, 11, 17), true},
        {QDate(2026, 5, 17), P::Month, "13", false, dec17, true},
        {QDate(2026, 5, 17), P::Month, "19", false, dec17, true},
        {dec17, P::Month, "2", false, QDate(2026, 2, 17), true},
        {dec17, P::Month, "9", false, QDate(2026, 9, 17), true},
        {QDate(2025, 3, 31), P::Month, "04", false, QDate(2025, 4, 30), true},
        {QDate(2025, 1, 31), P::Month, "2", false, QDate(2025, 2, 28), true},
        {QDate(2024, 1, 31), P::Month, "02", false, QDate(2024, 2, 29), true},
        // the day: past the month's end is its last day, zero is 1
        {apr15, P::Day, "3", false, QDate(2025, 4, 3), false},
        {apr15, P::Day, "31", false, QDate(2025, 4, 30), true},
        {apr15, P::Day, "30", false, QDate(2025, 4, 30), true},
        {apr15, P::Day, "4", false, QDate(2025, 4, 4), true},
        {apr15, P::Day, "0", false, apr15, false},
        {apr15, P::Day, "0", true, QDate(2025, 4, 1), true},
        {apr15, P::Day, "00", false, QDate(2025, 4, 1), true},
        {apr15, P::Day, "05", false, QDate(2025, 4, 5), true},
        {apr15, P::Day, "2", true, QDate(2025, 4, 2), true},
        {feb10, P::Day, "29", false, QDate(2025, 2, 28), true},
        {feb10, P::Day, "30", false, QDate(2025, 2, 28), true},
        {feb10, P::Day, "3", false, QDate(2025, 2, 3), false},
        {feb10, P::Day, "3", true, QDate(2025, 2, 3), true},
        {leapFeb10, P::Day, "29", false, QDate(2024, 2, 29), true},
        {leapFeb10, P::Day, "31", false, QDate(2024, 2, 29), true},
        {dec17, P::Day, "99", false, QDate(2026, 12, 31), true},
        // nothing typed reads nothing
        {dec17, P::Day, "", true, dec17, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c));
        const TypedDate typed = TypeDatePart(c.shown, c.part, QString::fromLatin1(c.digits), c.ended);
        EXPECT_EQ(typed.date, c.expected) << typed.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(typed.complete, c.complete);
    }
}

}  // namespace
