#include "DatePicker.h"

#include "DatePickerTyping.h"
#include "LeadingNumber.h"
#include "RefusedKeyBell.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr qint64 JulianDayOfZero = 2415019; // 1899/12/30
constexpr QDateTimeEdit::Section Parts[] = {QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection,
                                            QDateTimeEdit::DaySection};
constexpr int YearPart = 0;
constexpr int MonthPart = 1;
constexpr int DayPart = 2;

// Alt+Down, Alt+Up or F4, the desktop's keys that open a picker's calendar and close it again.
bool opensCalendar(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier);
    if (others) return false;
    const bool alt = key.modifiers() & Qt::AltModifier;
    return key.key() == Qt::Key_F4 ? !alt : (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) && alt;
}

// Page Up and Page Down, whatever the modifiers: the spin box would step the date by ten of the part.
bool pagesDate(const QKeyEvent& key) { return key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown; }

// A typed digit or separator as its ASCII form ("２" gives "2"); a null character for any other.
QChar dateCharacter(QChar typed)
{
    const QChar c = Runtime::AsciiNumberText(QString(typed)).at(0);
    return (c >= u'0' && c <= u'9') || QStringLiteral("/-. ").contains(c) ? c : QChar();
}
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setCalendarPopup(true);
    setDate(QDate::currentDate());
    lineEdit()->installEventFilter(this);
    // A date the user picks replaces a blank.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_settingByCode) m_blank = false;
    });
    // The calendar tells the picker of a date taken before its pop-up closes (the pop-up connects after it).
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(calendar, &QCalendarWidget::activated, this, [this] { m_calendarTaken = true; });
    connect(calendar, &QCalendarWidget::clicked, this, [this] { m_calendarTaken = true; });
    setCalendarWidget(calendar);
    m_calendarPopup = calendar->window();
    m_calendarPopup->installEventFilter(this);
    // The keys that open the calendar close it again, wherever in it the focus is.
    calendar->installEventFilter(this);
    for (QWidget* part : calendar->findChildren<QWidget*>())
        if (part->focusPolicy() != Qt::NoFocus) part->installEventFilter(this);
}

void DatePicker::openCalendar()
{
    if (isReadOnly() || !isEnabled()) return;
    // The date edit opens its calendar on a press on its arrow: the same press, where its arrow is.
    QStyleOptionComboBox arrow;
    arrow.initFrom(this);
    arrow.editable = true;
    arrow.subControls = QStyle::SC_All;
    const QPointF at = style()->subControlRect(QStyle::CC_ComboBox, &arrow, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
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

void DatePicker::selectPart(int part)
{
    setSelectedSection(Parts[part]);
}

int DatePicker::partAt(int cursorPosition) const
{
    // "yyyy/MM/dd": a position on a separator belongs to the part before it.
    if (cursorPosition <= 4) return YearPart;
    return cursorPosition <= 7 ? MonthPart : DayPart;
}

bool DatePicker::wholeDateSelected() const
{
    const QLineEdit* edit = lineEdit();
    // A blank counts as one whole until the first digit typed into it.
    if (m_blank) return m_typedPart < 0;
    return edit->hasSelectedText() && edit->selectedText().size() >= edit->text().trimmed().size();
}

bool DatePicker::applyTyped(const QDate& typed)
{
    if (!typed.isValid() || typed == date()) return true;
    if (typed < minimumDate() || typed > maximumDate()) {
        RingRefusedKeyBell();
        return false;
    }
    setDate(typed);
    return true;
}

void DatePicker::typeDigit(int digit)
{
    const QLineEdit* edit = lineEdit();
    int part = partAt(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
    if (wholeDateSelected()) {
        part = YearPart;
        m_typedPart = -1;
    }
    if (part != m_typedPart || m_typed.isEmpty()) {
        // A part is begun: the rules read the digits against the date as it is now.
        m_typedPart = part;
        m_typed.clear();
        m_partBase = m_blank ? QDate::currentDate() : date();
    }
    m_typed += QChar(u'0' + digit);
    const TypedDate typed = TypeDatePart(m_partBase, DatePart(part), m_typed, false);
    if (!applyTyped(typed.date)) {
        // The digit would make a date the picker does not offer: it is refused, the part still selected.
        m_typed.chop(1);
        selectPart(part);
        return;
    }
    m_movedOn = typed.complete && part < DayPart;
    if (typed.complete) {
        m_typed.clear();
        m_typedPart = std::min(part + 1, int(DayPart));
    }
    selectPart(m_typedPart);
}

void DatePicker::finishPart()
{
    if (m_typedPart >= 0 && !m_typed.isEmpty())
        applyTyped(TypeDatePart(m_partBase, DatePart(m_typedPart), m_typed, true).date);
}

void DatePicker::typeSeparator()
{
    const QLineEdit* edit = lineEdit();
    const int part =
        m_typedPart >= 0 ? m_typedPart : partAt(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
    if (m_movedOn && m_typed.isEmpty()) {
        // "2025/": the year moved on by itself; the separator only confirms it.
        m_movedOn = false;
        return;
    }
    finishPart();
    m_typed.clear();
    m_typedPart = std::min(part + 1, int(DayPart));
    m_movedOn = false;
    selectPart(m_typedPart);
}

void DatePicker::finishTyping()
{
    finishPart();
    m_typed.clear();
    m_typedPart = -1;
    m_movedOn = false;
}

bool DatePicker::typeCharacter(QChar typed)
{
    const QChar c = dateCharacter(typed);
    if (c.isNull())
        return false;
    if (c.isDigit())
        typeDigit(c.unicode() - u'0');
    else
        typeSeparator();
    return true;
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && event->text().size() == 1 && typeCharacter(event->text().at(0))) {
        event->accept();
        return;
    }
    // Any other key ends the typing first, so that Enter and the rest see the typed date.
    const QLineEdit* edit = lineEdit();
    const int selected = m_typedPart >= 0 ? m_typedPart
                                          : partAt(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
    finishTyping();
    if (opensCalendar(*event)) {
        openCalendar();
        event->accept();
        return;
    }
    bool handled = false;
    emit keyDown(event->key(), event->modifiers(), &handled);
    if (handled || pagesDate(*event)) {
        event->accept();
        return;
    }
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (arrow && !m_blank && !(event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))) {
        selectPart(std::clamp(selected + (event->key() == Qt::Key_Right ? 1 : -1), int(YearPart), int(DayPart)));
        event->accept();
        return;
    }
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (step && (event->modifiers() & Qt::ControlModifier)) {
        // The spin box steps by ten with Ctrl; the desktop's picker steps by one, as the arrow alone.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ControlModifier, event->text(),
                        event->isAutoRepeat(), event->count());
        QDateEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::wheelEvent(QWheelEvent* event) { event->ignore(); }

bool DatePicker::event(QEvent* event)
{
    // The spin box hands input method events to its text box: digits are taken here first.
    if (event->type() == QEvent::InputMethod) {
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        const auto isDateCharacter = [](QChar c) { return !dateCharacter(c).isNull(); };
        if (!committed.isEmpty() && std::all_of(committed.begin(), committed.end(), isDateCharacter)) {
            for (QChar c : committed) typeCharacter(c);
            event->accept();
            return true;
        }
    }
    return QDateEdit::event(event);
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    m_typedPart = -1;
    m_typed.clear();
    m_movedOn = false;
    // A click selects the part under it when the button comes up.
    if (event->reason() != Qt::MouseFocusReason && !m_blank) selectPart(YearPart);
}

void DatePicker::calendarOpened()
{
    m_calendarTaken = false;
    m_dateBeforeCalendar = date();
    m_blankBeforeCalendar = m_blank;
    // The calendar of a blank opens on today, which Enter takes; the picker stays blank until a date is taken.
    if (m_blank) {
        const QSignalBlocker quiet(calendarWidget());
        calendarWidget()->setSelectedDate(QDate::currentDate());
    }
}

void DatePicker::calendarClosed()
{
    if (m_calendarTaken) return;
    // The arrows showed their dates in the picker as they went: closed without a date taken, it shows its own again.
    if (m_blankBeforeCalendar) {
        m_blank = true;
        showDate(minimumDate());
    } else {
        showDate(m_dateBeforeCalendar);
    }
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched != lineEdit() && opensCalendar(*static_cast<QKeyEvent*>(event))) {
        // Closed as Escape closes it: the picker keeps the date it had.
        m_calendarPopup->close();
        return true;
    }
    if (watched == m_calendarPopup) {
        if (event->type() == QEvent::Show) calendarOpened();
        if (event->type() == QEvent::Hide) calendarClosed();
        return false;
    }
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const bool handled = QDateEdit::eventFilter(watched, event);
        // A drag keeps what it selected; a click selects its part.
        if (!lineEdit()->hasSelectedText() && !m_blank) {
            finishTyping();
            selectPart(partAt(lineEdit()->cursorPosition()));
        }
        return handled;
    }
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
    emit focusLost();
}
