/*
 * Counts the lines and the first-line tab fields of a text after giving it a closing line end, so
 * both scans meet a terminator even for an empty text.
 */
#include "StringSub02.h"

namespace {

constexpr QChar CR = QLatin1Char('\r');
constexpr QChar LF = QLatin1Char('\n');

QString withLastLineEnd(const QString& text) {
    if (!text.isEmpty() && (text.back() == CR || text.back() == LF)) return text;
    return text + QStringLiteral("\r\n");
}

}  // namespace

int32_t CountTextLines(const QString& text) {
    const QString t = withLastLineEnd(text);
    int32_t lines = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == CR) {
            ++lines;
            // Steps over the LF of a CR LF pair: "a\r\nb" gains a final CR LF and counts 2 lines,
            // not 4.
            if (i + 1 < t.size() && t[i + 1] == LF) ++i;
        } else if (t[i] == LF) {
            ++lines;
        }
    }
    return lines;
}

int32_t CountFirstLineFields(const QString& text) {
    const QString t = withLastLineEnd(text);
    qsizetype end = 0;
    while (t[end] != CR && t[end] != LF) ++end;
    if (end == 0) return 0;
    // Fields are tabs plus one, so "a\tb\t" gives 3, the last one empty.
    return int32_t(t.left(end).count(QLatin1Char('\t')) + 1);
}
