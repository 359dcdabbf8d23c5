#include "DatePickerTyping.h"

#include <algorithm>

namespace {

// The day in its month and year, moved back to the month's last day when the month is shorter.
QDate clampedDate(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return first.isValid() ? QDate(year, month, std::min(day, first.daysInMonth())) : QDate();
}

// The first width characters of digits as a number, or -1 when one of them is no ASCII digit.
int leadingNumber(const QString& digits, int width)
{
    int n = 0;
    for (QChar c : digits.left(width)) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// A month or day of one or two digits: its value within 1..last, and whether the part is complete.
// highestFirst is the largest first digit that a second digit can continue (1 for months, 3 for days).
struct PartNumber {
    int value = 0; // 0: nothing read yet
    bool complete = false;
};
PartNumber twoDigitPart(const QString& digits, int last, int highestFirst, bool ended)
{
    const int n = leadingNumber(digits, 2);
    if (n < 0 || digits.isEmpty()) return {};
    if (digits.size() >= 2) return {std::clamp(n, 1, last), true};
    if (n > highestFirst) return {std::min(n, last), true};
    if (n == 0) return {ended ? 1 : 0, ended};
    return {n, ended};
}

}  // namespace

TypedDate TypeDatePart(const QDate& shown, DatePart part, const QString& digits, bool ended)
{
    TypedDate typed{shown, false};
    if (!shown.isValid() || digits.isEmpty()) return typed;
    int year = shown.year(), month = shown.month(), day = shown.day();
    switch (part) {
    case DatePart::Year: {
        const int n = leadingNumber(digits, 4);
        typed.complete = digits.size() >= 4;
        if (n < 0 || (!typed.complete && !ended) || digits.size() == 3) return typed;
        // A short year is of the century 1930 .. 2029; there is no year 0.
        year = digits.size() <= 2 ? (n < 30 ? 2000 + n : 1900 + n) : n;
        if (year < 1) return typed;
        break;
    }
    case DatePart::Month: {
        const PartNumber m = twoDigitPart(digits, 12, 1, ended);
        typed.complete = m.complete;
        if (m.value == 0) return typed;
        month = m.value;
        break;
    }
    case DatePart::Day: {
        const PartNumber d = twoDigitPart(digits, QDate(year, month, 1).daysInMonth(), 3, ended);
        typed.complete = d.complete;
        if (d.value == 0) return typed;
        day = d.value;
        break;
    }
    }
    typed.date = clampedDate(year, month, day);
    if (!typed.date.isValid()) typed.date = shown;
    return typed;
}
