/*
 * Registers a factory that builds a new rainfall entry window for its owner.
 */
#include "RainfallWindows.h"

#include "WorkWindows.h"
#include "frm雨量Input.h"

void RegisterRainfallWindows() {
    RegisterWorkWindow(WorkWindow::RainfallInput,
                       [](QWidget* owner) -> std::unique_ptr<QDialog> { return std::make_unique<frm雨量Input>(owner); });
}
