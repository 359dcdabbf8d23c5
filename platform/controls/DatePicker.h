#pragma once
// A date box whose value is a Date: days counted from 1899/12/30, shown "yyyy/MM/dd". It takes
// typed digits as desktop date pickers do: on focus one part is selected (the part under a click,
// else the year); digits (full width too) replace that part and move on to the next when it is
// complete, by the rules of TypeDatePart (a day past the month's end is its last day); a separator
// moves on as well; digits typed over the whole date start at the year.
// Digits that would make a date outside the picker's range (setDateRange) are refused with the bell.
// As a desktop date picker, Left and Right select the part before or after the selected one, Up
// and Down step the selected part by one (with Ctrl too), Page Up and Page Down change nothing, and
// Alt+Down, Alt+Up or F4 opens the calendar on the date shown without changing it; in the calendar
// the arrows move, Enter takes the date, and Escape or a key that opens it closes it, the picker's
// date as it was. Tab leaves the picker as it leaves any control (WindowKeys.h).
// The mouse wheel never changes the date: turned over the picker, focused or not, it goes on to
// what lies under it (a scroll area scrolls); in a window of the program it never gives the picker
// the focus either (StrayWheel.h).

#include <QDateEdit>

class DatePicker : public QDateEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
public:
    explicit DatePicker(QWidget* parent = nullptr);
    double value() const;
    // The whole-day part of the value is shown; a value outside the calendar is ignored.
    void setValue(double date);

    // Options (both off unless set):
    // value() keeps the time of day of the value last given to setValue, on whatever day is picked.
    void setKeepsTimeOfDay(bool keep) { m_keepsTimeOfDay = keep; }
    // setValue(marker) shows a blank, and value() answers the marker until the user picks a date.
    void setBlankValue(double marker);

    // The text box inside the picker, where a click lands.
    using QDateEdit::lineEdit;

    static double toSerial(const QDate& date);
    static QDate fromSerial(double date);

signals:
    // A key went down in the picker that is neither a typed digit or separator nor a key that
    // opens the calendar (what was typed is in the date by then); set *handled to keep the picker
    // from acting on it.
    void keyDown(int key, Qt::KeyboardModifiers modifiers, bool* handled);
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Digits an input method commits (full width included) are typed one by one.
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ignored, so that the wheel goes on to the picker's parent.
    void wheelEvent(QWheelEvent* event) override;

private:
    void showDate(const QDate& date);
    // Opens the calendar as a click on the picker's arrow does.
    void openCalendar();
    // The calendar's pop-up shown and hidden: a blank opens on today; closed without a date taken (Escape, a click
    // elsewhere) the picker's date is the one it had before.
    void calendarOpened();
    void calendarClosed();
    bool isBlankMarker(double date) const;

    // Typing: part 0 is the year, 1 the month, 2 the day.
    void selectPart(int part);
    int partAt(int cursorPosition) const;
    bool wholeDateSelected() const;
    void typeDigit(int digit);
    void typeSeparator();
    // Types one character when it is a digit or a separator; answers whether it was.
    bool typeCharacter(QChar c);
    // Shows a typed date when it is a new one; a date outside the picker's range is refused with the bell (false).
    bool applyTyped(const QDate& typed);
    // Reads the digits typed into the part as they stand: the part is left.
    void finishPart();
    void finishTyping();

    bool m_keepsTimeOfDay = false;
    double m_timeOfDay = 0;
    bool m_hasBlankValue = false;
    double m_blankValue = 0;
    bool m_blank = false;
    bool m_settingByCode = false;
    int m_typedPart = -1;   // the part the digits in m_typed belong to
    QString m_typed;        // digits typed into that part so far
    QDate m_partBase;       // the date when the first of them was typed
    bool m_movedOn = false; // the last digit filled its part and moved on
    QWidget* m_calendarPopup = nullptr;
    bool m_calendarTaken = false;      // Enter or a click took a date of the open calendar
    QDate m_dateBeforeCalendar;        // the date when the calendar opened
    bool m_blankBeforeCalendar = false;
};
