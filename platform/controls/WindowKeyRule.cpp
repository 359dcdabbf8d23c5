/*
 * Turns a key, its modifiers and the state of focus and window into one answer, without touching
 * any widget; the same key may be asked about twice, at the focused control and then at its
 * window.
 */
#include "WindowKeyRule.h"

WindowKey WindowKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return WindowKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return WindowKey::Enter;
    case Qt::Key_Escape: return WindowKey::Escape;
    default: return WindowKey::Other;
    }
}

KeyAnswer DecideWindowKey(const KeySituation& s)
{
    const bool atWindow = s.stage == KeyStage::AtWindow;
    switch (s.key) {
    case WindowKey::Tab:
        // A control that uses Tab keeps it only at the first stage: a Tab it hands up to the
        // window moves the focus.
        if (s.alt || (s.focusedUsesTab && !s.control && !atWindow)) return KeyAnswer::LeaveToControl;
        return s.shift ? KeyAnswer::FocusPrevious : KeyAnswer::FocusNext;
    case WindowKey::Enter:
        if (!atWindow)
            return s.focusedIsButton && !s.control && !s.alt ? KeyAnswer::PressFocusedButton
                                                             : KeyAnswer::LeaveToControl;
        // Ctrl+Enter or Alt+Enter, left to the control before, ends here without pressing
        // anything.
        return s.hasDefaultButton && !s.control && !s.alt ? KeyAnswer::PressDefaultButton : KeyAnswer::Drop;
    case WindowKey::Escape:
        if (!atWindow) return KeyAnswer::LeaveToControl;
        if (s.control || s.alt) return KeyAnswer::Drop;
        if (s.hasCancelButton) return KeyAnswer::PressCancelButton;
        return s.holdsWork ? KeyAnswer::Drop : KeyAnswer::CloseWindow;
    case WindowKey::Other: break;
    }
    return KeyAnswer::LeaveToControl;
}
