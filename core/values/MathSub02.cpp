/*
 * Tests dates against the data horizon and numbers its days and months.
 */
#include "MathSub02.h"

#include "DateSerial.h"
#include "Rounding.h"

#include <cmath>

bool IsDateInRange(double date) { return FirstDataDate < date && date < DateWindowEnd; }

bool IsValidYmd(int16_t year, int16_t month, int16_t day) {
    return Runtime::IsValidCalendarDate(year, month, day);
}

int32_t DayIndex(double date) { return Runtime::CLngRound(date - FirstDataDate + 1); }

int32_t MonthIndex(double date) {
    // The comparison is negated so that NaN also gives 0; SplitDate then receives only
    // representable dates.
    if (!(date >= FirstDataDate) || !Runtime::IsDateRepresentable(date)) return 0;
    const Runtime::DateParts p = Runtime::SplitDate(date);
    return (p.year - FirstDataYear) * 12 + p.month;
}

// The extra element is index 0, so DateWindowEnd's own day is still a valid index.
int32_t DailyTotalsSize() { return DayIndex(DateWindowEnd) + 1; }

int32_t MonthlyTotalsSize() { return MonthIndex(DateWindowEnd) + 1; }
