#pragma once
// The line-type pickers of the chart dialogs: a picture of the pattern with a hidden drop-down
// list over it. The picture is a control of its own: Tab reaches it; a click opens the list at the
// picture's place on the line type kept in the picture's Tag, and Space, F4, Alt+Down or Alt+Up
// open it dropped down. A choice redraws the picture; whenever the dropped-down list closes (a
// choice, Escape, a click elsewhere) the focus moves on as Tab does. Escape on the list lying
// closed over the picture puts back the line type held before and returns to the picture. The
// list hides again when it loses the focus.

class DropList;
class DropPicture;
class QWidget;

// Wires one picture to its list; the list owns the wiring.
void ConnectLineTypePicker(DropPicture* image, DropList* list);

// Moves the focus from the control to the next one in the tab order, as a Tab key press does.
void MoveFocusOn(QWidget* control);

// A drop-down list whose closing by the user, on a choice or without one, moves the focus on (the
// colour lists of the settings dialog). A list closed because it was disabled or hidden does not.
void MoveFocusOnWhenClosed(DropList* list);
