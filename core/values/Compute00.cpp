/*
 * Supplies number-format patterns and arithmetic in which a missing operand drops out instead of
 * spoiling the result. A digit setting becomes a format code through FormatCodeForDigits, and
 * FormatStringFromCode turns that code into the pattern. Nothing is stored between calls.
 */
#include "Compute00.h"

#include "ProgramSettings.h"
#include "UiServices.h"
#include "ValueMarkers.h"

QString FormatStringFromCode(int32_t code, int16_t width) {
    QString pattern;
    switch (code) {
    case -1: case -2: case -6: case -18: pattern = QStringLiteral("##########0"); break;
    case -3: pattern = QStringLiteral("#########00"); break;
    case -4: pattern = QStringLiteral("########000"); break;
    case -5: pattern = QStringLiteral("######0000"); break;
    case -7: pattern = QStringLiteral("#######0.0"); break;
    case -8: pattern = QStringLiteral("######0.00"); break;
    case -9: pattern = QStringLiteral("#####0.000"); break;
    case -10: pattern = QStringLiteral("###0.00000"); break;
    case -11: return QString();
    case -12: pattern = QStringLiteral(" h:mm"); break;
    case -13: pattern = QStringLiteral("hh:mm"); break;
    case -14: pattern = QStringLiteral("hh:mm:ss"); break;
    case -15: pattern = QStringLiteral("m/d h:mm"); break;
    case -16: pattern = QStringLiteral("yyyy/mm/dd hh:mm"); break;
    case -17: pattern = QStringLiteral("yyyy/mm/dd"); break;
    default:
        MsgBox(QStringLiteral("プログラムバグ"), vbOKOnly);
        return QString();
    }
    // The tail of the pattern is kept, so code -8 with width 4 gives "0.00"; a width beyond the
    // pattern's length returns it whole.
    return width >= 1 ? pattern.right(width) : pattern;
}

// Two digits give -8, the pattern with two decimals. Clamping keeps the result within codes -6 to
// -10.
int32_t FormatCodeForDigits(int digits) { return -(ClampDigits(digits) + 6); }

double SubtractSkipMissing(double a, double b) {
    if (IsMissing(a)) return IsMissing(b) ? MissingValue : -b;
    if (IsMissing(b)) return a;
    return a - b;
}

double AddSkipMissing(double a, double b) {
    if (IsMissing(a)) return b;
    if (IsMissing(b)) return a;
    return a + b;
}
