/*
 * Computes a window's opening rectangle by plain arithmetic: stored sizes are raised to the
 * minimum, then gaps are filled from the current frame and the result is shifted onto the screen.
 */
#include "FormPlacement.h"

#include <algorithm>

StoredFormPosition NoSmallerThan(StoredFormPosition stored, const QSizeF& smallest) {
    // An empty size stays empty, so FormPlacement still falls back to the current one.
    if (stored.width) stored.width = std::max(*stored.width, smallest.width());
    if (stored.height) stored.height = std::max(*stored.height, smallest.height());
    return stored;
}

QRectF FormPlacement(const StoredFormPosition& stored, const QRectF& outerNow, const QSizeF& screen, bool sizable,
                     bool keepPlace) {
    double width = outerNow.width();
    double height = outerNow.height();
    double left = keepPlace ? outerNow.left() : (screen.width() - width) / 2;
    double top = keepPlace ? outerNow.top() : (screen.height() - height) / 2;
    left = stored.left.value_or(left);
    top = stored.top.value_or(top);
    if (sizable) {
        width = stored.width.value_or(width);
        height = stored.height.value_or(height);
    }
    // The check against 0 must come last: width 20000 on a 15000 screen gives left -5000, then 0,
    // so the excess runs off the right edge.
    if (left + width > screen.width()) left = screen.width() - width;
    if (left < 0) left = 0;
    if (top + height > screen.height()) top = screen.height() - height;
    if (top < 0) top = 0;
    return QRectF(left, top, width, height);
}
