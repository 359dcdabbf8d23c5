/*
 * Reads the number at the start of a typed text in two stages. scanNumber walks over the text and
 * collects a plain ASCII number, together with the position where it ended; ReadTypedNumber then
 * checks what follows that position, adjusts the collected text for ParseDecimal and converts it.
 * The other two public readers return one field each of its result. Positions found in the ASCII
 * copy are used on the typed text, so the conversion to ASCII must keep the length.
 */
#include "LeadingNumber.h"

#include "DecimalDigits.h"
#include "TextNarrowing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Runtime {

namespace {

bool isSkipped(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

struct Scan {
    std::string number;  // the number read, in plain ASCII form
    int digitCount = 0;
    qsizetype end = 0;   // index after the last character that belonged to the number
};

Scan scanNumber(const QString& typed) {
    const QString text = AsciiNumberText(typed);  // character for character: positions stay
    Scan s;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] { while (i < n && isSkipped(text[i])) ++i; };
    skip();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-')) s.number += '-';
        ++i;
        // A sign moves the end even when no digit follows; digitCount, not end, tells whether
        // there is a number.
        s.end = i;
    }
    bool point = false;
    for (;; ) {
        // Blanks are skipped before each character, so "1 2.5" collects "12.5". They do not move
        // end, which stays just after the last character used.
        skip();
        if (i >= n) break;
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            s.number += char(c.unicode());
            ++s.digitCount;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            s.number += '.';
        } else {
            break;
        }
        s.end = ++i;
    }
    if (s.digitCount == 0) return s;
    skip();
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e') || text[i] == QLatin1Char('D') ||
                  text[i] == QLatin1Char('d'))) {
        // The exponent is read ahead with its own index, and end moves only once an exponent digit
        // is found. In "12E" the end therefore stays before the E, and the text does not count as
        // wholly a number.
        qsizetype j = i + 1;
        std::string exponent = "e";
        while (j < n && isSkipped(text[j])) ++j;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            if (text[j] == QLatin1Char('-')) exponent += '-';
            ++j;
        }
        int expDigits = 0;
        for (;;) {
            while (j < n && isSkipped(text[j])) ++j;
            if (j < n && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9')) {
                exponent += char(text[j].unicode());
                ++expDigits;
                s.end = ++j;
            } else {
                break;
            }
        }
        if (expDigits > 0) s.number += exponent;  // "12E" reads 12, but is no number text
    }
    return s;
}

// The decimal exponent of the first significant digit of a plain number text ("-0.012e5" gives
// 4: 0.12 x 10^4); the exponent is clamped, so any length of digits is safe.
long long magnitudeOf(const std::string& number) {
    // Without an exponent e is npos, and the min in the loop below then takes in the whole text.
    const size_t e = number.find('e');
    long long exponent = 0;
    if (e != std::string::npos) {
        bool negative = false;
        for (size_t i = e + 1; i < number.size(); ++i) {
            if (number[i] == '-') negative = true;
            else exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000LL);
        }
        if (negative) exponent = -exponent;
    }
    // Both counts are over digits alone, leaving out sign and point. For "0.012" beforePoint is 1
    // and firstSignificant is 2, which gives -1: 0.12 x 10^-1.
    long long beforePoint = 0, firstSignificant = -1, index = 0;
    bool point = false;
    for (size_t i = 0; i < std::min(e, number.size()); ++i) {
        const char c = number[i];
        if (c == '.') { point = true; continue; }
        if (c < '0' || c > '9') continue;
        if (!point) ++beforePoint;
        if (c != '0' && firstSignificant < 0) firstSignificant = index;
        ++index;
    }
    // The lowest value keeps a zero from being taken for a number too large, whatever its
    // exponent.
    if (firstSignificant < 0) return std::numeric_limits<long long>::min();  // zero
    return beforePoint - firstSignificant + exponent;
}

}  // namespace

QString AsciiNumberText(const QString& text) {
    QString out = text;
    for (QChar& c : out) c = AsciiTwin(c);
    return out;
}

TypedNumber ReadTypedNumber(const QString& text) {
    TypedNumber result;
    const Scan s = scanNumber(text);
    if (s.digitCount == 0) return result;
    result.hasNumber = true;
    result.wholeText = true;
    // Blanks are judged by their ASCII twins here, so a full-width blank after the number does not
    // spoil wholeText.
    for (qsizetype i = s.end; i < text.size(); ++i)
        if (!isSkipped(AsciiTwin(text[i]))) result.wholeText = false;
    // from_chars wants a digit on both sides of the point: ".5" -> "0.5", "5." -> "5"
    std::string number;
    const std::string& raw = s.number;
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '.') {
            // The sign may already stand in front: "-.5" becomes "-0.5".
            if (number.empty() || number.back() == '-') number += '0';
            // An exponent may come right after the point: "5.e3" becomes "5e3".
            const bool digitFollows = i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '9';
            if (!digitFollows) continue;
        }
        number += c;
    }
    double value = 0;
    // from_chars reports too large and too small with the same error and stores no value, so the
    // decimal exponent has to tell them apart: "1E400" gives 401, "1E-400" gives -399.
    if (!ParseDecimal(number, &value) || !std::isfinite(value)) {
        // Out of range: too large is no number; too small is zero.
        result.beyondRange = magnitudeOf(number) > 0;
        return result;
    }
    result.value = value == 0 ? 0.0 : value;  // no negative zero
    return result;
}

// A 0 may be a typed zero, no number at all or one too large; ReadTypedNumber tells these apart.
double ReadLeadingNumber(const QString& text) { return ReadTypedNumber(text).value; }

// wholeText is settled before the conversion, so "1E400" is number text although its value reads
// as 0.
bool IsNumberText(const QString& text) { return ReadTypedNumber(text).wholeText; }

}  // namespace Runtime
