#pragma once
// The typing rules of the date picker: what the digits typed into one part of a shown date make of it.

#include <QDate>
#include <QString>

// The parts of a "yyyy/MM/dd" date, in the order typing moves through them.
enum class DatePart { Year, Month, Day };

// What the digits typed into a part gave.
struct TypedDate {
    QDate date;            // the nearest real date to what was typed; the shown date while nothing is read yet
    bool complete = false; // no further digit can change the part: typing moves on to the next part
};

// The date that digits typed into one part of shown make. shown is the date as it was when typing into the part
// began; digits are the ASCII digits typed into the part so far; ended tells that the part is left (a separator,
// Tab, another key, the focus going), so that what was typed counts as it stands.
// - Year: four digits make the year. A year left with one or two digits is of 1930..2029; three digits read nothing.
// - Month and day: two digits complete the part, and so does a first digit that no second digit could continue
//   (month 2..9, day 4..9); the day shows the first digit at once. A number past the part's end becomes its end
//   (month 13 is 12, day 31 of April is 30), and 0 or 00 becomes 1; a lone 0 reads nothing until the part is left.
// - A day that the new year or month does not have becomes that month's last day (2024/02/29 typed 2025 is 02/28).
TypedDate TypeDatePart(const QDate& shown, DatePart part, const QString& digits, bool ended);
