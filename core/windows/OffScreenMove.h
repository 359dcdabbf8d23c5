#pragma once
// The off-screen way of dimming a window where no translucency is to be had: the window is
// moved wholly beyond the top-left corner of the screen, and back again.

#include <QRect>
#include <QSize>

// left := -(left + width), top := -(top + height).
QPoint OffScreenPosition(const QRect& frame);
// The inverse move, then pulled back inside the screen (right and bottom edges first, then
// left and top not below 0).
QPoint BackOnScreenPosition(const QRect& frame, const QSize& screen);
