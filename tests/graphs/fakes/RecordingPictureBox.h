#pragma once
// A picture box that logs every drawing call as text, with fixed text metrics
// (100 twips per character at size 10, scaled by the font size; 200 twips high at size 10)
// and 15 twips per pixel.

#include "PictureBox.h"

#include <QStringList>

class RecordingPictureBox final : public PictureBox {
public:
    void Cls() override { log << QStringLiteral("Cls"); }
    void Line(double x1, double y1, double x2, double y2, int32_t color) override {
        log << QStringLiteral("Line %1,%2 %3,%4 c%5 s%6").arg(x1).arg(y1).arg(x2).arg(y2).arg(color).arg(DrawStyle);
    }
    void Circle(double cx, double cy, double radius) override {
        log << QStringLiteral("Circle %1,%2 r%3 fill%4 %5").arg(cx).arg(cy).arg(radius).arg(FillStyle).arg(FillColor);
    }
    void Print(const QString& text, double angle) override {
        log << QStringLiteral("Print %1 at %2,%3 a%4 size%5")
                   .arg(text).arg(CurrentX).arg(CurrentY).arg(angle).arg(FontSize);
    }
    void Flood(double x, double y) override { log << QStringLiteral("Flood %1,%2").arg(x).arg(y); }
    double TextWidth(const QString& text) const override { return 10.0 * FontSize * text.size(); }
    double TextHeight(const QString&) const override { return 20.0 * FontSize; }
    double TwipsPerPixelX() const override { return 15; }
    double TwipsPerPixelY() const override { return 15; }

    QStringList log;
};
