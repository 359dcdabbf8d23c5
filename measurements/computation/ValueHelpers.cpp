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

}  // namespace

double RoundComputed(double value) {
    if (!RoundComputedValues) return value;
    if (SameBits(value, MissingValue) || SameBits(value, NpValue) || SameBits(value, DashValue))
        return value;
    return Runtime::RoundHalfAwayFromZero(value, computedDecimals());
}

double CalcMeasuredValue(double pass1, double pass2) {
    if (IsMissing(pass1)) return MissingValue;
    if (IsMissing(pass2)) return RoundComputed(pass1);
    return RoundComputed((pass1 - pass2) / 2);
}

double CalcDifference(double a, double b) {
    if (IsMissing(a) || IsMissing(b)) return MissingValue;
    return RoundComputed(a - b);
}

double CalcSum(double a, double b) {
    if (IsMissing(a) || IsMissing(b)) return MissingValue;
    return a + b;
}

double CalcSumSkipMissing(double a, double b) {
    if (IsMissing(a)) return RoundComputed(b);
    if (IsMissing(b)) return RoundComputed(a);
    return RoundComputed(a + b);
}

double CalcDifferenceKeepFirst(double a, double b) {
    if (IsMissing(a)) return MissingValue;
    if (IsMissing(b)) return a;
    return a - b;
}

double CalcResultant(double a, double b) {
    if (IsMissing(a)) return RoundComputed(b);
    if (IsMissing(b)) return RoundComputed(a);
    return RoundComputed(std::sqrt(a * a + b * b));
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
    return CalcMeasuredValue(pass1, pass2);
}
