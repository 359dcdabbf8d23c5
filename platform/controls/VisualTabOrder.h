#pragma once
// The order in which Tab goes through controls that lie side by side: by their places, as a page is read.

#include <QList>
#include <QRect>

// The indexes of places in reading order: lines from top to bottom, left to right within a line (top to bottom
// among places of the same left edge). A line is the topmost place not yet ordered with every place that shares at
// least half of the lower one's height with it, so a tall place (a grid) takes the places beside it into its line.
QList<int> VisualTabOrder(const QList<QRect>& places);
