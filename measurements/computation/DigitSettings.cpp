/*
 * Turns the digit setting for computed or for input values into a format code or a pattern, and
 * reads the number of decimals back out of a code.
 */
#include "DigitSettings.h"

#include "Compute00.h"
#include "ProgramSettings.h"

namespace {
// Both settings pass through the clamp here, so the code and the pattern rest on the same digit
// count.
int16_t DigitsFor(bool computed) { return ClampDigits(computed ? ComputedDigits : InputDigits); }
}  // namespace

int32_t GetFormatCode(bool computed) { return FormatCodeForDigits(DigitsFor(computed)); }

QString GetNumberFormat(bool computed) {
    switch (DigitsFor(computed)) {
    case 1: return QStringLiteral("####0.0");
    case 2: return QStringLiteral("####0.00");
    case 3: return QStringLiteral("####0.000");
    case 4: return QStringLiteral("####0.0000");
    default: return QStringLiteral("#####0");
    }
}

int DecimalsOfFormatCode(int32_t code) {
    // Rounding asks for this at every computed step: remember the last code's answer.
    static int32_t lastCode = 1;
    // The starting pair must be true as it stands, because a first call with code 1 returns 0
    // without building a pattern.
    static int lastDecimals = 0;
    if (code != lastCode) {
        const QString pattern = FormatStringFromCode(code, 0);
        const qsizetype point = pattern.indexOf(u'.');
        lastDecimals = point < 0 ? 0 : int(pattern.size() - point - 1);
        lastCode = code;
    }
    return lastDecimals;
}
