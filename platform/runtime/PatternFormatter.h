#pragma once
// The display-pattern formatter every printed or shown number and date goes through.
//
// Number patterns: "0" a digit always shown, "#" a digit shown only when significant, "." the
// decimal point (always "."). The value is rounded half away from zero to the pattern's decimals
// (judged on its decimal form of 15 significant digits: 2.125 -> "2.13", 1.005 -> "1.01");
// integer digits beyond the pattern's are all shown, a negative value gets "-" in front, a comma
// between integer placeholders groups the digits by three ("#,##0": 1234567 -> "1,234,567"; other
// commas among the placeholders are dropped), and a value that rounds to zero shows no sign. Other characters before or
// after the placeholders are printed as they stand. "##0" shows 5 as "5", "###0.0" 2.25 as "2.3".
//
// Scientific patterns ("0.000000E-000", "0.00E+00", "0.00000e+000"): one digit before the point,
// the pattern's decimals, then "E" or "e" as written and the exponent with at least as many digits
// as the pattern gives; "+" shows the exponent's sign always, "-" only when negative.
//
// Date patterns (any pattern without "0"/"#" that holds y, m, d, h, n or s): "yyyy" four-digit
// year, "yy" two-digit year, "m"/"mm" month, "d"/"dd" day, "h"/"hh" hour (24-hour clock),
// "n"/"nn" minutes, "s"/"ss" seconds; "m"/"mm" directly after an hour field (literals between
// allowed) are minutes. The one-letter forms have no leading zero. Everything else is literal.
//
// The empty pattern gives the general number text.

#include <QString>

namespace Runtime {

enum class PatternKind { General, Number, Scientific, Date };

PatternKind ClassifyPattern(const QString& pattern);

// The value through the pattern, whichever kind it is (a date pattern reads it as a Date).
QString FormatWithPattern(double value, const QString& pattern);

// The general number text: up to 15 significant digits, "." as the point, a zero before the
// point of magnitudes below 1, "-" for negative values, no blank; exponent form
// (mantissa, "E", sign, at least two digits: "1E-20", "1.5E+15") below 1E-4 and from 1E15 on.
QString GeneralNumberText(double value);

}  // namespace Runtime
