/*
 * Converts between cell text and numbers, dates or times, and lays values out in fixed-width
 * fields. The readers recognise the blank, Np and Dash markers or hand the text to the number and
 * date readers, and report unusable text as MissingValue. FormatByCode fetches a pattern and
 * passes it to FormatFixedWidth, which sends numbers to formatNumberFixed and dates to formatDate;
 * the pattern's length doubles as the field width. The remaining helpers measure, search, replace
 * and split text, with lengths and positions limited to 16 bits.
 */
#include "StringSub01.h"

#include "Compute00.h"
#include "DateSerial.h"
#include "DateTextReader.h"
#include "LeadingNumber.h"
#include "NumberMarkers.h"
#include "PatternFormatter.h"
#include "Rounding.h"
#include "TextNarrowing.h"
#include "ValueMarkers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar Blank = QLatin1Char(' ');
const QString DashText = Runtime::MarkerShownText(Runtime::NumberMarker::Dash);
const QString NpText = Runtime::MarkerShownText(Runtime::NumberMarker::Np);


// Caps at 32767, since a plain cast of a larger count could turn negative.
int16_t clamp16(qsizetype n) { return int16_t(std::min<qsizetype>(n, 32767)); }

// A negative count gives an empty string, which is what lets padLeft leave longer text whole.
QString blanks(qsizetype n) { return QString(n > 0 ? n : 0, Blank); }

// Pads on the left to width; a longer text stays whole.
QString padLeft(const QString& text, qsizetype width) { return blanks(width - text.size()) + text; }

// A date as the pattern shows it; a date no calendar reaches (a damaged value) as blanks.
QString formatDate(double date, const QString& pattern) {
    if (!Runtime::IsDateRepresentable(date)) return blanks(pattern.size());
    if (!pattern.isEmpty()) return Runtime::FormatWithPattern(date, pattern);
    // Without a pattern the time is shown only when the date has a fractional part.
    const bool timeOfDay = date != std::trunc(date);
    return Runtime::FormatWithPattern(date, timeOfDay ? QStringLiteral("yyyy/mm/dd h:nn:ss")
                                                      : QStringLiteral("yyyy/mm/dd"));
}

QString formatNumberFixed(double value, const QString& pattern) {
    const qsizetype width = pattern.size();
    // Blanks on each side of a marker, at least one: a pattern of 10 characters gives 4 before and
    // 4 after.
    const qsizetype e = std::max<qsizetype>(1, Runtime::CLngRound((width - 2) / 2.0));
    // Markers are ordinary doubles, so they must be caught before any pattern would print them as
    // numbers.
    if (value == MissingValue) return blanks(width);
    if (value == DashValue) return blanks(e) + DashText + blanks(e);
    if (value == NpValue) return blanks(e) + NpText + blanks(e);
    if (pattern.isEmpty()) return Runtime::GeneralNumberText(value);
    // A plain number under a date pattern is read as a date serial.
    if (Runtime::ClassifyPattern(pattern) == Runtime::PatternKind::Date) return padLeft(formatDate(value, pattern), width);
    return padLeft(Runtime::FormatWithPattern(value, pattern), width);
}

}  // namespace

double TextToValue(const QString& text) {
    switch (Runtime::ReadNumberMarker(text)) {
    case Runtime::NumberMarker::Blank: return MissingValue;
    case Runtime::NumberMarker::Np: return NpValue;
    case Runtime::NumberMarker::Dash: return DashValue;
    case Runtime::NumberMarker::None: break;
    }
    // A number beyond the range of a double is no number, as an empty cell is.
    const Runtime::TypedNumber n = Runtime::ReadTypedNumber(Runtime::NarrowedCellText(text));
    return n.beyondRange ? MissingValue : n.value;
}

QString ValueToText(double value) {
    if (!std::isfinite(value)) return QString();
    // Rounds to seven significant digits first, so 12345.6789 is shown as 12345.68. The marker
    // tests below look at the rounded value.
    const double rounded = Runtime::ReadLeadingNumber(
        Runtime::FormatWithPattern(value, QStringLiteral("0.000000E-000")));
    if (SameBits(rounded, MissingValue)) return QString();
    if (SameBits(rounded, NpValue)) return NpText;
    if (SameBits(rounded, DashValue)) return DashText;
    const QString general = Runtime::GeneralNumberText(rounded);
    // The leading blank takes the place of the minus sign, so both signs use the same number of
    // columns.
    return rounded < 0 ? general : Blank + general;
}

QString NumberToText(double value) { return Runtime::GeneralNumberText(value); }

double TextToDate(const QString& text) {
    if (NarrowTrimLength(text) == 0) return MissingValue;
    return Runtime::ReadDateText(text).value_or(MissingValue);
}

double TextToTime(const QString& text) {
    // Narrowed first, so that the full-width point, colon and blank count as theirs do.
    QString t = Runtime::TrimBlanks(ReplaceAll(Runtime::NarrowText(text), QStringLiteral("."), QStringLiteral(":")));
    const int16_t colons = CountOccurrences(t, QStringLiteral(":"));
    // Missing parts are filled with zeros: "12.30" has become "12:30" and now gets its seconds,
    // while "12" gets minutes and seconds.
    if (colons == 0) t += QStringLiteral(":00:00");
    else if (colons == 1) t += QStringLiteral(":00");
    return TextToDate(t);
}

QString DateTimeToText(double value) {
    // Written as a negated comparison so that NaN is refused together with MissingValue and
    // everything below it.
    if (!(value > MissingValue) || !Runtime::IsDateRepresentable(value)) return QString();
    return Runtime::FormatWithPattern(value, QStringLiteral("yyyy/mm/dd hh:nn"));
}

QString FormatFixedWidth(const FormatValue& value, const QString& pattern) {
    const qsizetype width = pattern.size();
    switch (value.kind) {
    case FormatValue::Kind::Number:
        return formatNumberFixed(value.number, pattern);
    case FormatValue::Kind::Date:
        return value.number == MissingValue ? blanks(width) : formatDate(value.number, pattern);
    case FormatValue::Kind::Text:
        // Text leaves the switch to be tried as a number, then as a date, and only then shown as
        // it stands; the order decides for text that both readers would accept.
        break;
    }
    // A number text beyond the range of a double reads as no number (TextToValue), so it shows blank.
    if (const Runtime::TypedNumber number = Runtime::ReadTypedNumber(value.text); number.wholeText)
        return number.beyondRange ? blanks(width) : formatNumberFixed(number.value, pattern);
    if (const auto date = Runtime::ReadDateText(value.text))
        return *date == MissingValue ? blanks(width) : formatDate(*date, pattern);
    if (Runtime::TrimBlanks(value.text).isEmpty()) return blanks(width);
    if (width == 0) return value.text;
    // Cut to the width from the left, unless that would drop a digit: a number is never cut.
    const QString padded = padLeft(value.text, width);
    // With width 4, "ABCDEF" drops "AB" and shows "CDEF", but "12ABCD" would lose digits and is
    // returned whole, wider than the field. Text that fits drops nothing.
    const QString dropped = padded.left(padded.size() - width);
    const bool dropsDigit = std::any_of(dropped.begin(), dropped.end(), [](QChar c) { return c.isDigit(); });
    return dropsDigit ? padded : padded.right(width);
}

QString FormatByCode(const FormatValue& value, int32_t code, int16_t width) {
    // A given width keeps its padding so that columns line up; without one the padding is trimmed
    // off.
    if (width >= 1) return FormatFixedWidth(value, FormatStringFromCode(code, width));
    return Runtime::TrimBlanks(FormatFixedWidth(value, FormatStringFromCode(code, 0)));
}

QString AlignNumberText(const QString& text, int16_t integerWidth, int16_t totalWidth, int16_t decimals) {
    const QString t = Runtime::TrimBlanks(text);
    // Counted from 1, so 0 means there is no decimal point.
    const qsizetype point = t.indexOf(QLatin1Char('.')) + 1;
    QString s;
    // Puts the point in the column after the integer part: "3.14" with integerWidth 4 gets 3
    // blanks and its point lands in column 5.
    if (point != 0 && point <= integerWidth) s = blanks(integerWidth - point + 1) + t;
    else s = padLeft(t, integerWidth);
    // Padded with blanks on the right to the total width; only blanks are cut, so a number
    // wider than the field is shown whole.
    auto fitTotal = [&] {
        // A total width that leaves no room after the integer part turns the fitting off.
        if (totalWidth <= integerWidth) return;
        s = s.leftJustified(totalWidth, Blank);
        while (s.size() > totalWidth && s.back() == Blank) s.chop(1);
    };
    fitTotal();
    if (!s.contains(QLatin1Char('.')) && decimals > 0) {
        // Moves a number without a point to the right by the decimals: "12" with widths 4 and 8
        // and 2 decimals ends in column 6, and the second fit cuts the surplus blanks at the end.
        s = blanks(decimals) + s;
        fitTotal();
    }
    return s;
}

int16_t NarrowTrimLength(const QString& text) { return clamp16(Runtime::TrimBlanks(Runtime::NarrowText(text)).size()); }

int16_t AnsiByteLength(const QString& text) {
    qsizetype bytes = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // ASCII and half-width katakana take one byte and every other UTF-16 unit two, so a
        // surrogate pair counts as four.
        bytes += (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    return clamp16(bytes);
}

QString ReplaceAll(const QString& text, const QString& find, const QString& replacement) {
    // An empty search text would match between all the characters and insert the replacement
    // there.
    if (find.isEmpty()) return text;
    QString out = text;
    return out.replace(find, replacement, Qt::CaseSensitive);
}

int16_t CountOccurrences(const QString& text, const QString& find) {
    if (find.isEmpty()) return 0;
    qsizetype count = 0;
    // Advances one character at a time, so overlapping matches count: "aa" occurs twice in "aaa".
    for (qsizetype i = 0; i + find.size() <= text.size(); ++i)
        if (QStringView(text).mid(i, find.size()) == find) ++count;
    return clamp16(count);
}

int16_t FindLineBreakMark(const QString& text) {
    // The marks are tried in order of rank, not position: a slash-backslash pair late in the text
    // wins over double blanks before it. The position is counted from 1, and 0 means no mark.
    for (const QString& mark : {QStringLiteral("/\\"), QStringLiteral("  "), QStringLiteral("　　")}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0) return clamp16(at + 1);
    }
    return 0;
}

int16_t SplitText(const QString& text, const QString& delimiter, QStringList& items) {
    constexpr int MaxItems = 500;
    items.clear();
    items.append(QString());  // element 0, unused
    QString s = Runtime::TrimBlanks(text);
    if (!delimiter.isEmpty()) {
        qsizetype at;
        // Stops once 499 pieces are stored; the undivided remainder then becomes item 500.
        while (items.size() < MaxItems && (at = s.indexOf(delimiter)) >= 0) {
            items.append(s.left(at));
            // Trimming the rest makes a run of blanks act as one delimiter when splitting at a
            // blank; with other delimiters, neighbours give an empty item, so "a,,c" has three.
            s = Runtime::TrimBlanks(s.mid(at + delimiter.size()));
        }
    }
    items.append(Runtime::TrimBlanks(s));
    // Element 0 is not counted. Empty text still yields one empty item and returns 1.
    return int16_t(items.size() - 1);
}
