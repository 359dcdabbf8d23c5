#pragma once
// Narrowing of full-width text to its half-width forms, as the Japanese code page knows them:
// full-width ASCII letters, digits and signs (U+FF01..U+FF5E) become ASCII, the full-width blank
// U+3000 a blank, the minus sign U+2212 a hyphen-minus, the yen sign U+FFE5 a backslash, the
// typographic quotes ’ ” their ASCII forms, and full-width katakana with their punctuation become
// half-width katakana (a voiced kana becomes two characters: ガ -> ｶﾞ). Every other character,
// hiragana and kanji included, stays.

#include <QString>

namespace Runtime {

QString NarrowText(const QString& text);

// One character of full-width ASCII (U+FF01..U+FF5E), the full-width blank U+3000 or the minus sign
// U+2212 (the code page's full-width minus, as some input methods and pasted text give it) as its
// ASCII twin; any other character, the long-vowel mark ー included, as it is. Unlike NarrowText it
// never changes a text's length.
QChar AsciiTwin(QChar c);

// The text without the blanks U+0020 (only those) at both ends; a full-width blank stays until narrowed.
QString TrimBlanks(const QString& text);

}  // namespace Runtime
