// The survey windows' 図面印刷 place filled with the graph planner.

#include "GraphPlannerPreparation.h"
#include "MeasurementWindows.h"
#include "SurveyWindowPlaces.h"

void InstallGraphPlanner()
{
    SurveyPlaces().PlanGraphSheets = RunGraphPlanner;
}
