#pragma once
// Where a window with a remembered position opens: the stored outer frame, kept on the screen.

#include <QRectF>
#include <QSizeF>

#include <optional>

// The four values stored for a window, in twips; a value missing or unreadable is empty.
struct StoredFormPosition {
    std::optional<double> left, top, width, height;
};

// The stored values with a stored width or height below the window's smallest (`smallest`, outer
// frame in twips) raised to it: a window opens no smaller than its controls need.
StoredFormPosition NoSmallerThan(StoredFormPosition stored, const QSizeF& smallest);

// The outer frame a window opens with, in twips. Its size is the stored one for a sizable window
// and `outerNow`'s for a fixed-size one (or where a value is missing); its place is the stored one,
// else the current one for a minimised or maximised window (`keepPlace`) and the screen's centre
// for any other. The frame is then moved onto the screen, its top left first.
QRectF FormPlacement(const StoredFormPosition& stored, const QRectF& outerNow, const QSizeF& screen, bool sizable,
                     bool keepPlace);
