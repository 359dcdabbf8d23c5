#pragma once
// A message's lines broken ahead of the box's own wrapping: a box wraps Japanese text at any
// character, which can leave the last character alone on a line, and a path in the middle of
// a name.

#include <QString>

#include <functional>

class QMessageBox;

// The text with its line breaks ("\r\n", "\r" and "\n" all as "\n") and a line wider than
// maxWidth split into the fewest pieces that each fit, as even in width as they can be, so that
// no piece is a lone last character. A path is split only after a folder separator, never inside
// a name, unless the name alone is wider than a line; a path is a line that begins with "/", or
// a "[" followed by "/" up to the line's last "]". width measures a text; a surrogate pair is
// never split.
QString BreakMessageLines(const QString& text, const std::function<double(const QString&)>& width,
                          double maxWidth);

// text broken (BreakMessageLines) for box's label font into lines that the box never wraps again:
// it wraps a layout wider than half the screen or 500 pixels, its icon and margins included.
QString BoxLines(const QMessageBox& box, const QString& text);
