#pragma once
// The output job of the measurement-table print dialogs: every page of every ticked measurement
// of the open survey through one ClassCrDraw, and the copy of a finished PDF to the user's file.

#include "PrintJob.h"
#include "SurveyRecords.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class ClassCrDraw;
class ReportControl;

// Pages of a measurement: Int((D - 1) / rowsPerPage) + 1 with Int flooring, so a measurement
// without depth rows has none. rowsPerPage below 1 counts as 1.
int CalcSheetPageCount(int depthRows, int rowsPerPage);

// What one run prints: the job fields every page shares, the page form and the page drawer.
struct CalcSheetRun {
    PrintJob job;  // output type, sheet code and the table settings; all else zero
    int rowsPerPage = 40;
    int16_t printScale = 100;
    float offsetX = 0;
    float offsetY = 0;
    std::function<void(ClassCrDraw& draw, const PrintJob& job)> drawPage;
};

// Starts the job on the control, draws every page of the measurements (1-based, in the order
// given) and ends it. True when it failed and was abandoned (OutAbort): a failed step reported
// by the drawing class, a PrintOut failure ("Err:PrintOut(" + its message + ")"), or a drawing
// failure raised by the page drawer ("Err:PrintCalcSheet(" + its description + ")"). A missing
// control fails at once.
bool PrintCalcSheets(ReportControl* control, const CalcSheetRun& run, const std::vector<int>& measurements,
                     const SurveyRecord& survey);

// Replaces target with a copy of source, written beside the target and renamed over it, so the
// target is either the old file or the whole copy. False when source cannot be read or the copy
// cannot be written; then reason (when given) says why.
bool ReplaceFileWithCopy(const QString& source, const QString& target, QString* reason = nullptr);
