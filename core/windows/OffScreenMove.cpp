/*
 * Computes a window's off-screen position and its way back.
 */
#include "OffScreenMove.h"

QPoint OffScreenPosition(const QRect& frame)
{
    return QPoint(-(frame.x() + frame.width()), -(frame.y() + frame.height()));
}

QPoint BackOnScreenPosition(const QRect& frame, const QSize& screen)
{
    // A 400 wide frame at 100 went to -500, and 500 - 400 gives 100 again.
    int left = -frame.x() - frame.width();
    int top = -frame.y() - frame.height();
    if (left + frame.width() > screen.width())
        left = screen.width() - frame.width();
    if (left < 0)
        left = 0;
    if (top + frame.height() > screen.height())
        top = screen.height() - frame.height();
    if (top < 0)
        top = 0;
    return QPoint(left, top);
}
