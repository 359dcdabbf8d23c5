/*
 * Decides what a cell draws when its text may not fit, and what its tooltip says. FitCellText
 * tries the text as given, then a number without outer blanks, then smaller fonts, then "#".
 * Grouping commas are dropped only to recognise or read a number, so a number drawn keeps them.
 */
#include "CellTextFit.h"

#include "LeadingNumber.h"
#include "PatternFormatter.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype TipLineLength = 40;

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The text without the commas that group digits ("1,234.5" -> "1234.5").
QString withoutGrouping(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only the neighbours count, not groups of three: "1,2,3" becomes "123", while a comma
        // beside a blank stays.
        const bool grouping = text[i] == QLatin1Char(',') && i > 0 && i + 1 < text.size() &&
                              isAsciiDigit(text[i - 1]) && isAsciiDigit(text[i + 1]);
        if (!grouping)
            out += text[i];
    }
    return out;
}

} // namespace

bool IsNumberCellText(const QString& text) { return Runtime::IsNumberText(withoutGrouping(text)); }

CellTextFit FitCellText(const QString& text, double width, int pixelSize, const TextAdvance& advance)
{
    if (advance(text, pixelSize) <= width)
        return {CellTextFit::Kind::Whole, text, pixelSize};
    if (!IsNumberCellText(text))
        return {CellTextFit::Kind::TooWide, text, pixelSize};
    const QString number = text.trimmed();
    if (advance(number, pixelSize) <= width)
        return {CellTextFit::Kind::Whole, number, pixelSize};
    for (int size = pixelSize - 1; size >= SmallestCellPixelSize; --size)
        if (advance(number, size) <= width)
            return {CellTextFit::Kind::Smaller, number, size};
    const double hash = advance(QStringLiteral("#"), pixelSize);
    // A width of 50 with a "#" 12 wide gives floor(4.17) = 4; a narrower cell than one "#" still
    // gets one.
    const qsizetype count = hash > 0 ? std::max<qsizetype>(1, qsizetype(std::floor(width / hash))) : 1;
    return {CellTextFit::Kind::Hashes, QString(count, QLatin1Char('#')), pixelSize};
}

QString WholeValueTip(const QString& text)
{
    const QString whole = text.trimmed();
    if (whole.size() <= TipLineLength)
        return whole;
    // A partial number or one beyond range has no faithful short form, so it is broken into lines
    // instead.
    if (const Runtime::TypedNumber number = Runtime::ReadTypedNumber(withoutGrouping(whole));
        number.wholeText && !number.beyondRange)
        return Runtime::GeneralNumberText(number.value);
    QStringList lines;
    for (qsizetype at = 0; at < whole.size(); at += TipLineLength)
        lines << whole.mid(at, TipLineLength);
    return lines.join(QLatin1Char('\n'));
}
