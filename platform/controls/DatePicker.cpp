#include "DatePicker.h"

#include <QKeyEvent>
#include <cmath>

namespace {
constexpr qint64 JulianDayOfZero = 2415019; // 1899/12/30
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setCalendarPopup(true);
    setDate(QDate::currentDate());
}

double DatePicker::toSerial(const QDate& date) { return static_cast<double>(date.toJulianDay() - JulianDayOfZero); }

QDate DatePicker::fromSerial(double date)
{
    // Beyond year 9999 either way there is no calendar date (and no safe whole number).
    if (!(date > -700000.0 && date < 3000000.0))
        return QDate();
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(date)) + JulianDayOfZero);
}

double DatePicker::value() const { return toSerial(date()); }

void DatePicker::setValue(double serial)
{
    if (!std::isfinite(serial))
        return;
    const QDate d = fromSerial(serial);
    if (d.isValid())
        setDate(d);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    emit keyDown(event->key(), event->modifiers(), &handled);
    if (handled) {
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    emit focusLost();
}
