#pragma once
// Hands the graph planner what it needs of the open survey (names, key, counts, dates, the
// measurement and depth check lists and a deep copy of the graph sheets) before it opens, and
// copies the edited sheets back after the user leaves it with OK.

#include <cstdint>

class QWidget;
class frmPlanGraph;

// Mode 1 prepares the planner; any other mode copies PlannerSheets back into CurrentSurvey.
// surveyWindow is the survey window of the kind (inclinometer or strain gauge).
void PrepareTiltGraphPlanner(int32_t mode, QWidget* surveyWindow, frmPlanGraph* planner);
void PrepareStrainGraphPlanner(int32_t mode, QWidget* surveyWindow, frmPlanGraph* planner);

// The planner's run from the survey window: prepare, run it modally (dimmed at 40), copy back on OK.
void RunGraphPlanner(QWidget* surveyWindow, int32_t kind);
