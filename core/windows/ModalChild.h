#pragma once
// The modal run of a child window over its owner, with the owner dimmed while it lasts.
// Every window that opens a child (a dialog that answers through its public pbRetuen) goes
// through RunModalChild, so tests can answer the child by script instead of a real modal loop.

#include <cstdint>
#include <functional>

class QDialog;
class QWidget;

// Dims the owner to dimPercent (none for 0), runs the child modally over it, then restores the
// owner. A child that hides itself ends its run and stays readable; the caller reads its
// pbRetuen and destroys it. The title-bar close ends the run without touching pbRetuen.
void RunModalChild(QWidget* owner, QDialog* child, int16_t dimPercent);

// Replaces the modal run (not the dimming) for tests: the runner gets the owner and the loaded
// child and answers it as a user would. An empty runner restores the real modal run.
using ModalChildRunner = std::function<void(QWidget* owner, QDialog* child)>;
void SetModalChildRunner(ModalChildRunner runner);

// An output run from a window, with the window disabled so that nothing in it starts a second
// run meanwhile. Afterwards the window is enabled and activated again, and the control that had
// the focus (the button pressed) has it again, as a desktop dialog gives it back; without one,
// the first control of the window's tab order of places (TabStops.h) takes it.
void RunWithOwnerDisabled(QWidget* owner, const std::function<void()>& run);

// A report preview over its owner: the owner is disabled and dimmed to 60 while the viewer
// runs, then restored, enabled and given the focus again (RunWithOwnerDisabled).
void RunDimmedPreview(QWidget* owner, const std::function<void()>& runViewer);
