/*
 * Sets up a calendar with coloured weekends and two clocks refreshed once a second through one
 * shared timer helper. The round clock merely requests a repaint on each tick and computes its
 * hands while painting. The text clock rewrites its label on each tick and whenever the seconds
 * are switched on or off.
 */
#include "DecorationClocks.h"

#include <QLocale>
#include <functional>
#include <QPainter>
#include <QTextCharFormat>
#include <QTimer>

#include <cmath>

namespace {
// The widget owns the timer and is the connection's context, so ticks end with the widget and tick
// may capture its this pointer.
void everySecond(QWidget* widget, std::function<void()> tick) {
    auto* timer = new QTimer(widget);
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, widget, std::move(tick));
    timer->start();
}
}  // namespace

ZCalender::ZCalender(QWidget* parent) : QCalendarWidget(parent) {
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setFirstDayOfWeek(Qt::Sunday);
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setSelectionMode(QCalendarWidget::NoSelection);
    QTextCharFormat sunday;
    sunday.setForeground(QColor(200, 0, 0));
    setWeekdayTextFormat(Qt::Sunday, sunday);
    QTextCharFormat saturday;
    saturday.setForeground(QColor(0, 0, 200));
    setWeekdayTextFormat(Qt::Saturday, saturday);
    QTextCharFormat today;
    today.setBackground(QColor(255, 230, 150));
    today.setFontWeight(QFont::Bold);
    setDateTextFormat(QDate::currentDate(), today);
    // A decoration: it takes no keys, so Tab passes it by (the mouse still pages through the months).
    setFocusPolicy(Qt::NoFocus);
    // The calendar's own policy does not reach its inner controls, so each child needs it too.
    for (QWidget* part : findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
}

ZAClock::ZAClock(QWidget* parent) : QWidget(parent) {
    everySecond(this, [this] { update(); });
}

// An unset QTime is invalid, so the clock runs live until fixTime stores a valid time.
QTime ZAClock::shownTime() const { return m_fixed.isValid() ? m_fixed : QTime::currentTime(); }

void ZAClock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height()) - 8;
    // Puts the origin at the centre and makes the face 200 units wide at any size: a 308 by 208
    // widget gives side 200, scale 1.
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(side / 200.0, side / 200.0);

    p.setPen(QPen(QColor(60, 60, 80), 3));
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QPointF(0, 0), 96, 96);
    // Sixty turns of 6 degrees make a full circle, so the painter is upright again for the
    // numerals below.
    for (int i = 0; i < 60; ++i) {
        p.setPen(QPen(QColor(60, 60, 80), i % 5 == 0 ? 3 : 1));
        p.drawLine(QPointF(0, -88), QPointF(0, i % 5 == 0 ? -78 : -84));
        p.rotate(6);
    }
    QFont numbers(QStringLiteral("ＭＳ Ｐゴシック"));
    numbers.setPixelSize(14);
    p.setFont(numbers);
    p.setPen(QColor(40, 40, 60));
    for (int h = 1; h <= 12; ++h) {
        const double a = h * M_PI / 6;
        // The angle runs clockwise from twelve and y grows downwards, hence the minus: h = 3 gives
        // a = π/2 and a centre at (66, 0).
        const QPointF c(66 * std::sin(a), -66 * std::cos(a));
        p.drawText(QRectF(c.x() - 12, c.y() - 9, 24, 18), Qt::AlignCenter, QString::number(h));
    }

    const QTime t = shownTime();
    auto hand = [&](double degrees, double length, double width, const QColor& colour) {
        p.save();
        p.rotate(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 10), QPointF(0, -length));
        p.restore();
    };
    // Minutes move the hour hand on: 15:30 gives 30 * (3 + 0.5) = 105 degrees.
    hand(30.0 * ((t.hour() % 12) + t.minute() / 60.0), 50, 6, QColor(30, 30, 50));
    hand(6.0 * (t.minute() + t.second() / 60.0), 74, 4, QColor(30, 30, 50));
    hand(6.0 * t.second(), 82, 1.5, QColor(200, 30, 30));
    p.setBrush(QColor(200, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), 4, 4);
}

ZClock::ZClock(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(20, 30, 20));
    colours.setColor(QPalette::WindowText, QColor(90, 255, 120));
    setPalette(colours);
    tick();
    everySecond(this, [this] { tick(); });
}

void ZClock::setShowSeconds(bool on) {
    m_seconds = on;
    tick();
}

QString ZClock::ClockText(const QDateTime& moment, bool seconds) {
    return moment.toString(seconds ? QStringLiteral("yyyy/MM/dd HH:mm:ss") : QStringLiteral("yyyy/MM/dd HH:mm"));
}

void ZClock::tick() { setText(ClockText(QDateTime::currentDateTime(), m_seconds)); }
