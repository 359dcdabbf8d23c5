#pragma once
// The texts that stand in a number cell or box for something other than a number: a blank text
// (no value), "NP" and "－". They are read in every width and case: blanks (U+0020) trimmed, upper
// case, narrowed, trimmed again; "ｎｐ", "Np" and "ＮＰ" are "NP", and "－", "-" and the minus sign
// U+2212 alone are the dash. Every reader of a typed number tells them apart through this one rule.

#include <QString>

namespace Runtime {

enum class NumberMarker {
    None,   // a number, or a text read as its leading number
    Blank,  // nothing but blanks: no value
    Np,     // "NP"
    Dash,   // "－"
};

// The text as a number cell reads it: U+0020 blanks trimmed, upper case, narrowed, trimmed again.
QString NarrowedCellText(const QString& text);

// Which marker the text stands for, by the rule above.
NumberMarker ReadNumberMarker(const QString& text);

// How the program shows a marker: "NP" and "－" (U+FF0D); a blank text for Blank and None.
QString MarkerShownText(NumberMarker marker);

}  // namespace Runtime
