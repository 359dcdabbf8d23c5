#pragma once
// The keyboard of every window of the program, in one place: an application-wide filter that applies the window
// key rule (WindowKeyRule.h) to each key on its way from the focused control up to its window, moves the focus by
// the tab order of places (TabStops.h), and keeps Qt from making any button a default button by itself.
// The rule applies to the windows that carry the program's mark, and to no other: Qt's own dialogs (message boxes,
// file, colour, font, input and print dialogs, and the dialogs Qt builds inside them) keep their own keys; so do
// pop-ups (lists of combo boxes, menus, calendars).

class QWidget;

// The mark is a dynamic property of this name on the window, so that a library that links nothing of the program
// (FadeVeil) can set it by name in its form file. Its value says what the window holds, for Escape: one of the two
// texts below.
inline constexpr char WindowKeysProperty[] = "windowKeys";
inline constexpr char HoldsWorkValue[] = "holdsWork";
inline constexpr char HoldsNoWorkValue[] = "holdsNoWork";

// What a window of the program holds: work the user could lose by its closing (a survey, readings, settings being
// chosen), or nothing that could be lost (an About box, a report shown, the help), which Escape closes.
enum class WindowHolds { Work, NoWork };

// Marks window as one of the program's own, so that the window key rule applies to it. Called where the program
// makes its windows.
void MarkProgramWindow(QWidget* window, WindowHolds holds = WindowHolds::Work);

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

// Installs the filter on the application, with the focus in sight from the moment a window opens (FocusInSight.h)
// (once; later calls do nothing).
void InstallWindowKeys();
