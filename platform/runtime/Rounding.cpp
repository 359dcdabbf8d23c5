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

namespace {
// Exact powers of ten 10^0 .. 10^15.
constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The common case without going through decimal text: the scaled value is small and plainly
// not near a half, so reading it at 15 significant digits first could not change the result.
// Dividing the whole number by an exact power of ten is correctly rounded, the same double
// the decimal text would give.
bool roundQuickly(double value, int decimals, double* result) {
    if (decimals < 0 || decimals > 15) return false;
    const double scaled = std::fabs(value) * kPow10[decimals];
    if (scaled >= 1e11) return false;
    const double whole = std::floor(scaled);
    if (std::fabs(scaled - whole - 0.5) < 1e-3) return false;
    const double rounded = std::round(scaled) / kPow10[decimals];
    *result = value < 0 && rounded != 0 ? -rounded : rounded;  // never a negative zero
    return true;
}
}  // namespace

double RoundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return value;
    if (double quick; roundQuickly(value, decimals, &quick)) return quick;
    DecimalDigits d = DecimalDigits::of(value);
    d.roundToDecimals(decimals);
    return d.toDouble();
}

}  // namespace Runtime
