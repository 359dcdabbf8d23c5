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
    // A number beyond the range of a double is no number.
    const Runtime::TypedNumber number = Runtime::ReadTypedNumber(text);
    if (!number.wholeText || number.beyondRange)
        return std::nullopt;
    return number.value;
}

double roundHalfEven(double value)
{
    return Runtime::RoundHalfEven(value);
}

} // namespace OvLibrary::RuntimeBridge
