#include "SettledNumber.h"

#include "LeadingNumber.h"
#include "PatternFormatter.h"
#include "Rounding.h"

#include <algorithm>
#include <cmath>

namespace Runtime {

namespace {

// A number beyond the range of a double is read as none; its sign still tells which limit it passed.
bool beginsWithMinus(const QString& typed)
{
    const QString text = AsciiNumberText(typed).trimmed();
    return text.startsWith(QLatin1Char('-'));
}

// "0", "0.0", "0.00", ...: exactly the decimals, with a digit before the point.
QString fixedPattern(int decimals)
{
    return decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
}

}  // namespace

SettledNumber SettleInRange(const QString& typed, const NumberRange& range)
{
    const int decimals = std::clamp(range.decimals, 0, 15);
    const double low = std::min(range.low, range.high);
    const double high = std::max(range.low, range.high);
    const TypedNumber read = ReadTypedNumber(typed);
    double value = read.value;
    if (read.beyondRange) value = beginsWithMinus(typed) ? low : high;
    value = std::clamp(RoundHalfAwayFromZero(value, decimals), low, high) + 0.0;  // + 0.0: no "-0"
    const QString text = FormatWithPattern(value, fixedPattern(decimals));
    return {text, ReadLeadingNumber(text)};
}

QString SettleForPattern(const QString& typed, const QString& pattern)
{
    if (typed.trimmed().isEmpty()) return {};
    const TypedNumber read = ReadTypedNumber(typed);
    if (read.beyondRange) return {};
    if (read.wholeText) return AsciiNumberText(typed).trimmed();
    return FormatWithPattern(read.value, pattern).trimmed();
}

}  // namespace Runtime
