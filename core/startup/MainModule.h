#pragma once
// The program's entry: single-instance test, splash, initialisation, wait-message window and
// main window, then the event loop.

#include <QString>
#include <memory>

class frmMain;
class SingleInstanceLock;

// Runs the program; answers the exit code (1 when it ends at start-up). Needs a QApplication.
int Main();

// Main without the event loop: everything up to the main window being shown. Null when the
// program must end. The lock is taken here and kept by the caller; an empty program folder is
// the executable's folder.
std::unique_ptr<frmMain> StartProgram(SingleInstanceLock& lock, double startSeconds, double splashSeconds = 2.0,
                                      const QString& programFolder = QString());

// The time of day in seconds since midnight, with fractions.
double TimeOfDaySeconds();

// True when the splash may go: splashSeconds have passed since start, or the clock went back by
// more than 100 seconds (midnight passed during the wait).
bool SplashWaitOver(double startSeconds, double nowSeconds, double splashSeconds = 2.0);
