#pragma once
// The keyboard of every window of the program, in one place: an application-wide filter that applies the window
// key rule (WindowKeyRule.h) to each key on its way from the focused control up to its window, moves the focus by
// the tab order of places (TabStops.h), and keeps Qt from making any button a default button by itself.
// Qt's own dialogs (message boxes, file, colour, font, input, progress and print dialogs) keep their own keys; so do
// pop-ups (lists of combo boxes, menus, calendars).

// A window's default button is a push button set default (QPushButton::setDefault(true)); its cancel button one whose
// property of this name is true. A window has them only where it marks them so.
inline constexpr char CancelButtonProperty[] = "cancel";

// Installs the filter on the application, with the focus in sight from the moment a window opens (FocusInSight.h)
// (once; later calls do nothing).
void InstallWindowKeys();
