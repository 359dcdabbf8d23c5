#include "Rounding.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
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

// Powers of ten 10^-30 .. 10^15, each the double nearest to it.
constexpr double kDecades[] = {1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19,
                               1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,
                               1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,
                               1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15};
constexpr int kDecadeZero = 30;  // index of 10^0

// Near a half of the last kept decimal: whether the magnitude's decimal form of 15 significant
// digits lies above the half (or is the half itself: away from zero), decided without the text.
// The half t = (whole + 0.5) / 10^decimals has few digits, so it is itself a 15-digit decimal;
// the magnitude's decimal form is t exactly when the two lie within half a unit of the 15th
// digit. Answers false when the distance is too close to that half unit to tell, or the
// magnitude's decade is not plain.
bool roundsUpNearHalf(double magnitude, double whole, int decimals, bool* up) {
    // The decade 10^e <= magnitude < 10^(e + 1), for e from -15 up: first guessed from the
    // binary exponent (log10 2 is about 1233 / 4096), then set right.
    if (!(magnitude >= kDecades[kDecadeZero - 15] && magnitude < kDecades[std::size(kDecades) - 1])) return false;
    const int binaryExponent = std::ilogb(magnitude);
    int e = std::clamp(kDecadeZero + ((binaryExponent * 1233) >> 12), 0, int(std::size(kDecades)) - 2);
    while (e + 2 < int(std::size(kDecades)) && kDecades[e + 1] <= magnitude) ++e;
    while (e > 0 && kDecades[e] > magnitude) --e;
    if (e < 14) return false;
    const double decade = kDecades[e];
    if (!(decade * (1 + 1e-12) < magnitude && magnitude < kDecades[e + 1] * (1 - 1e-12))) return false;
    const double halfUnit = 0.5 * kDecades[e - 14];
    const double half = (whole + 0.5) / kPow10[decimals];
    const double distance = std::fabs(magnitude - half);
    const double slack = 4e-16 * magnitude;  // the error of `half` and of the table, and more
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
    if (!(scaled < 1e11)) return false;
    const double whole = double(int64_t(scaled));  // scaled is not negative: the floor
    const double fraction = scaled - whole;
    double kept = 0;
    if (std::fabs(fraction - 0.5) >= 1e-3) {
        kept = fraction > 0.5 ? whole + 1 : whole;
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
