#include "PrintSub01.h"

#include "ClassCrDraw.h"
#include "Compute00.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

namespace {

const QString kFontName = QStringLiteral("ＭＳ 明朝");

void plainText(ClassCrDraw& draw, double x, double y, const QString& text, int32_t alignX,
               int32_t alignY) {
    draw.drText(x, y, text, alignX, alignY, -1, 0, -1, true, false);
}

// Mantissa, "×10" and the exponent in a font 1.2 times smaller, half that size up the page.
// Each piece starts where the previous one ends; the font comes back as it was.
void exponentForm(ClassCrDraw& draw, double x, double y, const QString& number) {
    const qsizetype e = number.indexOf(QLatin1Char('E'));
    const QString mantissa = number.left(e);
    const QString exponent = QString::number(number.mid(e + 1).toInt());
    double at = x - 7;
    for (const QString& piece : {mantissa, QStringLiteral("×10")}) {
        draw.drText(at, y, piece, 0, 2, -1, -1, -1, true, false);
        at += draw.GetTextWidht(piece);
    }
    const double size = draw.GetFont();
    draw.SetFont(size / 1.2, 0, 0, kFontName, false, false, 0, 0);
    const double smaller = draw.GetFont();
    draw.drText(at, y - smaller / 2, exponent, 0, 2, -1, -1, -1, true, false);
    // The size held before, not smaller x 1.2: the CAD program rounds sizes to its table.
    draw.SetFont(size, 0, 0, kFontName, false, false, 0, 0);
}

}  // namespace

void PrintText(ClassCrDraw& draw, double x, double y, QString text, int32_t alignX,
               int32_t alignY) {
    plainText(draw, x, y, text, alignX, alignY);
}

void PrintNumber(ClassCrDraw& draw, double x, double y, double value, int32_t formatCode,
                 int16_t decimals, int32_t alignX, int32_t alignY, const QString& unit) {
    if (IsMissing(value)) return;
    const QString pattern = FormatStringFromCode(formatCode, 8);
    const QString text = FormatFixedWidth(value, pattern);
    const QString trimmed = text.trimmed();
    if (trimmed.toUpper().contains(QLatin1Char('E'))) {
        exponentForm(draw, x, y, trimmed.toUpper());
        return;
    }
    if (alignX == 1) {
        plainText(draw, x, y, trimmed, 1, alignY);
        if (!unit.isEmpty()) plainText(draw, x, y, unit, 0, alignY);
        return;
    }
    // The field is ten characters; a longer number is printed whole, not cut to the field.
    QString aligned = AlignNumberText(text, 5, 10, decimals);
    if (!aligned.contains(trimmed)) aligned = trimmed;
    plainText(draw, x, y, aligned + unit, alignX, alignY);
}
