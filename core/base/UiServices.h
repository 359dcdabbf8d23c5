#pragma once
// The one way core code talks to the user: message boxes and the beep.
// Windows get the real Qt dialogs; tests substitute a recorder and check the exact texts.

#include <QString>

// Styles and answers of a message box, combined as the classic flags are.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The program's title: the caption of every box that has no title of its own.
inline const QString ApplicationTitle = QStringLiteral("Kestrune");

class UiServices {
public:
    virtual ~UiServices() = default;
    // Shows a box; title is never empty here. Answers one of MsgBoxResult.
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    virtual void beep() = 0;
};

// The services in use; a test installs its own and restores the default with nullptr.
UiServices& CurrentUiServices();
void SetUiServices(UiServices* services);

// Shows a box with the application title when title is empty.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
void Beep();
