#pragma once
// One output job of the annual rainfall sheet, from the print request to the printer or the
// report document in the viewer.

#include "PrintJob.h"

#include <QString>

// The request of a press of "印   刷" (output type 1) or "プレビュー" (2): every field zero but
// the output type, the sheet slot 21 and 1 January of the year text as the start date.
PrintJob RainfallYearPrintJob(int32_t outType, const QString& yearText);

// Runs the job on the program's report control (PrintJobControl) for the current station:
// start, the form of the request's sheet, the sheet, the page, the end. False when it
// completed; true when it was aborted after the step's message (no printer, a missing form,
// a failed page or a failing drawing call), also when there is no report control at all.
bool PrintRainfallYear(const PrintJob& job);
