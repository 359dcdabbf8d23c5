#pragma once
// What a number box shows once the user leaves it: one rule for every box with a range or a
// display pattern, so that the text a box shows is the value the program reads from it.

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
// read as its text: a blank text stays blank (no value), a text that is one number stays as typed,
// in ASCII and trimmed ("１２．３４６" gives "12.346"); any other text gives way to what it reads
// as: its leading number through the pattern ("12abc" with "0.00" gives "12.00", "abc" gives
// "0.00"), blank when that number lies beyond the range of a double ("1E400").
QString SettleForPattern(const QString& typed, const QString& pattern);

}  // namespace Runtime
