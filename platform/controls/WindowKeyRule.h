#pragma once
// What Tab, Enter and Escape do in a window of the program, the same in every one:
// - Tab and Shift+Tab move to the next and the previous control, wherever the focus is: inside a grid or a date
//   picker the arrows (and Enter, and typing) move. The one exception is a control that uses Tab itself (the help
//   page walks its links with it): it keeps Tab and Shift+Tab, and hands the focus on once it has no place left.
//   Ctrl+Tab moves as Tab does, so no control keeps it, that one neither (a tab control's pages turn with the arrows
//   on its tabs). Alt+Tab belongs to the desktop.
// - Enter on a focused button presses it. Elsewhere Enter is the focused control's own key; one that no control
//   took presses the window's default button, where the window has one, and otherwise does nothing.
// - Escape is the focused control's own key (a cell editor puts its cell back); one that no control took presses
//   the window's cancel button, where the window has one. Without one, it closes a window that holds no work (an
//   About box, a report shown, the help) and does nothing in any other: it never closes a window that holds work.

#include <Qt>

enum class WindowKey { Tab, Enter, Escape, Other };

// Where a key is when the rule looks at it: arriving at the focused control, or handed up to its window because
// no control took it.
enum class KeyStage { AtFocusedControl, AtWindow };

struct KeySituation {
    WindowKey key = WindowKey::Other;
    bool shift = false;
    bool control = false; // Ctrl
    bool alt = false;     // Alt or Meta
    KeyStage stage = KeyStage::AtFocusedControl;
    bool focusedIsButton = false;  // the focused control is a push button (not a check or option box)
    bool focusedUsesTab = false;   // the focused control uses Tab itself (walks its own places with it)
    bool hasDefaultButton = false; // the window has a shown, enabled default button
    bool hasCancelButton = false;  // the window has a shown, enabled cancel button
    bool holdsWork = true;         // the window holds work the user could lose by its closing
};

enum class KeyAnswer {
    LeaveToControl,     // the focused control (and the containers above it) handle the key as their own
    FocusNext,          // the focus moves to the next control
    FocusPrevious,      // the focus moves to the previous control
    PressFocusedButton, // the focused button is pressed
    PressDefaultButton, // the window's default button is pressed
    PressCancelButton,  // the window's cancel button is pressed
    CloseWindow,        // the window is closed, as by its title bar's close button
    Drop,               // nothing happens
};

// The key a Qt key code stands for: Key_Backtab is Tab (with Shift), Key_Return and Key_Enter are Enter.
WindowKey WindowKeyOf(int qtKey);

KeyAnswer DecideWindowKey(const KeySituation& situation);
