// The window key rule as a table: what Tab, Enter and Escape do, at the focused control and at the window.
#include "WindowKeyRule.h"

#include <gtest/gtest.h>

namespace {

using A = KeyAnswer;
using K = WindowKey;
constexpr KeyStage Control = KeyStage::AtFocusedControl;
constexpr KeyStage Window = KeyStage::AtWindow;

struct Case {
    const char* name;
    KeySituation situation;
    KeyAnswer answer;
};

KeySituation at(KeyStage stage, WindowKey key)
{
    KeySituation s;
    s.stage = stage;
    s.key = key;
    return s;
}
KeySituation shifted(KeySituation s) { return s.shift = true, s; }
KeySituation withCtrl(KeySituation s) { return s.control = true, s; }
KeySituation withAlt(KeySituation s) { return s.alt = true, s; }
KeySituation onButton(KeySituation s) { return s.focusedIsButton = true, s; }
KeySituation withDefault(KeySituation s) { return s.hasDefaultButton = true, s; }
KeySituation withCancel(KeySituation s) { return s.hasCancelButton = true, s; }
KeySituation inLinks(KeySituation s) { return s.focusedUsesTab = true, s; }
KeySituation holdingNoWork(KeySituation s) { return s.holdsWork = false, s; }

TEST(WindowKeyRuleTest, KeysDoWhatTheWindowsButtonsAndControlsSay)
{
    const Case cases[] = {
        // Tab: always on to the next control, never kept by a grid or a picker
        {"Tab in a control", at(Control, K::Tab), A::FocusNext},
        {"Shift+Tab in a control", shifted(at(Control, K::Tab)), A::FocusPrevious},
        {"Ctrl+Tab in a control", withCtrl(at(Control, K::Tab)), A::FocusNext},
        {"Ctrl+Shift+Tab in a control", shifted(withCtrl(at(Control, K::Tab))), A::FocusPrevious},
        {"Tab with no focus", at(Window, K::Tab), A::FocusNext},
        {"Alt+Tab is the desktop's", withAlt(at(Control, K::Tab)), A::LeaveToControl},
        // ...except in a control that uses Tab itself (the help page's links), which Ctrl+Tab still leaves
        {"Tab in the help page", inLinks(at(Control, K::Tab)), A::LeaveToControl},
        {"Shift+Tab in the help page", shifted(inLinks(at(Control, K::Tab))), A::LeaveToControl},
        {"Ctrl+Tab in the help page", withCtrl(inLinks(at(Control, K::Tab))), A::FocusNext},
        {"Ctrl+Shift+Tab in the help page", shifted(withCtrl(inLinks(at(Control, K::Tab)))), A::FocusPrevious},
        {"Tab the help page did not take", inLinks(at(Window, K::Tab)), A::FocusNext},
        // Enter: a focused button is pressed; elsewhere the control's own key, then the default button or nothing
        {"Enter on a button", onButton(at(Control, K::Enter)), A::PressFocusedButton},
        {"Shift+Enter on a button (store as new)", shifted(onButton(at(Control, K::Enter))), A::PressFocusedButton},
        {"Ctrl+Enter on a button", withCtrl(onButton(at(Control, K::Enter))), A::LeaveToControl},
        {"Enter in a text box", at(Control, K::Enter), A::LeaveToControl},
        {"Enter in a text box of a window with a default button", withDefault(at(Control, K::Enter)),
         A::LeaveToControl},
        {"Enter no control took", at(Window, K::Enter), A::Drop},
        {"Enter no control took, default button", withDefault(at(Window, K::Enter)), A::PressDefaultButton},
        {"Enter no control took, only a cancel button", withCancel(at(Window, K::Enter)), A::Drop},
        {"Alt+Enter no control took, default button", withAlt(withDefault(at(Window, K::Enter))), A::Drop},
        // Escape: the control's own key, then the cancel button or nothing: it never closes a window holding work
        {"Escape in a cell editor", at(Control, K::Escape), A::LeaveToControl},
        {"Escape on a button", onButton(at(Control, K::Escape)), A::LeaveToControl},
        {"Escape no control took", at(Window, K::Escape), A::Drop},
        {"Escape no control took, default button only", withDefault(at(Window, K::Escape)), A::Drop},
        {"Escape no control took, cancel button", withCancel(at(Window, K::Escape)), A::PressCancelButton},
        {"Shift+Escape no control took, cancel button", shifted(withCancel(at(Window, K::Escape))),
         A::PressCancelButton},
        {"Ctrl+Escape no control took, cancel button", withCtrl(withCancel(at(Window, K::Escape))), A::Drop},
        // ...and a window that holds no work (an About box, a report shown, the help) is closed
        {"Escape no control took, no work", holdingNoWork(at(Window, K::Escape)), A::CloseWindow},
        {"Shift+Escape no control took, no work", shifted(holdingNoWork(at(Window, K::Escape))), A::CloseWindow},
        {"Escape no control took, no work, cancel button", withCancel(holdingNoWork(at(Window, K::Escape))),
         A::PressCancelButton},
        {"Ctrl+Escape no control took, no work", withCtrl(holdingNoWork(at(Window, K::Escape))), A::Drop},
        {"Alt+Escape no control took, no work", withAlt(holdingNoWork(at(Window, K::Escape))), A::Drop},
        {"Escape in a control, no work", holdingNoWork(at(Control, K::Escape)), A::LeaveToControl},
        {"Enter no control took, no work", holdingNoWork(at(Window, K::Enter)), A::Drop},
        // other keys are the controls'
        {"a letter", at(Control, K::Other), A::LeaveToControl},
        {"a letter no control took", at(Window, K::Other), A::LeaveToControl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecideWindowKey(c.situation), c.answer);
    }
}

TEST(WindowKeyRuleTest, QtKeysAsWindowKeys)
{
    EXPECT_EQ(WindowKeyOf(Qt::Key_Tab), K::Tab);
    EXPECT_EQ(WindowKeyOf(Qt::Key_Backtab), K::Tab);
    EXPECT_EQ(WindowKeyOf(Qt::Key_Return), K::Enter);
    EXPECT_EQ(WindowKeyOf(Qt::Key_Enter), K::Enter);
    EXPECT_EQ(WindowKeyOf(Qt::Key_Escape), K::Escape);
    EXPECT_EQ(WindowKeyOf(Qt::Key_Space), K::Other);
}

} // namespace
