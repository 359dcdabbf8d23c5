#pragma once
// The three decorations on the left of the main window: a month calendar, an analogue clock
// and a digital clock. Each keeps itself current with a one-second timer.

#include <QCalendarWidget>
#include <QDateTime>
#include <QLabel>
#include <QWidget>

class QTimer;

// The month of today with today marked; the user can page through the months with the mouse but selects nothing.
// It takes no keys and is no stop for Tab.
class ZCalender : public QCalendarWidget {
public:
    explicit ZCalender(QWidget* parent = nullptr);
};

// A round clock face with hour, minute and second hands.
class ZAClock : public QWidget {
public:
    explicit ZAClock(QWidget* parent = nullptr);
    // The time shown; the clock's own time unless fixed (tests and pictures).
    QTime shownTime() const;
    void fixTime(const QTime& time) { m_fixed = time; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTime m_fixed;
};

// The date and time as text, "yyyy/MM/dd hh:mm" or with seconds when ShowSeconds is on.
class ZClock : public QLabel {
public:
    explicit ZClock(QWidget* parent = nullptr);
    bool showSeconds() const { return m_seconds; }
    void setShowSeconds(bool on);
    static QString ClockText(const QDateTime& moment, bool seconds);

private:
    void tick();
    bool m_seconds = false;
};
