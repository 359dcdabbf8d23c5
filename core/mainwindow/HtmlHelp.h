#pragma once
// The help wrappers: open the help window on the contents or on the keyword index. Both
// answer the help window (the callers ignore it).

#include <QString>

class QWidget;
class HelpWindow;

// The owner is not used: like the desktop-owned help of the classic program, the help window
// stays open on its own when the calling window closes.
HelpWindow* ShowHelpContents(QWidget* owner, const QString& helpFile);
HelpWindow* ShowHelpKeyword(QWidget* owner, const QString& helpFile, const QString& keyword);

// Closes the help window if one is open (shut-down and tests).
void CloseHelpWindow();
