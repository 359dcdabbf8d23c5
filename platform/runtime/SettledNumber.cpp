/*
 * Turns typed text into what a number box shows and the value it stands for, and judges text that
 * is still being typed. Both settling functions read the text with ReadTypedNumber and write it
 * with FormatWithPattern; SettleInRange then reads its own output back, so value and text agree
 * even after rounding. Both judging functions narrow and trim the text first, and the whole-number
 * one builds on the general one.
 */
#include "SettledNumber.h"

#include "LeadingNumber.h"
#include "NumberMarkers.h"
#include "PatternFormatter.h"
#include "Rounding.h"

#include <QRegularExpression>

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
    // std::clamp needs its limits in order, so a range given the wrong way round is turned here.
    const double low = std::min(range.low, range.high);
    const double high = std::max(range.low, range.high);
    const TypedNumber read = ReadTypedNumber(typed);
    double value = read.value;
    if (read.beyondRange) value = beginsWithMinus(typed) ? low : high;
    // Rounding comes before the limits, so a number that rounds past one is brought back: 99.996
    // with two decimals becomes 100, and a high of 99.99 then makes it 99.99.
    value = std::clamp(RoundHalfAwayFromZero(value, decimals), low, high) + 0.0;  // + 0.0: no "-0"
    const QString text = FormatWithPattern(value, fixedPattern(decimals));
    return {text, ReadLeadingNumber(text)};
}

QString SettleForPattern(const QString& typed, const QString& pattern, bool withMarkers)
{
    switch (const NumberMarker marker = ReadNumberMarker(typed)) {
    case NumberMarker::Blank: return {};
    case NumberMarker::Np:
    case NumberMarker::Dash:
        if (withMarkers) return MarkerShownText(marker);
        // Without markers the text goes on to be read as a number.
        break;
    case NumberMarker::None: break;
    }
    const TypedNumber read = ReadTypedNumber(NarrowedCellText(typed));
    if (read.beyondRange) return {};
    return FormatWithPattern(read.value, pattern).trimmed();
}

bool IsTypedNumberText(const QString& typed, bool withMarkers, bool withNegatives)
{
    const QString text = AsciiNumberText(typed).trimmed().toUpper();
    if (withMarkers && (text == QLatin1String("N") || text == QLatin1String("NP") || text == QLatin1String("-")))
        return true;
    if (!withNegatives && text.startsWith(QLatin1Char('-'))) return false;
    // Every part is optional, so an empty text, "-" and "." match too.
    static const QRegularExpression numberOnItsWay(QStringLiteral("^[+-]?[0-9]*\\.?[0-9]*$"));
    return numberOnItsWay.match(text).hasMatch();
}

bool IsTypedWholeNumberText(const QString& typed, const NumberRange& range)
{
    if (!IsTypedNumberText(typed, false)) return false;
    const QString text = AsciiNumberText(typed).trimmed();
    if (text.contains(QLatin1Char('.'))) return false;
    const double low = std::min(range.low, range.high);
    const double high = std::max(range.low, range.high);
    // The number check below would let "-0" through, so the sign itself is refused here.
    if (text.startsWith(QLatin1Char('-')) && low >= 0) return false;
    const TypedNumber read = ReadTypedNumber(text);
    if (read.beyondRange) return false;
    // Only the limit on the number's own side counts. The 0.0 keeps 0 allowed in a range wholly
    // below 0: in -20 to -10, "0" passes and "5" does not.
    return read.value >= 0 ? read.value <= std::max(high, 0.0) : read.value >= low;
}

}  // namespace Runtime
