#pragma once
// Dates as day counts: a Date is a double counting days from 1899/12/30 00:00, its fraction the
// time of day. Converted by our own arithmetic (proleptic Gregorian calendar, no time zone, no
// locale). Before 1899/12/30 the classic rule holds: the whole part counts days back, the
// fraction (taken as a positive amount) is still the time of that day (-1.25 is 1899/12/29 06:00).

#include <cstdint>

namespace Runtime {

struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
// True when year (1..9999), month and day name an existing calendar day.
bool IsValidCalendarDate(int year, int month, int day);

// The day count of 00:00 of that calendar day; the caller checks validity first.
double DateSerial(int year, int month, int day);
// The fraction of a day of that clock time (hours may exceed 23 for spans).
double TimeSerial(int hour, int minute, int second);
// Combines a day count and a time fraction the classic way (the time always moves forward).
double CombineDateTime(double date, double time);

// True when the Date falls in a calendar day of the years 1 to 9999 (finite, no overflow).
bool IsDateRepresentable(double date);
// The calendar fields of a Date, its time rounded to the nearest second. A Date that is not
// representable gives the fields of day 0 (1899/12/30 00:00).
DateParts SplitDate(double date);

// Today's date at 00:00 and the present moment, by the computer's clock in local time.
double TodayDate();
double NowDate();

}  // namespace Runtime
