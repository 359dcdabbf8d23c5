#pragma once
// The planner's layout preview: where the picture lies for a paper type, the canvas mapping the
// paper (millimetres, y upwards) onto it, and the drawing of the paper with one crossed, numbered
// box per chart of the chart list.

#include "Twips.h"

#include <QString>
#include <QStringList>

#include <vector>

class CPicGraph;

// The place and size of picLayout in its frame: landscape for paper types 0 to 4, portrait after.
TwipsRect LayoutPictureRect(int paperType);

// Frames the canvas 100 twips inside the picture and maps the paper of the type onto it.
void SetUpLayoutCanvas(CPicGraph& canvas, double pictureWidth, double pictureHeight, int paperType);

// One chart row of the chart list as its cells read: 位置X, 位置Y, 幅 W, 高さH.
struct LayoutChartCells {
    QString x;
    QString y;
    QString width;
    QString height;
};

// The paper outline, then each chart with a position and a size above zero as a box with both
// diagonals and its circled number ("①" to "⑩", none from the eleventh) at its centre.
void DrawSheetLayout(CPicGraph& canvas, int paperType, const std::vector<LayoutChartCells>& charts);
