#pragma once
// Where the focus goes when a window changes under it, the same in every window of the program (ProgramWindowMark.h):
// - A control hidden or disabled while it has the focus (itself, or a group around it) hands the focus on to the next
//   control in the tab order that is no button (StopAfterVanished); a cell editor hands it back to its grid
//   (CellEditorFocus.h). Qt would take the next control in the order the controls were made, a button as well. A
//   window disabled whole while a run goes on from it (RunWithOwnerDisabled) gives the focus back itself.
// - The menu bar, once left by Escape or by a command (Alt+E, Escape, Escape), gives the focus back to the control it
//   came from, or, when that was a cell editor that closed meanwhile, to the editor's grid. Qt would leave the focus
//   on the menu bar, where typing goes nowhere and Tab starts from the first control.
// Where the program itself puts the focus meanwhile, it stays.

class QObject;

// The keeper, made for the keyboard layer (KeyboardLayer.h), which runs it on the events of the program's windows.
QObject* MakeFocusKeeper(QObject* layer);
