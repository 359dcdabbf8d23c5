#pragma once
// The program's mark on its own windows: the scope of the keyboard-and-focus layer (KeyboardLayer.h). A window that
// carries it follows the program's rules for keys and the focus; every other window, above all the dialogs Qt makes
// (message, file, colour, font, input and print dialogs, and the plain dialogs Qt builds inside them), keeps Qt's own.
// The mark is set on the window by the code that makes it, never guessed from a class name.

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

// Marks window as one of the program's own, so that the program's rules apply to it. Called where the program makes
// its windows.
void MarkProgramWindow(QWidget* window, WindowHolds holds = WindowHolds::Work);

// The marked window widget belongs to: its own window when that carries the mark, or, for a pop-up (a list, a menu, a
// calendar), the marked window of the control it was opened from. Null for a widget of any other window: a dialog
// Qt makes is a window of its own, unmarked, whatever window opened it.
QWidget* ProgramWindowOf(const QWidget* widget);
