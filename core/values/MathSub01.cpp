/*
 * Rounds numbers, turns points and lays out chart axes. Rounding is done by writing the value
 * through a scientific pattern and reading the text back, which RoundSignificant and the axis step
 * both rely on. The functions share no state.
 */
#include "MathSub01.h"

#include "DecimalDigits.h"
#include "LeadingNumber.h"
#include "PatternFormatter.h"
#include "ValueMarkers.h"

#include <cmath>

double RoundSignificant(double value, int16_t digits) {
    if (!std::isfinite(value)) return value;
    const int n = digits < 1 ? 1 : digits;
    // The digit before the point counts too: 3 digits give "0.00e+000", so 1234.5 is written
    // 1.23e+003 and read back as 1230.
    const QString pattern = QStringLiteral("0.") + QString(n - 1, QLatin1Char('0')) + QStringLiteral("e+000");
    return Runtime::ReadLeadingNumber(Runtime::FormatWithPattern(value, pattern));
}

double SafeLog10(double value) {
    if (!(value > 0) || !std::isfinite(value)) return 0;
    return Runtime::ReadLeadingNumber(Runtime::GeneralNumberText(std::log(value) / std::log(10.0)));
}

void RotatePoint(CPoint& result, const CPoint& point, const CPoint& centre, double degrees) {
    const double r = degrees * 3.1415926536 / 180;
    const double dx = point.x - centre.x;
    // Taken with the sign reversed because the y axis points down; the result is flipped back when
    // it is stored.
    const double dy = centre.y - point.y;
    const double rx = std::cos(r) * dx - std::sin(r) * dy;
    const double ry = std::sin(r) * dx + std::cos(r) * dy;
    const double cx = centre.x, cy = centre.y;  // result may be the centre itself
    result.x = cx + rx;
    result.y = cy - ry;
}

double ComputeAxisStep(double minimum, double maximum, double divisions, double& start, double& step) {
    if (!(divisions >= 1)) divisions = 1;
    const double raw = std::fabs(maximum - minimum) / divisions;
    // These zeros remain for a non-finite range, which then gets a step of 1.
    double mantissa = 0;
    int exponent = 0;
    if (std::isfinite(raw)) {
        const QString text = Runtime::FormatWithPattern(raw, QStringLiteral("0.00E+00"));
        const qsizetype e = text.indexOf(QLatin1Char('E'));
        mantissa = Runtime::ReadLeadingNumber(text.left(e));
        exponent = int(Runtime::ReadLeadingNumber(text.mid(e + 1)));
    }
    // For 12 to 47 in 5 divisions raw is 7, so the multiplier is 10, the step 10 and the start 10.
    const double multiplier = mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 3 ? 3 : mantissa <= 5 ? 5 : 10;
    step = std::pow(10.0, exponent) * multiplier;
    start = std::isfinite(minimum) ? std::floor(minimum / step) * step : 0;
    return step;
}

double MapToAxis(double min, double max, double pos0, double pos1, double value, bool extrapolate) {
    if (IsMissing(value)) return MissingValue;
    // Asked as "inside", so that NaN (and an axis with a NaN end) counts as outside.
    if (!extrapolate && !(value >= min && value <= max)) return MissingValue;
    // Answered here because the interpolation below would divide by zero.
    if (max == min) return value == min ? pos0 : MissingValue;
    return (value - min) * (pos1 - pos0) / (max - min) + pos0;
}
