// The planner's layout preview: the picture's place by paper type and the sheet's chart boxes.

#include "PlannerLayout.h"

#include "CPicGraph.h"
#include "QuSub01.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

namespace {

// Each circled number is a single UTF-16 unit, so character i of this string is the whole label of
// chart i.
const QString CircledNumbers = QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩");

bool isPortrait(int paperType) { return paperType > 4; }

} // namespace

TwipsRect LayoutPictureRect(int paperType)
{
    if (isPortrait(paperType)) return {2007, 60, 2831, 4005};
    return {790, 60, 5664, 4005};
}

void SetUpLayoutCanvas(CPicGraph& canvas, double pictureWidth, double pictureHeight, int paperType)
{
    const SheetSize paper = SheetSlotAt(paperType).size;
    canvas.SetFrame(CPoint(100, 100), pictureWidth - 200, pictureHeight - 200);
    // The paper's height goes to the upper edge and 0 to the lower one, which makes y run upwards.
    canvas.SetDataRect(0, paper.Height, paper.Width, 0);
}

void DrawSheetLayout(CPicGraph& canvas, int paperType, const std::vector<LayoutChartCells>& charts)
{
    const SheetSize paper = SheetSlotAt(paperType).size;
    canvas.BoxD(CPoint(0, 0), CPoint(paper.Width, paper.Height), 0, 0, 1, false);
    for (size_t i = 0; i < charts.size(); ++i) {
        const double x = TextToValue(charts[i].x);
        const double y = TextToValue(charts[i].y);
        const double w = TextToValue(charts[i].width);
        const double h = TextToValue(charts[i].height);
        // The negated comparisons also turn away a NaN size. A skipped row still uses up its
        // number: with the second row empty, the third is drawn as ③.
        if (IsMissing(x) || IsMissing(y) || !(w > MissingValue) || !(h > MissingValue)) continue;
        canvas.BoxD(CPoint(x, y), CPoint(x + w, y + h), 0, 0, 1, true);
        // Row index 9 gives "⑩"; index 10 lies past the string and gives an empty label.
        const QString number = i < size_t(CircledNumbers.size()) ? CircledNumbers.mid(int(i), 1) : QString();
        canvas.TextD(number, CPoint(x + w / 2, y + h / 2), 4, 0, 20, false, 0, 0);
    }
}
