/*
 * Turns a typed date, time or both into one day-count number. The text is first narrowed and
 * trimmed, then cut at its first blank: a colon in the first piece means a time alone, otherwise
 * that piece must be a date and what follows it a time. Each reader returns nothing on failure,
 * and one failed piece fails the whole text.
 */
#include "DateTextReader.h"

#include "DateSerial.h"
#include "TextNarrowing.h"

#include <QStringList>

namespace Runtime {

namespace {

// A field of 1..maxDigits ASCII digits.
bool readField(const QString& text, int maxDigits, int* value) {
    // The length limit also keeps the sum small: with at most 4 digits v stays at or below 9999.
    // On failure *value is left as it was.
    if (text.isEmpty() || text.size() > maxDigits) return false;
    int v = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        v = v * 10 + (c.unicode() - '0');
    }
    *value = v;
    return true;
}

std::optional<double> readTime(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    int h = 0, m = 0, s = 0;
    if (!readField(parts[0], 2, &h) || !readField(parts[1], 2, &m)) return std::nullopt;
    if (parts.size() == 3 && !readField(parts[2], 2, &s)) return std::nullopt;
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    return TimeSerial(h, m, s);
}

std::optional<double> readDate(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('-'), QLatin1Char('/')).replace(QLatin1Char('.'), QLatin1Char('/'));
    const QStringList parts = t.split(QLatin1Char('/'));
    if (parts.size() != 3) return std::nullopt;
    int y = 0, m = 0, d = 0;
    if (!readField(parts[0], 4, &y) || !readField(parts[1], 2, &m) || !readField(parts[2], 2, &d))
        return std::nullopt;
    // The number of characters typed decides the century, not the value: "29" gives 2029 and "30"
    // gives 1930, while "0029" stays year 29.
    if (parts[0].size() <= 2) y += y < 30 ? 2000 : 1900;
    else if (parts[0].size() == 3) return std::nullopt;
    // This must follow the century step, as leap years depend on the full year: "00/2/29" is in
    // 2000 and exists, "30/2/29" is in 1930 and does not.
    if (!IsValidCalendarDate(y, m, d)) return std::nullopt;
    return DateSerial(y, m, d);
}

}  // namespace

std::optional<double> ReadDateText(const QString& text) {
    const QString t = NarrowText(text).trimmed();
    if (t.isEmpty()) return std::nullopt;
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? t : t.left(blank);
    const QString rest = blank < 0 ? QString() : t.mid(blank).trimmed();
    if (first.contains(QLatin1Char(':'))) {
        if (!rest.isEmpty()) return std::nullopt;
        return readTime(first);
    }
    const auto date = readDate(first);
    if (!date) return std::nullopt;
    if (rest.isEmpty()) return date;
    const auto time = readTime(rest);
    if (!time) return std::nullopt;
    return CombineDateTime(*date, *time);
}

}  // namespace Runtime
