#pragma once
// The wheel over a list box or spin box in every window of the program (ProgramWindowMark.h), as on a desktop form:
// the wheel gives no such control the focus, and a notch turned over one that does not hold the focus changes nothing
// there and goes on to what lies under it (a scroll area scrolls). The control that holds the focus steps on the wheel
// as Qt makes it step (a list box takes the next or previous item; a date picker has no wheel, DatePicker.h), and an
// open list scrolls. A cell editor laid over a grid keeps its own wheel: the grid scrolls (FloatingCellEditor.h).

class QObject;

// The rule, made for the keyboard layer (KeyboardLayer.h), which runs it on the events of the program's windows.
QObject* MakeStrayWheel(QObject* layer);
