// The axis walk shared by every chart.

#include "TickRange.h"

#include "DateSerial.h"
#include "ValueMarkers.h"

#include <cmath>

TickRange::TickRange(double min, double max, double step) : m_min(min), m_step(step) {
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(step)) return;
    if (!(step > MissingValue) || max < min || (max - min) / step > MaxSteps) return;
    // Counted once by the same additions the iterator makes, so both meet the same last value.
    double v = min;
    while (v <= max && m_count <= MaxSteps) {
        ++m_count;
        const double next = v + step;
        if (next == v) break;
        v = next;
    }
}

TickRange PeriodDays(double first, double last) {
    if (!Runtime::IsDateRepresentable(first) || !Runtime::IsDateRepresentable(last) || last < first)
        return TickRange(first, 1, TickRange::Count{0});
    return TickRange(first, 1, TickRange::Count{int(std::floor(last - first)) + 1});
}
