/*
 * Computes window layouts as plain arithmetic, without touching a widget. Each Compute function
 * first grows the client area to its minimum, then gives the grid what the gaps, buttons and
 * status bar leave, and sets the buttons below it. The Smallest functions run the same computation
 * from a client size of zero, so that just the minimum remains, and widen it for the captions.
 */
#include "FormLayoutMath.h"

#include <algorithm>

namespace {
constexpr double Gap = 60;

void placeButtons(FormLayout& out, double buttonHeight, bool single)
{
    const TwipsRect& g = out.grid;
    out.button1.left = g.left;
    out.button1.top = g.top + g.height + Gap;
    out.button1.height = buttonHeight;
    if (single) {
        out.button1.width = g.width;
        return;
    }
    // Two buttons and one gap fill the grid's width: a grid of 1000 gives 470 each, the second
    // starting 530 after the first.
    out.button1.width = (g.width - Gap) / 2;
    out.button2 = {out.button1.left + out.button1.width + Gap, out.button1.top, out.button1.width, buttonHeight};
}
} // namespace

FormLayout ComputeListLayout(const ListLayoutInput& in)
{
    FormLayout out;
    out.clientWidth = std::max(in.clientWidth, 3 * in.firstColumnWidth);
    // At this minimum the grid is exactly three title rows high.
    out.clientHeight =
        std::max(in.clientHeight, in.buttonHeight + 3 * in.titleRowHeight + 2 * Gap + in.statusHeight);
    out.grid = {Gap, 0, out.clientWidth - 2 * Gap,
                out.clientHeight - 2 * Gap - in.statusHeight - in.buttonHeight};
    placeButtons(out, in.buttonHeight, in.singleButton);
    return out;
}

FormLayout ComputeEntryLayout(const EntryLayoutInput& in)
{
    FormLayout out;
    // The three gaps lie above the grid, below it and below the buttons.
    const double fixedHeight = in.topMarkerBottom + in.buttonHeight + 3 * Gap;
    out.clientWidth = std::max(in.clientWidth, in.widthMarkerRight + Gap);
    out.clientHeight = std::max(in.clientHeight, fixedHeight + in.statusHeight + 3 * in.titleRowHeight);
    out.grid = {Gap, in.topMarkerBottom + Gap, out.clientWidth - 2 * Gap,
                out.clientHeight - fixedHeight - in.statusHeight};
    placeButtons(out, in.buttonHeight, false);
    return out;
}

namespace {
// The client width at which the buttons below the grid are `smallest` wide each.
double widthForButtons(double smallest, bool single)
{
    // Inverts placeButtons: 900 for each of two needs 1980, a grid of 1860, and (1860 - 60) / 2 is
    // 900.
    return single ? smallest + 2 * Gap : 2 * smallest + 3 * Gap;
}
} // namespace

QSizeF SmallestListClient(const ListLayoutInput& in)
{
    ListLayoutInput none = in;
    none.clientWidth = 0;
    none.clientHeight = 0;
    const FormLayout least = ComputeListLayout(none);
    return {std::max(least.clientWidth, widthForButtons(in.buttonSmallestWidth, in.singleButton)),
            least.clientHeight};
}

QSizeF SmallestEntryClient(const EntryLayoutInput& in)
{
    EntryLayoutInput none = in;
    none.clientWidth = 0;
    none.clientHeight = 0;
    const FormLayout least = ComputeEntryLayout(none);
    return {std::max(least.clientWidth, widthForButtons(in.buttonSmallestWidth, false)), least.clientHeight};
}
