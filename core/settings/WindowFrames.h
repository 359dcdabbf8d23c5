#pragma once
// The outer frame (title bar and borders included) of top-level windows, as a window manager draws it:
// placing a window by its outer frame before the frame exists, and reading its outer frame after it is gone.

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

// The frame (title bar and borders) a window has around its client area: what the window
// system reports, none before the window manager has framed it (and none again once a hidden
// window's frame is gone). Tests put a frame of their own in place.
extern std::function<QMargins(const QWidget*)> WindowFrameMargins;

// The frame a window has or will have: the one reported now when it is framed, else the last one
// it had, else the last one seen on a window of its kind (sizable or fixed size) in this run, else none.
QMargins ExpectedFrameMargins(const QWidget* window);

// The window's outer frame in pixels: the frame reported now when the window is framed; otherwise
// its client size with ExpectedFrameMargins around it, at its position for a window never shown
// (there a position is the frame's top left), else where its frame was last or was placed
// (a hidden window whose frame is gone, a shown one not framed yet).
QRect OuterFrameOf(const QWidget* window);

// Places the window so that its outer frame is `outer` (pixels); a fixed-size window keeps its
// size. Before the window manager has framed the window the expected frame is assumed, and the
// window is put right once, as soon as its real frame is known after it is shown.
void PlaceOuterFrame(QWidget* window, const QRect& outer);

// Forgets the frames seen so far in this run: the next window is placed as if none were known.
void ForgetWindowFrames();
