/*
 * Chooses the report control for print jobs, preferring an installed one; the pointer is borrowed,
 * so its owner must keep it alive.
 */
#include "PrintJobControl.h"

#include "frmMain.h"

namespace {
ReportControl* installedControl = nullptr;
}

ReportControl* PrintJobControl() {
    if (installedControl) return installedControl;
    frmMain* main = MainWindowInstance();
    return main ? &main->crdCrDraw() : nullptr;
}

void SetPrintJobControl(ReportControl* control) { installedControl = control; }
