#pragma once
// The graph-sheet printer: one sheet of the planner's working copy onto the job's open page.

#include "PrintJob.h"

#include <QString>

#include <stdexcept>

class ClassCrDraw;

// Raised when a print request names a sheet that PlannerSheets does not hold; what() is the
// UTF-8 text the caller shows.
class GraphSheetFailure : public std::runtime_error {
public:
    explicit GraphSheetFailure(const QString& description) : std::runtime_error(description.toUtf8().toStdString()) {}
};

// Draws sheet printJob.SheetNo of PlannerSheets with the drawing origin 6 (y upward from the
// bottom edge): Initialize, then each chart of graph kind 1 to 6 through its plot procedure
// inside its own drawing group, and a Redraw after every chart, empty ones included. A sheet
// number outside PlannerSheets draws nothing and raises GraphSheetFailure naming it; a failing
// drawing call raises through to the caller. PlannerSheets is never changed.
void PrintGraphSheet(ClassCrDraw& draw, const PrintJob& printJob);
