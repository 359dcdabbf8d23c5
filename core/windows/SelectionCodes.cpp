/*
 * Turns a list of chosen items into a compact hexadecimal string and back. Decoding collects plain
 * characters in a run until a marker or the end of the string, hands the run to decodePairs() and
 * reads the wide code after a marker by itself. Both readings end in choose(), which drops numbers
 * outside the list, so the readers can report a bad code simply as 0 or -1.
 */
#include "SelectionCodes.h"

#include <cmath>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The old reading of one code: hex digits up to the first other character.
long long readPrefixHex(const QString& code)
{
    // "1G" gives 1 and "G1" gives 0, which choose() then ignores.
    long long v = 0;
    for (QChar c : code) {
        const int d = hexDigit(c);
        if (d < 0)
            break;
        v = v * 16 + d;
    }
    return v;
}

// A wide code: exactly `digits` hex digits; -1 when any is not one.
long long readFullHex(const QString& code, int digits)
{
    // mid() returns fewer characters near the end of the string, so a cut code is turned down here
    // instead of being read as a smaller number.
    if (code.size() != digits)
        return -1;
    long long v = 0;
    for (QChar c : code) {
        const int d = hexDigit(c);
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

void choose(std::vector<bool>& chosen, long long item)
{
    if (item >= 1 && item < static_cast<long long>(chosen.size()))
        chosen[static_cast<size_t>(item)] = true;
}

// A run of two-digit codes, read the old way.
void decodePairs(const QString& run, std::vector<bool>& chosen)
{
    const double half = run.size() / 2.0;
    // Three characters give 1.5, so two codes, the last of one digit; five give 2.5, so also two,
    // and the fifth character is dropped.
    const long long count = static_cast<long long>(std::nearbyint(half)); // halves to even
    for (long long k = 0; k < count; ++k)
        choose(chosen, readPrefixHex(run.mid(static_cast<qsizetype>(2 * k), 2)));
}

} // namespace

QString EncodeSelection(const std::vector<bool>& chosen)
{
    QString codes;
    bool anyUnchosen = false;
    for (size_t i = 1; i < chosen.size(); ++i) {
        if (!chosen[i]) {
            anyUnchosen = true;
            continue;
        }
        if (i <= 0xFF)
            codes += QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        else if (i <= 0xFFFF)
            codes += QLatin1Char('#') + QStringLiteral("%1").arg(i, 4, 16, QLatin1Char('0')).toUpper();
        else
            codes += QLatin1Char('%') + QStringLiteral("%1").arg(i, 8, 16, QLatin1Char('0')).toUpper();
    }
    return anyUnchosen ? codes : QString();
}

std::vector<bool> DecodeSelection(const QString& codes, int itemCount)
{
    std::vector<bool> chosen(static_cast<size_t>(std::max(0, itemCount)) + 1, codes.isEmpty());
    if (!chosen.empty())
        chosen[0] = false;
    if (codes.isEmpty())
        return chosen;
    QString run;
    qsizetype p = 0;
    while (p < codes.size()) {
        const QChar c = codes[p];
        if (c == QLatin1Char('#') || c == QLatin1Char('%')) {
            // The run ends here; otherwise characters from both sides of the wide code would be
            // paired with each other.
            decodePairs(run, chosen);
            run.clear();
            const int digits = c == QLatin1Char('#') ? 4 : 8;
            choose(chosen, readFullHex(codes.mid(p + 1, digits), digits));
            p += 1 + digits;
        } else {
            run += c;
            ++p;
        }
    }
    decodePairs(run, chosen);
    return chosen;
}

std::vector<bool> DecodeStoredSelection(const QString& codes, int itemCount)
{
    return DecodeSelection(codes.trimmed(), itemCount);
}
