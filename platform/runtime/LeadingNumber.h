#pragma once
// Reading the number a text begins with, the classic "Val" way: blanks, tabs and line breaks are
// skipped wherever they stand; then an optional sign, digits with at most one ".", and an optional
// exponent introduced by E or D (either case) with an optional sign. Reading stops at the first
// character that cannot continue the number. "1 2.5" gives 12.5, "12.5mm" 12.5, "1,000" 1,
// "abc" 0. The point is always "."; the locale plays no part. Full-width digits, point, signs,
// letters and blanks, as a Japanese input method types them, and the minus sign U+2212 read as
// their ASCII twins ("１２．５" is 12.5, "－３" and "−3" are -3; the long-vowel mark in "ー3" is no
// sign). Every reader of a typed number goes through this one scan.

#include <QString>

namespace Runtime {

// The text with its full-width forms (U+FF01..U+FF5E, the ideographic blank) and the minus sign
// U+2212 as their ASCII twins, character for character; what a box that checks its typing sees ("１２．５" -> "12.5").
QString AsciiNumberText(const QString& text);

// What the scan of a text found.
struct TypedNumber {
    double value = 0;          // the number read; 0 when there is none or it lies beyond the range
    bool hasNumber = false;    // the text begins with a number (at least one digit)
    bool beyondRange = false;  // that number lies beyond the range of a double ("1E400", 400 digits)
    bool wholeText = false;    // the number is the whole text, blanks at both ends aside
};

// The number the text begins with, as the header describes. A number too small for a double
// reads as 0; one too large reads as no number (value 0, beyondRange set), never as infinity.
TypedNumber ReadTypedNumber(const QString& text);

// The value of ReadTypedNumber: the leading number, 0 when the text has none or it lies beyond
// the range of a double, so the result is always finite.
double ReadLeadingNumber(const QString& text);

// True when the whole text, blanks at both ends aside, is one number in the form above
// (at least one digit; nothing after it).
bool IsNumberText(const QString& text);

}  // namespace Runtime
