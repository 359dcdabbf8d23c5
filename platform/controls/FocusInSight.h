#pragma once
// The focus in sight in every window of the program (ProgramWindowMark.h), from the moment the window opens, as on a
// desktop form:
// - the style draws focus frames only in a window that has seen a keyboard focus change (Qt::WA_KeyboardFocusChange):
//   each top-level window and dialog is marked so as it is shown, not only after the first Tab;
// - the style marks a text box, a button or a drop-down that has the focus, but not a scroll area (a grid, a list, a
//   page of text, a preview): one that has the focus gets a text box's focus frame laid over its edge.

class QAbstractScrollArea;
class QObject;
class QWidget;

// The scroll area whose edge the focus frame follows while the focus is on control: control itself when it is a
// scroll area of a window of the program (not of a pop-up); null for any other control.
QAbstractScrollArea* FramedForFocus(QWidget* control);

// Both, made for the keyboard layer (KeyboardLayer.h), which runs the filter on the events of the program's windows.
QObject* MakeFocusInSight(QObject* layer);
