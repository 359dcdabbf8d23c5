#pragma once
// The program's animated logo on the splash and in the About box, drawn by code: a borehole
// casing with an inclinometer probe sliding down it while the profile it measures grows.

#include <QWidget>

class QTimer;

class LogoAnimation : public QWidget {
public:
    explicit LogoAnimation(QWidget* parent = nullptr);

    // Plays over and over until stop().
    void play();
    void stop();
    bool isPlaying() const;
    int frame() const { return m_frame; }

    static constexpr int FrameCount = 48;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_timer;
    int m_frame = 0;
};
