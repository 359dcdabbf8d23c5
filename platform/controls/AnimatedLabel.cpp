/*
 * Plays a caption's entrance on a timer: start() resets the progress and draws the first step at
 * once, then each tick calls advance() until that stops the timer and restores the plain caption.
 */
#include "AnimatedLabel.h"

#include <QTimer>

AnimatedLabel::AnimatedLabel(QWidget* parent) : QLabel(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &AnimatedLabel::advance);
}

void AnimatedLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    m_timer->stop();
    setIndent(-1);
    setText(caption);
}

bool AnimatedLabel::isRunning() const { return m_timer->isActive(); }

void AnimatedLabel::start()
{
    m_progress = 0;
    if (m_type != 7 && m_type != 10) {
        setIndent(-1);
        setText(m_caption);
        return;
    }
    advance();
    m_timer->start(m_interval);
}

void AnimatedLabel::advance()
{
    bool done = false;
    if (m_type == 7) {
        // One more character per tick; the step scales how many.
        m_progress += std::max(1, m_step / 20);
        setText(m_caption.left(m_progress));
        done = m_progress >= m_caption.size();
    } else {
        // The indent shrinks by m_step per call: width 100 and step 20 give 100, 80, 60, 40, 20,
        // 0, and that sixth call ends it.
        const int distance = std::max(0, width() - m_progress);
        setIndent(distance);
        setText(m_caption);
        m_progress += m_step;
        done = distance == 0;
    }
    if (done) {
        m_timer->stop();
        setIndent(-1);
        setText(m_caption);
    }
}
