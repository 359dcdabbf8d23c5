/*
 * Writes a double as text under a display pattern. ClassifyPattern looks at the characters of the
 * pattern and FormatWithPattern passes the value to the number, scientific or date writer
 * accordingly; an empty pattern leads to GeneralNumberText. All but the date writer turn the value
 * into DecimalDigits first and build the text from its digits, so rounding comes before any choice
 * of sign, exponent or padding. The writers rely on the classification: formatNumber needs a
 * placeholder in the pattern and formatScientific an exponent mark.
 */
#include "PatternFormatter.h"

#include "DateSerial.h"
#include "DecimalDigits.h"

#include <cmath>

namespace Runtime {

namespace {

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

bool isDateLetter(QChar c) {
    switch (c.toLower().unicode()) {
    case 'y': case 'm': case 'd': case 'h': case 'n': case 's': return true;
    default: return false;
    }
}

// The E counts only with a sign right after it, so a caller may read the character after the
// returned index without a check.
qsizetype exponentMark(const QString& pattern) {
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar next = pattern[i + 1];
        if ((c == QLatin1Char('E') || c == QLatin1Char('e')) &&
            (next == QLatin1Char('+') || next == QLatin1Char('-')))
            return i;
    }
    return -1;
}

QString latin(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// A comma between integer placeholders ("#,##0") asks for a comma between every three digits.
bool asksForGrouping(const QString& pattern, qsizetype first, qsizetype integerEnd) {
    bool comma = false;
    for (qsizetype i = first; i < integerEnd; ++i) {
        if (pattern[i] == QLatin1Char(',')) comma = true;
        else if (comma && isPlaceholder(pattern[i])) return true;
    }
    return false;
}

std::string groupThousands(std::string digits) {
    // Works from the right, so a comma put in does not shift the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567". The index is signed because it drops below zero for
    // short numbers.
    for (auto at = qsizetype(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), 1, ',');
    return digits;
}

QString formatNumber(double value, const QString& pattern) {
    // first and last enclose the placeholders and the first point. What lies outside is printed as
    // prefix and suffix; inside, anything but placeholders and the point is left out of the
    // result.
    qsizetype first = -1, last = -1, point = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isPlaceholder(pattern[i])) {
            if (first < 0) first = i;
            last = i;
        } else if (pattern[i] == QLatin1Char('.') && point < 0) {
            point = i;
            // A point may open the span: ".00" shows 0.5 as ".50", with no zero in front.
            if (first < 0) first = i;
            last = std::max(last, i);
        }
    }
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    int minInteger = 0;
    QString fractionPlaces;  // the placeholders after the point, "0" or "#"
    for (qsizetype i = first; i <= last; ++i) {
        if (!isPlaceholder(pattern[i])) continue;
        if (point < 0 || i < point) {
            if (pattern[i] == QLatin1Char('0')) ++minInteger;
        } else {
            fractionPlaces += pattern[i];
        }
    }
    const int decimals = int(fractionPlaces.size());
    DecimalDigits d = DecimalDigits::of(value);
    d.roundToDecimals(decimals);

    std::string integer = d.integerDigits();
    // Padding comes before grouping, so added zeros get their commas as well.
    if (int(integer.size()) < minInteger) integer.insert(0, size_t(minInteger) - integer.size(), '0');
    if (asksForGrouping(pattern, first, point >= 0 ? point : last + 1)) integer = groupThousands(integer);
    std::string fraction = d.fractionDigits(decimals);
    // The last digit left always belongs to the placeholder at the same index, so zeros go only
    // while that is "#": "0.0#" shows 2.5 as "2.5" and 2 as "2.0".
    while (!fraction.empty() && fraction.back() == '0' && fractionPlaces[qsizetype(fraction.size()) - 1] == QLatin1Char('#'))
        fraction.pop_back();

    QString out;
    // The sign goes before the prefix. It needs the isZero test because rounding keeps the
    // negative flag: -0.04 under "0.0" is "0.0".
    if (d.negative && !d.isZero()) out += QLatin1Char('-');
    out += prefix + latin(integer);
    // The point is printed whenever the pattern has one, even with no decimals left: "0.##" shows
    // 5 as "5.".
    if (point >= 0) out += QLatin1Char('.') + latin(fraction);
    return out + suffix;
}

QString formatScientific(double value, const QString& pattern) {
    const qsizetype mark = exponentMark(pattern);
    const QString mantissa = pattern.left(mark);
    const QChar signRule = pattern[mark + 1];
    int decimals = 0;
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (point >= 0)
        for (qsizetype i = point + 1; i < mantissa.size(); ++i)
            if (isPlaceholder(mantissa[i])) ++decimals;
    int expDigits = 0;
    for (qsizetype i = mark + 2; i < pattern.size(); ++i)
        if (isPlaceholder(pattern[i])) ++expDigits;

    DecimalDigits d = DecimalDigits::of(value);
    d.roundToSignificant(1 + decimals);
    // Must be read after rounding, which can carry into a new digit: 9.996 under "0.00E+00"
    // becomes digits "1" with pointPos 2, so the exponent is 1 and the text "1.00E+01".
    const int exponent = d.isZero() ? 0 : d.pointPos - 1;
    std::string digits = d.isZero() ? std::string("0") : d.digits;
    // Puts back the trailing zeros that rounding stripped; there are never more than 1 + decimals
    // digits here, so nothing is cut off.
    digits.resize(size_t(1 + decimals), '0');

    QString out;
    if (d.negative && !d.isZero()) out += QLatin1Char('-');
    out += QLatin1Char(digits[0]);
    if (point >= 0) out += QLatin1Char('.') + latin(digits.substr(1));
    out += pattern[mark];
    if (exponent < 0) out += QLatin1Char('-');
    else if (signRule == QLatin1Char('+')) out += QLatin1Char('+');
    // rightJustified pads but does not cut, so an exponent longer than the pattern's is shown in
    // full.
    out += QString::number(std::abs(exponent)).rightJustified(expDigits, QLatin1Char('0'));
    return out;
}

QString twoDigits(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

QString formatDate(double value, const QString& pattern) {
    const DateParts p = SplitDate(value);
    QString out;
    // Set by an hour field and cleared by any other field, while literals leave it alone. In
    // "yyyy/mm/dd hh:mm" the first "mm" is therefore the month and the second the minutes.
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        // There is no way to quote a literal: each y, m, d, h, n or s in the pattern is taken as a
        // field.
        if (!isDateLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        // A run of one letter, in either case, is one field, and its length picks the width.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower()) ++run;
        const bool twoWide = run >= 2;
        switch (c.toLower().unicode()) {
        case 'y':
            out += run >= 3 ? QString::number(p.year).rightJustified(4, QLatin1Char('0'))
                            : twoDigits(p.year % 100);
            afterHour = false;
            break;
        case 'm':
            if (afterHour) out += twoWide ? twoDigits(p.minute) : QString::number(p.minute);
            else out += twoWide ? twoDigits(p.month) : QString::number(p.month);
            afterHour = false;
            break;
        case 'd':
            out += twoWide ? twoDigits(p.day) : QString::number(p.day);
            afterHour = false;
            break;
        case 'h':
            out += twoWide ? twoDigits(p.hour) : QString::number(p.hour);
            afterHour = true;
            break;
        case 'n':
            out += twoWide ? twoDigits(p.minute) : QString::number(p.minute);
            afterHour = false;
            break;
        case 's':
            out += twoWide ? twoDigits(p.second) : QString::number(p.second);
            afterHour = false;
            break;
        }
        i += run;
    }
    return out;
}

}  // namespace

PatternKind ClassifyPattern(const QString& pattern) {
    if (pattern.isEmpty()) return PatternKind::General;
    bool placeholder = false, dateLetter = false;
    for (QChar c : pattern) {
        placeholder = placeholder || isPlaceholder(c);
        dateLetter = dateLetter || isDateLetter(c);
    }
    // Placeholders win over date letters, so "0.0 mm" is a number pattern with " mm" as its
    // suffix.
    if (placeholder) return exponentMark(pattern) >= 0 ? PatternKind::Scientific : PatternKind::Number;
    if (dateLetter) return PatternKind::Date;
    return PatternKind::General;
}

QString FormatWithPattern(double value, const QString& pattern) {
    if (!std::isfinite(value)) return QString();
    switch (ClassifyPattern(pattern)) {
    case PatternKind::Number: return formatNumber(value, pattern);
    case PatternKind::Scientific: return formatScientific(value, pattern);
    case PatternKind::Date: return formatDate(value, pattern);
    case PatternKind::General: break;
    }
    // A pattern that is not empty but has no field is returned as it stands, and the value does
    // not appear.
    return pattern.isEmpty() ? GeneralNumberText(value) : pattern;
}

QString GeneralNumberText(double value) {
    if (!std::isfinite(value)) return QString();
    const DecimalDigits d = DecimalDigits::of(value);
    if (d.isZero()) return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    const int exponent = d.pointPos - 1;
    // The exponent is that of the rounded digits: 0.0001 has -4 and stays plain, 0.00001 has -5
    // and gives "1E-05", and 999999999999999.9 rounds up to "1E+15".
    if (exponent < -4 || exponent >= 15) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) out += QLatin1Char('.') + latin(d.digits.substr(1));
        out += QLatin1String(exponent < 0 ? "E-" : "E+");
        out += QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
        return out;
    }
    const std::string integer = d.integerDigits();
    out += integer.empty() ? QStringLiteral("0") : latin(integer);
    // The digits that lie behind the point: 12.5 has 3 - 2 = 1, and 0.05 has 1 + 1 = 2, its
    // leading zero included. For 1200 it is negative and no point is written.
    const int fractionCount = int(d.digits.size()) - d.pointPos;
    if (fractionCount > 0) out += QLatin1Char('.') + latin(d.fractionDigits(fractionCount));
    return out;
}

}  // namespace Runtime
