/*
 * Converts between twips, 1440 to the inch, and pixels at the primary screen's logical DPI, which
 * is read anew on each call.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
double logicalDpi(bool x)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (x ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    // Falling back to 96 keeps the divisions by this value away from zero.
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

double TwipsPerPixelX() { return 1440.0 / logicalDpi(true); }
double TwipsPerPixelY() { return 1440.0 / logicalDpi(false); }

// Rounds to the nearest pixel: at 96 DPI a pixel is 15 twips, so 100 twips (6.67) give 7.
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

TwipsRect PixelsToTwips(const QRect& r)
{
    return {PixelsToTwipsX(r.left()), PixelsToTwipsY(r.top()), PixelsToTwipsX(r.width()), PixelsToTwipsY(r.height())};
}

QRect TwipsToPixels(const TwipsRect& r)
{
    return QRect(TwipsToPixelsX(r.left), TwipsToPixelsY(r.top), TwipsToPixelsX(r.width), TwipsToPixelsY(r.height));
}
