#pragma once
// What a number box takes while it is typed, and what it shows once the user leaves it: one rule
// for every box with a range or a display pattern, so that the text a box shows is the value the
// program reads from it.

#include <QString>

namespace Runtime {

// The limits of a box that keeps to a range, and the decimals it shows.
struct NumberRange {
    double low = 0;
    double high = 0;
    int decimals = 0;
};

// A box's text once it is left, and the value that text gives.
struct SettledNumber {
    QString text;
    double value = 0;
};

// A box with a range: the typed text's leading number (read as ReadLeadingNumber reads it, full-width
// forms and the minus sign U+2212 included) rounded half away from zero to the decimals, then kept
// within the limits, shown with exactly the decimals: "0" in 0.01 to 100 gives "0.01", "12000" in 0 to
// 9999 gives "9999.00". A text without a number (empty, "-", "NaN") counts as 0, so it shows the
// limit nearest to 0; a number beyond the range of a double ("1E400") gives the limit on its side.
SettledNumber SettleInRange(const QString& typed, const NumberRange& range);

// A box that shows numbers through a pattern (the general number text when it is empty) and is
// read as its text, markers included (NumberMarkers.h): a blank text stays blank (no value); "NP"
// and "－" typed in any width or case show as "NP" and "－", the markers they stand for; any other
// text shows its leading number through the pattern ("2.456" with "0.00" gives "2.46", "１２" gives
// "12.00", "12abc" gives "12.00", "abc" gives "0.00"), blank when that number lies beyond the range
// of a double ("1E400"). So the text shown reads as the value the program stores. Without
// markers (a cell whose reader takes none), only a blank text stays blank; "-" alone shows 0
// through the pattern.
QString SettleForPattern(const QString& typed, const QString& pattern, bool withMarkers = true);

// Whether a text may stand in a number box while it is typed: blanks at both ends aside, nothing or
// a number on its way (an optional sign, digits, at most one point: "-", "12.", ".5"), in any
// width; where the box takes markers, also "N" and "NP" in any width or case. Letters, exponents, a
// comma (the program reads "2,5" as 2 and "1,250" as 1), inner blanks and a second point may not, nor
// a minus sign where the box keeps no negative numbers (the dash marker "-" alone aside).
bool IsTypedNumberText(const QString& typed, bool withMarkers, bool withNegatives = true);

// Whether a text may stand in a box for whole numbers within the range while it is typed: what
// IsTypedNumberText takes without markers, with no point, a "-" only where the range goes below 0,
// and a number no further from 0 than the limit on its side ("99999" is refused in 0 to 32767, as
// is "-3"; "5" is taken in 10 to 99 on its way to "50"). Leaving the box settles it by SettleInRange.
bool IsTypedWholeNumberText(const QString& typed, const NumberRange& range);

}  // namespace Runtime
