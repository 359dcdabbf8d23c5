#pragma once
// The program's keyboard-and-focus layer: the rules every window of the program follows for keys and the focus, run
// by one filter on the application, installed once at start. Each rule acts only on the windows that carry the
// program's mark and on what belongs to them, their pop-ups and cell editors (ProgramWindowMark.h); a dialog Qt makes
// keeps Qt's own behaviour, also when a window of the program opened it.
//
// The rules see each event in this order; a rule that takes an event ends its way through the layer:
// 1. Settling before commands (SettleBeforeCommands.h): the number box holding the focus shows what the program reads
//    from it before a click, a shortcut, a menu choice or Enter can start a command.
// 2. The focus in sight (FocusInSight.h): a window is marked as having seen a keyboard focus change as it is shown.
// 3. The focus kept (FocusKeeper.h): it notes where the focus goes and every key at the menu bar.
// 4. The modifier captions (ModifierButton.h): a key pressed or let go, and a window activated or deactivated, show
//    the captions of the modifiers held on the window's buttons.
// 5. The stray wheel (StrayWheel.h): a list box or spin box takes no focus from the wheel, and a notch over one that
//    does not hold the focus goes on to what lies under it. It takes only the wheel events it passes on.
// 6. The window keys (WindowKeys.h), last: the one rule that takes keys (the Tab, Enter and Escape it acts on), so
//    that the rules before it have seen every key before it presses a button or moves the focus. The first four
//    take no event.
// The layer is the program's one filter on the application: no control installs one of its own.

// Installs the layer on the application (once; later calls do nothing). The program's start-up calls it, and so does
// every test world that makes windows without the start-up.
void InstallKeyboardLayer();
