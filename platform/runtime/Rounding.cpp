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

// Near a half of the last kept decimal: whether the magnitude's decimal form of 15 significant
// digits lies above the half (or is the half itself: away from zero), decided without the text.
// The half t = (whole + 0.5) / 10^decimals has few digits, so it is itself a 15-digit decimal;
// the magnitude's decimal form is t exactly when the two lie within half a unit of the 15th
// digit. Answers false when the distance is too close to that half unit to tell.
bool roundsUpNearHalf(double magnitude, double whole, int decimals, bool* up) {
    if (!(magnitude > 1e-300)) return false;
    const double half = (whole + 0.5) / kPow10[decimals];
    const double exponent = std::floor(std::log10(magnitude));
    const double decade = std::pow(10.0, exponent);
    if (!(decade * (1 + 1e-12) < magnitude && magnitude < 10 * decade * (1 - 1e-12))) return false;
    const double halfUnit = 0.5 * std::pow(10.0, exponent - 14);
    const double distance = std::fabs(magnitude - half);
    const double slack = 4e-16 * magnitude;  // the error of `half` and of the powers, and more
    if (distance + slack < halfUnit) {
        *up = true;  // the decimal form is the half: away from zero
        return true;
    }
    if (distance - slack > halfUnit) {
        *up = magnitude > half;
        return true;
    }
    return false;
}

// The common case without going through decimal text: the scaled value is small, and either
// plainly not near a half or decided near one by roundsUpNearHalf, so reading it at 15
// significant digits first could not change the result. Dividing the whole number by an exact
// power of ten is correctly rounded, the same double the decimal text would give.
bool roundQuickly(double value, int decimals, double* result) {
    if (decimals < 0 || decimals > 15) return false;
    const double magnitude = std::fabs(value);
    const double scaled = magnitude * kPow10[decimals];
    if (scaled >= 1e11) return false;
    const double whole = std::floor(scaled);
    double kept = 0;
    if (std::fabs(scaled - whole - 0.5) >= 1e-3) {
        kept = std::round(scaled);
    } else if (bool up = false; roundsUpNearHalf(magnitude, whole, decimals, &up)) {
        kept = up ? whole + 1 : whole;
    } else {
        return false;
    }
    const double rounded = kept / kPow10[decimals];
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
