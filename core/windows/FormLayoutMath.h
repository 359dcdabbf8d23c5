#pragma once
// The arithmetic of the two standard window shapes, in twips: a list window (a grid above one
// or two buttons) and an entry window (a header area, a grid and two buttons). Gaps are 60; a
// status bar keeps its height free at the bottom of the client area.

#include "Twips.h"

#include <QSizeF>

struct ListLayoutInput {
    double clientWidth = 0;
    double clientHeight = 0;
    double firstColumnWidth = 0; // the grid's column 0
    double titleRowHeight = 0;   // the grid's row 0
    double buttonHeight = 0;     // the first button's
    double statusHeight = 0;     // 0 without a status bar
    bool singleButton = false;   // both button arguments are one control
    double buttonSmallestWidth = 0; // the narrowest a button may be with its caption whole
};

struct EntryLayoutInput {
    double clientWidth = 0;
    double clientHeight = 0;
    double topMarkerBottom = 0; // top + height of the marker that ends the header area
    double widthMarkerRight = 0; // left + width of the marker that sets the narrowest width
    double titleRowHeight = 0;
    double buttonHeight = 0;
    double statusHeight = 0;
    double buttonSmallestWidth = 0;
};

struct FormLayout {
    double clientWidth = 0;  // the client size after growing to the minimum
    double clientHeight = 0;
    TwipsRect grid;
    TwipsRect button1;
    TwipsRect button2; // a single button leaves it empty
};

FormLayout ComputeListLayout(const ListLayoutInput& in);
FormLayout ComputeEntryLayout(const EntryLayoutInput& in);

// The smallest client area of each shape: the least the layout grows the client area to,
// widened until each button keeps its caption whole (buttonSmallestWidth).
QSizeF SmallestListClient(const ListLayoutInput& in);
QSizeF SmallestEntryClient(const EntryLayoutInput& in);
