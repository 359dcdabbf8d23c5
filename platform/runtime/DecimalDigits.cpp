/*
 * Holds a number as a sign, a digit string and a point position, so that rounding works on decimal
 * digits and not on binary fractions. A value enters through of, is rounded in place by roundAt,
 * and leaves as digit strings or again as a double. Trailing zeros are stripped after each change,
 * so an empty digit string is the one form of zero.
 */
#include "DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Runtime {

DecimalDigits DecimalDigits::of(double value, int significant) {
    DecimalDigits d;
    // NaN and the infinities come out as zero too, so a caller that must tell them apart has to
    // test before calling.
    if (!std::isfinite(value) || value == 0) return d;
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    d.negative = value < 0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             significant - 1);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    for (char c : mantissa)
        if (c != '.') d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Scientific form has one digit before the point, this form has none: 12.5 is written 1.25e+01
    // and becomes digits "125" with pointPos 2.
    d.pointPos = exponent + 1;
    return d;
}

// keep counts digits from the first significant one. At 0 the first digit alone decides: 0.6 to no
// decimals becomes 1. Below 0 the value is under a tenth of the last kept place, so it is zero.
void DecimalDigits::roundAt(int keep) {
    if (keep >= int(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        pointPos = 0;
        return;
    }
    const bool up = digits[size_t(keep)] >= '5';
    digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
        if (i >= 0) {
            ++digits[size_t(i)];
        } else {
            // All kept digits were nines, or none was kept: 9.96 to one decimal goes from "99" to
            // "00", then "100" with pointPos 2, which is stripped to "1" and means 10.
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) pointPos = 0;
}

void DecimalDigits::roundToDecimals(int decimals) { roundAt(pointPos + decimals); }

void DecimalDigits::roundToSignificant(int significant) { roundAt(significant < 1 ? 1 : significant); }

std::string DecimalDigits::integerDigits() const {
    if (pointPos <= 0) return {};
    std::string s = digits.substr(0, size_t(pointPos));
    // Restores zeros that stripping took away: digits "12" with pointPos 4 give "1200".
    s.append(size_t(pointPos) - s.size(), '0');
    return s;
}

std::string DecimalDigits::fractionDigits(int count) const {
    std::string s;
    for (int i = 0; i < count; ++i) {
        // A negative index is a zero between the point and the first digit: 0.05 has digits "5"
        // and pointPos -1, so two decimals read "05".
        const int index = pointPos + i;  // position in digits of the (i+1)-th decimal
        s += (index >= 0 && index < int(digits.size())) ? digits[size_t(index)] : '0';
    }
    return s;
}

double DecimalDigits::toDouble() const {
    if (digits.empty()) return 0.0;
    std::string text = "0." + digits + "e" + std::to_string(pointPos);
    double v = 0;
    ParseDecimal(text, &v);
    return negative ? -v : v;
}

bool ParseDecimal(const std::string& text, double* value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a minus sign but no plus sign.
    if (first != last && *first == '+') ++first;
    auto res = std::from_chars(first, last, *value);
    return res.ec == std::errc() && res.ptr == last;
}

}  // namespace Runtime
