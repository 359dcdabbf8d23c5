// Generation of the depth column from drilled depth, start depth and interval.

#include "DepthGeneration.h"

#include "StringSub01.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Hundredths of a value, bounded so that any number read from a box stays countable.
int64_t hundredths(double value)
{
    if (std::isnan(value)) return 0;
    return std::llround(std::clamp(value, -1e12, 1e12) * 100.0);
}

} // namespace

DepthGeneration GenerateDepths(double drilled, double start, double interval)
{
    DepthGeneration result;
    const int64_t first = hundredths(start);
    const int64_t step = std::max<int64_t>(1, hundredths(interval));
    const int64_t limit = hundredths(drilled);
    if (first > limit) return result;
    const int64_t count = (limit - first) / step + 1;
    if (count > MaxGeneratedDepths) {
        result.tooMany = true;
        return result;
    }
    for (int64_t k = 0; k < count; ++k)
        result.depths << FormatByCode(double(first + k * step) / 100.0, -8);
    return result;
}

double DrilledDepthPreset(double drilledDepth)
{
    if (!(drilledDepth >= 0.01)) return 0;
    return TextToValue(FormatByCode(drilledDepth, -8));
}

void WriteDepthColumn(EntryCells& cells, const QStringList& depths)
{
    int i = 1;
    for (const QString& depth : depths) {
        if (i >= cells.rows()) cells.setRows(i + 1);
        cells.setText(i, 1, depth);
        ++i;
    }
    cells.setRows(i);
    cells.setRows(i + 1);
}
