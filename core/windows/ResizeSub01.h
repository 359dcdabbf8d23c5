#pragma once
// Lays out the two standard window shapes on every resize (not when minimised): the grid fills
// the client area and the buttons sit 60 twips below it, above the status bar "sbStatusBar".
// The client area is the controls' parent (a main window's central widget); it never becomes
// smaller than the shape's smallest, at which the buttons keep their captions whole.

class FlexGrid;
class QLabel;
class QWidget;

// List windows: one or two buttons (pass the same button twice for one).
void LayoutListForm(QWidget* window, FlexGrid* grid, QWidget* button1, QWidget* button2);
// Entry windows: the grid starts 60 below topMarker; the window stays wide enough to show
// widthMarker. Both markers' captions are cleared.
void LayoutEntryForm(QWidget* window, FlexGrid* grid, QLabel* topMarker, QLabel* widthMarker, QWidget* button1,
                     QWidget* button2);
