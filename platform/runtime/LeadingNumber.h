#pragma once
// Reading the number a text begins with, the classic "Val" way: blanks, tabs and line breaks are
// skipped wherever they stand; then an optional sign, digits with at most one ".", and an optional
// exponent introduced by E or D (either case) with an optional sign. Reading stops at the first
// character that cannot continue the number. "1 2.5" gives 12.5, "12.5mm" 12.5, "1,000" 1,
// "abc" 0. The point is always "."; the locale plays no part. A number too large for a double
// reads as 0, so the result is always finite.

#include <QString>

namespace Runtime {

double ReadLeadingNumber(const QString& text);

// True when the whole text, blanks at both ends aside, is one number in the form above
// (at least one digit; nothing after it).
bool IsNumberText(const QString& text);

}  // namespace Runtime
