#include "ValueHelpers.h"

#include "DigitSettings.h"
#include "ProgramSettings.h"
#include "Rounding.h"
#include "ValueMarkers.h"

#include <cmath>

namespace {

// The decimals of computed values, asked at every computed step: worked out again only when the
// setting changes.
int computedDecimals() {
    static int16_t digits = -1;
    static int decimals = 0;
    if (ComputedDigits != digits || digits < 0) {
        decimals = DecimalsOfFormatCode(GetFormatCode(true));
        digits = ComputedDigits;
    }
    return decimals;
}

// A result as the rounding switch wants it, missing when it is not finite.
double Rounded(double value) {
    return Representable(RoundComputed(value));
}

}  // namespace

double Representable(double value) {
    return std::isfinite(value) ? value : MissingValue;
}

bool HasDepth(double depth) {
    return std::isfinite(depth) && !SameBits(depth, MissingValue) && !SameBits(depth, NpValue) &&
           !SameBits(depth, DashValue);
}

double RoundComputed(double value) {
    if (!RoundComputedValues) return value;
    if (SameBits(value, MissingValue) || SameBits(value, NpValue) || SameBits(value, DashValue))
        return value;
    return Runtime::RoundHalfAwayFromZero(value, computedDecimals());
}

double CalcMeasuredValue(double pass1, double pass2) {
    if (IsMissing(pass1)) return MissingValue;
    if (IsMissing(pass2)) return Rounded(pass1);
    // Halved first: the difference of two huge readings of opposite sign still fits.
    return Rounded(pass1 / 2 - pass2 / 2);
}

double CalcDifference(double a, double b) {
    if (IsMissing(a) || IsMissing(b)) return MissingValue;
    return Rounded(a - b);
}

double CalcSum(double a, double b) {
    if (IsMissing(a) || IsMissing(b)) return MissingValue;
    return Representable(a + b);
}

double CalcSumSkipMissing(double a, double b) {
    if (IsMissing(a)) return Rounded(b);
    if (IsMissing(b)) return Rounded(a);
    return Rounded(a + b);
}

double CalcDifferenceKeepFirst(double a, double b) {
    if (IsMissing(a)) return MissingValue;
    if (IsMissing(b)) return Representable(a);
    return Representable(a - b);
}

double CalcResultant(double a, double b) {
    if (IsMissing(a)) return Rounded(b);
    if (IsMissing(b)) return Rounded(a);
    // hypot squares nothing: the resultant of two huge components still fits.
    return Rounded(std::hypot(a, b));
}

double SplitMeasuredValue(double value, double& pass1, double& pass2) {
    if (!IsMissing(pass1)) {
        pass2 = pass1 - 2 * value;
    } else if (!IsMissing(pass2)) {
        pass1 = 2 * value + pass2;
    } else {
        pass1 = value;
        pass2 = -value;
    }
    // A pair beyond the range of a Double is replaced by the symmetric pair, which always fits.
    if (!std::isfinite(pass1) || !std::isfinite(pass2)) {
        pass1 = value;
        pass2 = -value;
    }
    return CalcMeasuredValue(pass1, pass2);
}
