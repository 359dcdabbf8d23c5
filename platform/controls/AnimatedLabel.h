#pragma once
// A caption that plays a short entrance: every ActionInterval ms it advances by ActionStep.
// ActionType 7 writes the caption in from the left, character by character; ActionType 10 slides
// it in from the right edge; any other type shows it at once.

#include <QLabel>

class QTimer;

class AnimatedLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int ActionInterval READ actionInterval WRITE setActionInterval)
    Q_PROPERTY(int ActionStep READ actionStep WRITE setActionStep)
    Q_PROPERTY(int ActionType READ actionType WRITE setActionType)
public:
    explicit AnimatedLabel(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int actionInterval() const { return m_interval; }
    void setActionInterval(int ms) { m_interval = ms > 0 ? ms : 1; }
    int actionStep() const { return m_step; }
    void setActionStep(int step) { m_step = step > 0 ? step : 1; }
    int actionType() const { return m_type; }
    void setActionType(int type) { m_type = type; }

    void start();
    bool isRunning() const;

private:
    void advance();
    QString m_caption;
    int m_interval = 30;
    int m_step = 20;
    int m_type = 0;
    int m_progress = 0;
    QTimer* m_timer;
};
