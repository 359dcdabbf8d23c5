#pragma once
// The line-type pickers of the chart dialogs: a picture of the pattern with a hidden drop-down
// list over it. A click on the picture opens the list at the picture's place on the line type
// kept in the picture's Tag; a choice redraws the picture; a closed list moves the focus on as
// Tab does; the list hides again when it loses the focus.

class DropList;
class QComboBox;
class QLabel;
class QWidget;

// Wires one picture to its list; the list owns the wiring.
void ConnectLineTypePicker(QLabel* image, DropList* list);

// Moves the focus from the control to the next one in the tab order, as a Tab key press does.
void MoveFocusOn(QWidget* control);

// A drop-down list whose closing moves the focus on (the colour lists of the settings dialog).
void MoveFocusOnWhenClosed(DropList* list);
