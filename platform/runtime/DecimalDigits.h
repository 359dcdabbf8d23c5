#pragma once
// A number as its decimal digits, for rounding and printing that behave as a user reads the
// number (15 significant digits, halves away from zero) and never depend on the C locale.

#include <string>

namespace Runtime {

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits without leading or trailing zeros; empty for zero
    int pointPos = 0;    // the value is 0.<digits> x 10^pointPos

    // The value with at most `significant` significant digits (1 to 17), rounded to nearest.
    static DecimalDigits of(double value, int significant = 15);

    bool isZero() const { return digits.empty(); }
    // Rounds, halves away from zero, to that many places after the point (negative: before it).
    void roundToDecimals(int decimals);
    // Rounds, halves away from zero, to that many significant digits (1 or more).
    void roundToSignificant(int significant);
    // The digits before the point ("" for a value below 1).
    std::string integerDigits() const;
    // Exactly `count` digits after the point, padded with zeros.
    std::string fractionDigits(int count) const;
    double toDouble() const;

private:
    void roundAt(int keep);
};

// Reads a plain decimal or exponent text ("-12.5", "1.5E-07") without regard to the C locale.
bool ParseDecimal(const std::string& text, double* value);

}  // namespace Runtime
