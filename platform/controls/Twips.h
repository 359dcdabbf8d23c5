#pragma once
// Twips (1/1440 inch) are the unit of window and control geometry; the screen's pixels
// per inch convert them (15 twips per pixel at 96 dpi).

#include <QPoint>
#include <QRect>

double TwipsPerPixelX();
double TwipsPerPixelY();

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// A rectangle in twips, as windows and controls report their places.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipsRect&) const = default;
};

TwipsRect PixelsToTwips(const QRect& pixels);
QRect TwipsToPixels(const TwipsRect& twips);
