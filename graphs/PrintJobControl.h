#pragma once
// The report control every print job of the program goes through: the main window's
// crdCrDraw, unless a test installed another.

class ReportControl;

// The installed control, else the main window's; null when neither exists.
ReportControl* PrintJobControl();
// Installs a control for every later job (tests); null goes back to the main window's.
void SetPrintJobControl(ReportControl* control);
