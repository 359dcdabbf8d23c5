#pragma once
// The wait-message window "しばらくお待ちください！", as the rest of the program sees it.

class WaitMessageView {
public:
    virtual ~WaitMessageView() = default;
    // Shows (true) or hides (false) the wait message.
    virtual void 表示(bool visible) = 0;
    // True while the wait message is up on the screen.
    virtual bool isShown() const { return false; }
};

// The program's one wait-message window; null until start-up creates it.
inline WaitMessageView* WaitMessageWindow = nullptr;
