#pragma once
// The picture-box control: a widget that keeps what is drawn on it in a backing image and
// shows it on every paint. Drawing calls take twips; the widget converts at the screen's scale.

#include "PictureBox.h"

#include <QImage>
#include <QWidget>

#include <functional>

class PictureBoxWidget : public QWidget, public PictureBox {
    Q_OBJECT

public:
    explicit PictureBoxWidget(QWidget* parent = nullptr);

    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, int32_t color) override;
    void Circle(double cx, double cy, double radius) override;
    void Print(const QString& text, double angle) override;
    void Flood(double x, double y) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;

    // The back colour Cls paints (white unless set).
    void setBackColor(int32_t color);
    // What has been drawn, at the widget's size in pixels.
    const QImage& image();
    // Runs before every paint, so that what the handler draws is what that paint shows.
    void setPaintHandler(std::function<void()> handler);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The backing image, resized to the widget (keeping what was drawn) when the widget changed size.
    QImage& surface();
    QFont currentFont() const;
    QPointF toPixels(double x, double y) const;
    // Schedules a paint, except while the paint handler draws for the paint under way.
    void changed();

    QImage m_image;
    int32_t m_backColor = 0xFFFFFF;
    std::function<void()> m_paintHandler;
    bool m_inPaintHandler = false;
};
