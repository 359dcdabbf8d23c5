#include "DatePicker.h"

#include <QKeyEvent>
#include <cmath>
#include <cstring>

namespace {
constexpr qint64 JulianDayOfZero = 2415019; // 1899/12/30
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setCalendarPopup(true);
    setDate(QDate::currentDate());
    // A date the user picks replaces a blank.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_settingByCode) m_blank = false;
    });
}

void DatePicker::setBlankValue(double marker)
{
    m_hasBlankValue = true;
    m_blankValue = marker;
    // The earliest date stands for the blank; it shows as a single space.
    setSpecialValueText(QStringLiteral(" "));
}

bool DatePicker::isBlankMarker(double date) const
{
    return m_hasBlankValue && std::memcmp(&date, &m_blankValue, sizeof date) == 0;
}

void DatePicker::showDate(const QDate& date)
{
    m_settingByCode = true;
    setDate(date);
    m_settingByCode = false;
}

double DatePicker::toSerial(const QDate& date) { return static_cast<double>(date.toJulianDay() - JulianDayOfZero); }

QDate DatePicker::fromSerial(double date)
{
    // Beyond year 9999 either way there is no calendar date (and no safe whole number).
    if (!(date > -700000.0 && date < 3000000.0))
        return QDate();
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(date)) + JulianDayOfZero);
}

double DatePicker::value() const
{
    if (m_blank)
        return m_blankValue;
    return toSerial(date()) + (m_keepsTimeOfDay ? m_timeOfDay : 0.0);
}

void DatePicker::setValue(double serial)
{
    if (isBlankMarker(serial)) {
        m_blank = true;
        m_timeOfDay = 0;
        showDate(minimumDate());
        return;
    }
    if (!std::isfinite(serial))
        return;
    const QDate d = fromSerial(serial);
    if (!d.isValid())
        return;
    m_blank = false;
    m_timeOfDay = serial - std::floor(serial);
    showDate(d);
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
