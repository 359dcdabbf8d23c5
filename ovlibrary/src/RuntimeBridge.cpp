/*
 * Passes the string class's requests on to the runtime library, adding checks of its own only
 * where a number is read.
 */
#include "RuntimeBridge.h"

#include "DateTextReader.h"
#include "LeadingNumber.h"
#include "Rounding.h"
#include "TextNarrowing.h"

#include <cmath>

namespace OvLibrary::RuntimeBridge {

QString narrow(const QString& text)
{
    return Runtime::NarrowText(text);
}

std::optional<double> readDate(const QString& text)
{
    return Runtime::ReadDateText(text);
}

std::optional<double> readNumber(const QString& text)
{
    // A text that is no number gives nothing instead of 0, so callers can tell the two apart.
    if (!Runtime::IsNumberText(text))
        return std::nullopt;
    const double value = Runtime::ReadLeadingNumber(text);
    // Infinity and NaN also count as no number.
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

double roundHalfEven(double value)
{
    return Runtime::RoundHalfEven(value);
}

} // namespace OvLibrary::RuntimeBridge
