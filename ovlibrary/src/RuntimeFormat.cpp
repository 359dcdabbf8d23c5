#include "RuntimeBridge.h"

#include "DateSerial.h"
#include "DateTextReader.h"
#include "LeadingNumber.h"
#include "PatternFormatter.h"

#include <QDateTime>
#include <cmath>

namespace OvLibrary::RuntimeBridge {

namespace {

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// A comma with digit placeholders on both sides, before any decimal point: digit grouping.
bool asksForGrouping(const QString& picture)
{
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? picture : picture.left(point);
    const qsizetype comma = integerPart.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    bool placeholderBefore = false;
    bool placeholderAfter = false;
    for (qsizetype i = 0; i < integerPart.size(); ++i) {
        if (isPlaceholder(integerPart[i]))
            (i < comma ? placeholderBefore : placeholderAfter) = true;
    }
    return placeholderBefore && placeholderAfter;
}

// Puts a comma between every three integer digits that start at `start` in text.
QString groupDigits(QString text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && text[end].isDigit())
        ++end;
    for (qsizetype at = end - 3; at > start; at -= 3)
        text.insert(at, QLatin1Char(','));
    return text;
}

QString formatNumber(double value, const QString& picture)
{
    QString text = Runtime::FormatWithPattern(value, picture);
    if (Runtime::ClassifyPattern(picture) != Runtime::PatternKind::Number || !asksForGrouping(picture))
        return text;
    // The formatter prints a sign, then the literals before the first placeholder, then the digits.
    qsizetype literalLength = 0;
    while (literalLength < picture.size() && !isPlaceholder(picture[literalLength]))
        ++literalLength;
    const qsizetype signLength = text.size() - Runtime::FormatWithPattern(std::fabs(value), picture).size();
    return groupDigits(text, signLength + literalLength);
}

double dateOf(const QDate& date)
{
    return Runtime::DateSerial(date.year(), date.month(), date.day());
}

double timeOf(const QTime& time)
{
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
        return formatNumber(value.toBool() ? -1.0 : 0.0, picture);
    case QMetaType::QDate:
        return formatNumber(dateOf(value.toDate()), picture);
    case QMetaType::QTime:
        return formatNumber(timeOf(value.toTime()), picture);
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        return formatNumber(Runtime::CombineDateTime(dateOf(at.date()), timeOf(at.time())), picture);
    }
    case QMetaType::QString: {
        // A text is formatted as the number or date it holds, and otherwise shown as it is.
        const QString text = value.toString();
        if (Runtime::IsNumberText(text))
            return formatNumber(Runtime::ReadLeadingNumber(text), picture);
        if (const std::optional<double> date = Runtime::ReadDateText(text))
            return formatNumber(*date, picture);
        return text;
    }
    default:
        break;
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? formatNumber(number, picture) : value.toString();
}

QString format(double value, const QString& picture)
{
    return formatNumber(value, picture);
}

} // namespace OvLibrary::RuntimeBridge
