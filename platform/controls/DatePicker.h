#pragma once
// A date box whose value is a Date: days counted from 1899/12/30, shown "yyyy/MM/dd".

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

    static double toSerial(const QDate& date);
    static QDate fromSerial(double date);

signals:
    // A key went down in the picker; set *handled to keep the picker from acting on it.
    void keyDown(int key, Qt::KeyboardModifiers modifiers, bool* handled);
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showDate(const QDate& date);
    bool isBlankMarker(double date) const;

    bool m_keepsTimeOfDay = false;
    double m_timeOfDay = 0;
    bool m_hasBlankValue = false;
    double m_blankValue = 0;
    bool m_blank = false;
    bool m_settingByCode = false;
};
