/*
 * Formats a value by reducing it to a double and applying a picture. The QVariant overload picks
 * the conversion by type and calls the double overload, the one place that reaches the pattern
 * formatter. Empty values and texts that hold neither number nor date return without using the
 * picture.
 */
#include "RuntimeBridge.h"

#include "DateSerial.h"
#include "DateTextReader.h"
#include "LeadingNumber.h"
#include "PatternFormatter.h"

#include <QDateTime>

namespace OvLibrary::RuntimeBridge {

namespace {

double dateOf(const QDate& date)
{
    return Runtime::DateSerial(date.year(), date.month(), date.day());
}

double timeOf(const QTime& time)
{
    // Milliseconds are dropped.
    return Runtime::TimeSerial(time.hour(), time.minute(), time.second());
}

} // namespace

QString format(const QVariant& value, const QString& picture)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QString();
    case QMetaType::Bool:
        return format(value.toBool() ? -1.0 : 0.0, picture);
    // Dates and times need their own cases because QVariant does not convert them to double, and
    // the fallback below would ignore the picture.
    case QMetaType::QDate:
        return format(dateOf(value.toDate()), picture);
    case QMetaType::QTime:
        return format(timeOf(value.toTime()), picture);
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        return format(Runtime::CombineDateTime(dateOf(at.date()), timeOf(at.time())), picture);
    }
    case QMetaType::QString: {
        // A text is formatted as the number or date it holds, and otherwise shown as it is.
        const QString text = value.toString();
        // The number test comes first, so a text that could be read both ways is formatted as a
        // number.
        if (Runtime::IsNumberText(text))
            return format(Runtime::ReadLeadingNumber(text), picture);
        if (const std::optional<double> date = Runtime::ReadDateText(text))
            return format(*date, picture);
        return text;
    }
    default:
        break;
    }
    bool isNumber = false;
    // Integers and other convertible types pass through here; the rest show their own text.
    const double number = value.toDouble(&isNumber);
    return isNumber ? format(number, picture) : value.toString();
}

QString format(double value, const QString& picture)
{
    return Runtime::FormatWithPattern(value, picture);
}

} // namespace OvLibrary::RuntimeBridge
