#pragma once
// Conversions between cell texts, numbers and dates, the code-driven fixed-width formats and the
// small text helpers every window and printed sheet shares.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <type_traits>

// --- Marker and value conversion --------------------------------------------------------------

// A cell text as a number: empty (or blank, full-width blanks included) gives MissingValue;
// "NP" (any case, full or half width) NpValue; "-" or "－" DashValue; anything else its leading
// number, 0 when it has none ("1 2.5" is 12.5, "12.5mm" 12.5, "abc" 0); full-width digits and
// signs read as their ASCII twins; a number beyond the range of a double ("1E400") gives
// MissingValue, never 0 or infinity.
double TextToValue(const QString& text);
// A number as a cell text, rounded to 7 significant digits: markers give "", "NP" and "－";
// other values the general number text after one blank (zero or positive) or "-" (negative).
QString ValueToText(double value);
// The general number text without blanks (1 gives "1").
QString NumberToText(double value);
// A date or time text (year/month/day order) as a Date; MissingValue when empty or unreadable.
double TextToDate(const QString& text);
// A short time text ("12", "12.30", "12:30", "9:05:07") completed to h:mm:ss and read as a Date;
// full-width digits, point, colon and blanks read as their ASCII twins ("１４：３０", "９．３０").
double TextToTime(const QString& text);
// "yyyy/mm/dd hh:nn" for a date greater than MissingValue, otherwise "".
QString DateTimeToText(double value);

// --- Formats ---------------------------------------------------------------------------------

// A value to format: a number, a Date, or a text (read as a number or a date when it is one).
// Build it from a double (a number), with FormatValue::date(d), or from a QString.
struct FormatValue {
    enum class Kind { Number, Date, Text };
    Kind kind = Kind::Number;
    double number = 0;
    QString text;

    template <class T>
        requires std::is_arithmetic_v<T>
    FormatValue(T v) : kind(Kind::Number), number(double(v)) {}
    FormatValue(const QString& t) : kind(Kind::Text), text(t) {}
    FormatValue(const char16_t* t) : kind(Kind::Text), text(QString::fromUtf16(t)) {}
    FormatValue(const char* t) : kind(Kind::Text), text(QString::fromUtf8(t)) {}
    static FormatValue date(double d) {
        FormatValue v(d);
        v.kind = Kind::Date;
        return v;
    }
};

// The value in exactly the pattern's width: numbers padded on the left (a number wider than its
// pattern is shown whole, never cut), MissingValue as blanks, NpValue and DashValue centred,
// dates formatted as they are, other texts right-aligned and cut to the width from the left
// unless the part cut away holds a digit (a text holding a number is never cut).
QString FormatFixedWidth(const FormatValue& value, const QString& pattern);
// The value in the pattern of a format code: with width >= 1 through the pattern's last width
// characters; otherwise through the whole pattern, blanks at both ends removed.
QString FormatByCode(const FormatValue& value, int32_t code, int16_t width = 0);
// A number text placed so that its point stands after integerWidth characters, in a field of
// totalWidth characters (decimals: blanks added before a text without a point). Only blanks are
// cut to the field: a number wider than it keeps every character.
QString AlignNumberText(const QString& text, int16_t integerWidth, int16_t totalWidth, int16_t decimals);

// --- Text helpers ----------------------------------------------------------------------------

// Length after narrowing to half width and removing blanks at both ends (an emptiness test).
int16_t NarrowTrimLength(const QString& text);
// Bytes in the Japanese code page: 1 for ASCII and half-width katakana, 2 for any other character.
int16_t AnsiByteLength(const QString& text);
// Every occurrence of find, left to right, replaced (replacements are not searched again).
QString ReplaceAll(const QString& text, const QString& find, const QString& replacement);
// Occurrences of find, overlapping ones included ("aaa" holds "aa" twice); 0 for an empty find.
int16_t CountOccurrences(const QString& text, const QString& find);
// 1-based position of the first "/\", else of two blanks, else of two full-width blanks; else 0.
int16_t FindLineBreakMark(const QString& text);
// Splits a text at the delimiter into items 1..n of the list (element 0 stays empty and unused);
// blanks before a delimiter are kept, blanks after it dropped. Answers n. At most 500 items: the
// rest of the text then stands whole in item 500.
int16_t SplitText(const QString& text, const QString& delimiter, QStringList& items);
