#pragma once
// Before any command acts, the number box holding the focus shows the number the program reads from
// it, as leaving the box would settle it: a click anywhere outside the box (a picture or tool button
// that takes no focus included), a shortcut, a menu item chosen by mouse or key, and Enter in the box
// reach their command only after that. One filter for every window of the program, run by the
// keyboard layer (KeyboardLayer.h), so that no window needs code of its own for it.

class QObject;
class QWidget;

// Whether the widget is a number box: a NumberBox, a FormattedNumberBox or a number spin box.
bool IsNumberBox(const QWidget* widget);

// Settles a number box as leaving it does: a line box shows its settled text, a spin box takes the
// number its text gives (and shows it). Any other widget is left alone.
void SettleNumberBox(QWidget* box);

// The filter, made for the keyboard layer, which runs it on the events of the program's windows.
QObject* MakeSettleBeforeCommands(QObject* layer);
