#pragma once
// The keyboard of every window of the program, in one place: a filter, run by the keyboard layer (KeyboardLayer.h),
// that applies the window key rule (WindowKeyRule.h) to each key on its way from the focused control up to its
// window, moves the focus by the tab order of places (TabStops.h), and keeps Qt from making any button a default
// button by itself.
// The rule applies to the windows that carry the program's mark (ProgramWindowMark.h), and to no other: Qt's own
// dialogs (message boxes, file, colour, font, input and print dialogs, and the dialogs Qt builds inside them) keep
// their own keys; so do pop-ups (lists of combo boxes, menus, calendars).

#include "ProgramWindowMark.h"

class QObject;
class QWidget;

// A window's default button is a push button set default (QPushButton::setDefault(true)); its cancel button one whose
// property of this name is true. A window has them only where it marks them so.
inline constexpr char CancelButtonProperty[] = "cancel";

// Marks control as one that uses Tab and Shift+Tab itself (the help page walks its links with them): the rule leaves
// them to it, and Ctrl+Tab still leaves it. Such a control hands the focus on through its window's
// focusNextPrevChild once it has no place left; a window that holds one answers that with MoveFocusByTab.
void SetUsesTabItself(QWidget* control);

// Moves the focus of window on to the next (forward) or the previous control of its tab order of places, from the
// control that has the focus; false when the window has no control to move to.
bool MoveFocusByTab(QWidget* window, bool forward);

// The rule's filter, made for the keyboard layer (KeyboardLayer.h), which runs it on the events of the program's
// windows; it takes the keys it acts on.
QObject* MakeWindowKeys(QObject* layer);
