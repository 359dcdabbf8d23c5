/*
 * Converts between calendar fields and day counts with integer arithmetic on Julian day numbers,
 * shifted so that 1899/12/30 is 0. DateSerial goes from fields to a count and SplitDate goes back,
 * asking IsDateRepresentable first so that its casts to integers stay in range. Clock times are
 * fractions of a day, which CombineDateTime moves away from zero on either side of day 0.
 */
#include "DateSerial.h"

#include <QDateTime>
#include <cmath>

namespace Runtime {

namespace {
constexpr int64_t JulianDayOfDateZero = 2415019;  // 1899/12/30

// Counts the year from March, so a leap day falls at its end; January and February belong to the
// year before (a = 1). For 1899/12/30, y = 6699 and m = 9: 30 + 275 + 2445135 + 1674 - 66 + 16 -
// 32045 = 2415019.
int64_t julianDay(int year, int month, int day) {
    const int64_t a = (14 - month) / 12;
    const int64_t y = int64_t(year) + 4800 - a;
    const int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The inverse of julianDay: takes off centuries, then years, then months from March. m / 10 is 1
// for January and February, which moves them into the next calendar year.
void civilFromJulianDay(int64_t jd, DateParts& p) {
    const int64_t a = jd + 32044;
    const int64_t b = (4 * a + 3) / 146097;
    const int64_t c = a - 146097 * b / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - 1461 * d / 4;
    const int64_t m = (5 * e + 2) / 153;
    p.day = int(e - (153 * m + 2) / 5 + 1);
    p.month = int(m + 3 - 12 * (m / 10));
    p.year = int(100 * b + d - 4800 + m / 10);
}
}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidCalendarDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

double DateSerial(int year, int month, int day) {
    return double(julianDay(year, month, day) - JulianDayOfDateZero);
}

double TimeSerial(int hour, int minute, int second) {
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

double CombineDateTime(double date, double time) {
    // Day -2 at noon is -2.5; adding would give -1.5, noon of the day after.
    return date < 0 ? date - time : date + time;
}

bool IsDateRepresentable(double date) {
    // 0001/01/01 00:00 and 9999/12/31 23:59:59.5, the last moment that does not round into 10000
    static const double first = DateSerial(1, 1, 1);
    static const double last = DateSerial(9999, 12, 31) + 86399.5 / 86400;
    if (!std::isfinite(date)) return false;
    // before day 0 the whole part counts days back and the fraction runs forward
    const double day = date < 0 ? std::trunc(date) : date;
    return day >= first && day < last;
}

DateParts SplitDate(double date) {
    DateParts p;
    if (!IsDateRepresentable(date)) return p;
    double whole = std::trunc(date);
    double fraction = std::fabs(date - whole);
    int64_t seconds = std::llround(fraction * 86400.0);
    // Rounding can fill the whole day: -1.999999 has 86399.91 seconds, which round to 86400, and
    // the result is day 0 at 00:00.
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += 1;  // the time of day carries into the next day, before day 0 too
    }
    civilFromJulianDay(int64_t(whole) + JulianDayOfDateZero, p);
    p.hour = int(seconds / 3600);
    p.minute = int(seconds / 60 % 60);
    p.second = int(seconds % 60);
    return p;
}

double TodayDate() {
    const QDate d = QDate::currentDate();
    return DateSerial(d.year(), d.month(), d.day());
}

double NowDate() {
    // The clock is read once, so date and time cannot come from different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return DateSerial(d.year(), d.month(), d.day()) + TimeSerial(t.hour(), t.minute(), t.second());
}

}  // namespace Runtime
