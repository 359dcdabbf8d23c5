#include "GraphPlannerPreparation.h"
#include "MeasurementWindows.h"
#include "SurveyWindowPlaces.h"

void InstallGraphPlanner()
{
    SurveyPlaces().PlanGraphSheets = RunGraphPlanner;
}
