#pragma once
// The outer frame (title bar and borders included) of top-level windows, as a window manager draws it:
// placing a window by its outer frame before the frame exists, and reading its outer frame after it is gone.

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

// True for a window the user can resize: its minimum and maximum sizes differ.
bool IsSizableWindow(const QWidget* window);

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
// window is put right once, as soon as its real frame is known after it is shown (once the window
// manager has mapped it: a frame read while it is still framing the window is not taken).
void PlaceOuterFrame(QWidget* window, const QRect& outer);

// Where the frames (title bar and borders around the client area) come from. The program leaves the
// default in place: what the window system reports of each native window, none before the window manager
// has framed it and none again once a hidden window's frame is gone. Only the offscreen tests of window
// places, where no window manager frames anything, set a source of their own and give an empty one
// back when done, which restores the default. Each change also forgets the frames seen so far in the
// run, since they came from the other source.
using WindowFrameSource = std::function<QMargins(const QWidget*)>;
void SetWindowFrameSource(WindowFrameSource source);
