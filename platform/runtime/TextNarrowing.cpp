/*
 * Narrows text one UTF-16 unit at a time. NarrowText asks AsciiTwin first, then handles a few
 * signs of its own, and looks up the rest of the U+3000 to U+30FF range in a kana table. That
 * table is built from the paired strings below on first use and then shared, unchanged, by later
 * calls.
 */
#include "TextNarrowing.h"

#include <QHash>

namespace Runtime {

namespace {

// Full-width katakana in the order of the half-width block U+FF66 (ｦ) .. U+FF9D (ﾝ).
const char16_t PlainKana[] =
    u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
// Each voiced or semi-voiced string is matched to its base string by position, so both must keep
// the same length and order.
const char16_t VoicedKana[] = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
const char16_t VoicedBase[] = u"カキクケコサシスセソタチツテトハヒフヘホ";
const char16_t SemiVoicedKana[] = u"パピプペポ";
const char16_t SemiVoicedBase[] = u"ハヒフヘホ";
constexpr char16_t VoicedMark = u'\uFF9E';
constexpr char16_t SemiVoicedMark = u'\uFF9F';

using KanaMap = QHash<char16_t, QString>;

KanaMap buildKanaMap() {
    KanaMap map;
    QHash<char16_t, char16_t> plain;
    // The position gives the code: ア stands at index 11, so it becomes 0xFF66 + 11 = U+FF71.
    for (int i = 0; PlainKana[i]; ++i) plain.insert(PlainKana[i], char16_t(0xFF66 + i));
    for (auto it = plain.cbegin(); it != plain.cend(); ++it) map.insert(it.key(), QString(QChar(it.value())));
    for (int i = 0; VoicedKana[i]; ++i)
        map.insert(VoicedKana[i], QString(QChar(plain.value(VoicedBase[i]))) + QChar(VoicedMark));
    for (int i = 0; SemiVoicedKana[i]; ++i)
        map.insert(SemiVoicedKana[i], QString(QChar(plain.value(SemiVoicedBase[i]))) + QChar(SemiVoicedMark));
    // ヴ is outside the paired strings and gets its entry here.
    map.insert(u'ヴ', QString(QChar(plain.value(u'ウ'))) + QChar(VoicedMark));
    map.insert(u'。', QStringLiteral("\uFF61"));
    map.insert(u'「', QStringLiteral("\uFF62"));
    map.insert(u'」', QStringLiteral("\uFF63"));
    map.insert(u'、', QStringLiteral("\uFF64"));
    map.insert(u'・', QStringLiteral("\uFF65"));
    map.insert(u'゛', QString(QChar(VoicedMark)));
    map.insert(u'゜', QString(QChar(SemiVoicedMark)));
    return map;
}

const KanaMap& kanaMap() {
    static const KanaMap map = buildKanaMap();
    return map;
}

}  // namespace

QChar AsciiTwin(QChar c) {
    const char16_t u = c.unicode();
    // The two blocks run in parallel: Ａ (U+FF21) gives 0x20 + 0x21 = 0x41, "A".
    if (u >= 0xFF01 && u <= 0xFF5E) return QChar(char16_t(u - 0xFF01 + 0x21));
    if (u == 0x3000) return QLatin1Char(' ');
    if (u == 0x2212) return QLatin1Char('-');
    return c;
}

QString NarrowText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        // This test must precede the kana range, which also begins at U+3000: the full-width blank
        // has no entry in the table and would stay wide.
        if (const QChar twin = AsciiTwin(ch); twin != ch) {
            out += twin;
        } else if (c == 0xFFE5) {
            out += QLatin1Char('\\');
        } else if (c == 0x2019) {
            out += QLatin1Char('\'');
        } else if (c == 0x201D) {
            out += QLatin1Char('"');
        } else if (c >= 0x3000 && c <= 0x30FF) {
            // The range also covers hiragana and other signs; what the table lacks is kept.
            auto it = kanaMap().constFind(c);
            if (it != kanaMap().cend())
                out += *it;
            else
                out += ch;
        } else {
            out += ch;
        }
    }
    return out;
}

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
    // For a text of blanks only, begin has reached end and the result is empty.
    return text.mid(begin, end - begin);
}

}  // namespace Runtime
