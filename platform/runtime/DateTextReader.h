#pragma once
// Tolerant reading of date and time texts, in year/month/day order:
//   "2005/3/12", "2005/03/12 9:05", "2005-3-12 09:05:07", "9:05", "9:05:07"
// Full-width digits and signs are narrowed first; blanks at both ends are ignored. Date parts are
// separated by "/" (or "-" or "."), with one- or two-digit month and day and a year of four
// digits (two digits: 00-29 mean 2000-2029, 30-99 mean 1930-1999). An optional time follows after
// blanks: hours and minutes, or hours, minutes and seconds, separated by ":" (24-hour clock).
// A time alone is that time on day 0 (1899/12/30). A day that does not exist, a field out of
// range or any other text fails.

#include <QString>
#include <optional>

namespace Runtime {

// The Date (day count from 1899/12/30) that the text names, or nothing.
std::optional<double> ReadDateText(const QString& text);

}  // namespace Runtime
