#include "Rounding.h"

#include "DecimalDigits.h"

#include <cmath>
#include <limits>

namespace Runtime {

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    return std::nearbyint(value);  // the default rounding mode rounds halves to even
}

namespace {
template <class Int>
Int saturate(double value) {
    if (std::isnan(value)) return 0;
    const double r = RoundHalfEven(value);
    if (r <= double(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (r >= double(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return Int(r);
}
}  // namespace

int16_t CIntRound(double value) { return saturate<int16_t>(value); }
int32_t CLngRound(double value) { return saturate<int32_t>(value); }

double RoundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return value;
    DecimalDigits d = DecimalDigits::of(value);
    d.roundToDecimals(decimals);
    return d.toDouble();
}

}  // namespace Runtime
