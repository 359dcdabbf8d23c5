/*
 * Writes and reads the number behind a panel's first colon. Both functions split the text there,
 * so an update keeps the label already shown and replaces everything after it.
 */
#include "StatusPanelText.h"

#include "LeadingNumber.h"
#include "Rounding.h"

QString ComposePanelText(const QString& currentText, const QString& key, int32_t value)
{
    const qsizetype colon = currentText.indexOf(QLatin1Char(':'));
    const QString label = colon >= 0 ? currentText.left(colon + 1) : key + QLatin1Char(':');
    const QString number = QString::number(value);
    return value >= 0 ? label + QLatin1Char(' ') + number : label + number;
}

int32_t ParsePanelValue(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString rest = colon >= 0 ? text.mid(colon + 1) : text;
    return Runtime::CLngRound(Runtime::ReadLeadingNumber(rest));
}
