// The plain number notation of chart labels.

#include "PlainNumberText.h"

#include "PatternFormatter.h"

QString PlainNumberText(double value) {
    QString text = Runtime::GeneralNumberText(value);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}
