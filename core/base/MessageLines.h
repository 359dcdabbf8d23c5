#pragma once
// A message's lines broken ahead of the box's own wrapping: a box wraps Japanese text at any
// character, which can leave the last character alone on a line.

#include <QString>

#include <functional>

// The text with its line breaks ("\r\n", "\r" and "\n" all as "\n") and a line wider than
// maxWidth split into the fewest pieces of nearly equal width that each fit, so that no piece
// is a lone last character. width measures a text; a surrogate pair is never split.
QString BreakMessageLines(const QString& text, const std::function<double(const QString&)>& width,
                          double maxWidth);
