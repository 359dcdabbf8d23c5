#pragma once
// The windows the main window opens that live in other parts of the program. Each part
// registers how its window is made (once, from the program's start); until a window is
// registered, the main window keeps the command that opens it disabled.

#include <QDialog>
#include <functional>
#include <memory>

enum class WorkWindow {
    TiltSiteList,    // frm傾斜List: the inclinometer site list
    StrainSiteList,  // frm歪List: the strain-gauge site list
    RainfallInput,   // frm雨量Input: the rainfall entry
    DigitSettings,   // frmSetting: the settings dialog
};

// Makes a new, loaded instance of the window; owner is its owner window (null for none).
using WorkWindowFactory = std::function<std::unique_ptr<QDialog>(QWidget* owner)>;

void RegisterWorkWindow(WorkWindow window, WorkWindowFactory factory);
// Removes a registration (tests).
void UnregisterWorkWindow(WorkWindow window);
bool IsWorkWindowRegistered(WorkWindow window);
// A new instance, or null when the window is not registered.
std::unique_ptr<QDialog> CreateWorkWindow(WorkWindow window, QWidget* owner);
