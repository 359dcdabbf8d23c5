#pragma once
// The one way every chart walks an axis (ticks, grid lines, days of a date axis and circles) and
// the days of a period for the data loops.

#include <cstddef>
#include <iterator>

// The values min, min + step, (min + step) + step, ... while not above max: each value is the
// one before plus the step, so the last tick stands only where that sum meets max exactly.
// Empty for a step at or below MissingValue (0, negative, an emptied box), a max below min,
// any non-finite argument or more than MaxSteps steps; a step too small to move the value on
// ends the walk. Use it in a range-for: for (double v : TickRange(min, max, step)).
class TickRange {
public:
    static constexpr double MaxSteps = 10000;

    TickRange(double min, double max, double step);

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = double;
        using difference_type = std::ptrdiff_t;
        using pointer = const double*;
        using reference = double;

        iterator(double value, double step, int index) : m_value(value), m_step(step), m_index(index) {}
        double operator*() const { return m_value; }
        iterator& operator++() {
            m_value += m_step;
            ++m_index;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_index == other.m_index; }

    private:
        double m_value;
        double m_step;
        int m_index;
    };

    iterator begin() const { return iterator(m_min, m_step, 0); }
    iterator end() const { return iterator(m_min, m_step, m_count); }
    // The number of values the walk yields.
    int size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    friend TickRange PeriodDays(double first, double last);
    struct Count {
        int value;
    };
    TickRange(double min, double step, Count count) : m_min(min), m_step(step), m_count(count.value) {}

    double m_min;
    double m_step;
    int m_count = 0;
};

// The days of a period for a data loop (the bars and curves of a day): first, first + 1, ... up
// to last, however many, without the step limit of ticks and grid lines. Empty when last is
// before first or either end is not a date the program can hold (not finite, or outside the
// years 1 to 9999).
TickRange PeriodDays(double first, double last);
