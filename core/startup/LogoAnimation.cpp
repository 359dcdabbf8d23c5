/*
 * Draws a looping picture in which the frame number alone decides how far the probe and the
 * profile have come. The timer advances the frame and asks for a repaint, and painting derives all
 * positions from the widget's current size, so resizing needs no extra work. Stopping keeps the
 * frame, and playing again goes on from there.
 */
#include "LogoAnimation.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

LogoAnimation::LogoAnimation(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    // At 60 ms a frame, the 48 frames make a round of about 2.9 seconds.
    m_timer->setInterval(60);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % FrameCount;
        update();
    });
}

void LogoAnimation::play() { m_timer->start(); }
void LogoAnimation::stop() { m_timer->stop(); }
bool LogoAnimation::isPlaying() const { return m_timer->isActive(); }

void LogoAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.fillRect(rect(), QColor(236, 242, 248));

    // Ground surface and the casing.
    const double top = r.top() + r.height() * 0.15;
    const double bottom = r.bottom() - 4;
    const double casingX = r.left() + r.width() * 0.32;
    p.setPen(QPen(QColor(120, 90, 50), 2));
    p.drawLine(QPointF(r.left(), top), QPointF(r.right(), top));
    p.fillRect(QRectF(r.left(), top, r.width(), bottom - top), QColor(222, 206, 170));
    p.setPen(QPen(QColor(70, 70, 90), 1.5));
    p.drawLine(QPointF(casingX - 5, top), QPointF(casingX - 5, bottom));
    p.drawLine(QPointF(casingX + 5, top), QPointF(casingX + 5, bottom));

    // The probe goes down the hole over the frames.
    const double t = double(m_frame) / (FrameCount - 1);
    // The 14 is the probe's height: at t = 1 its lower edge rests on bottom instead of passing it.
    const double probeY = top + (bottom - top - 14) * t;
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(casingX - 3.5, probeY, 7, 14), 3, 3);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(QPointF(casingX, r.top()), QPointF(casingX, probeY));

    // The cumulative profile drawn down to the probe's depth.
    const double profileX = r.left() + r.width() * 0.68;
    p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DashLine));
    p.drawLine(QPointF(profileX, top), QPointF(profileX, bottom));
    QPainterPath path(QPointF(profileX + r.width() * 0.22, top));
    // The curve ends at the middle of the probe, half of its 14 pixels below probeY.
    for (double y = top; y <= probeY + 7; y += 2) {
        const double depth = (y - top) / (bottom - top);
        // The offset from the dashed axis shrinks with the square of the remaining depth, with a
        // ripple of up to 8 percent: halfway down it is about a quarter of the offset at the
        // surface.
        path.lineTo(profileX + r.width() * 0.22 * std::pow(1 - depth, 2.0) * (1 + 0.08 * std::sin(depth * 18)), y);
    }
    p.setPen(QPen(QColor(20, 80, 200), 2));
    // Without this the probe's red brush would still be set and would fill the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}
