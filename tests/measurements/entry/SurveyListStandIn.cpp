// The survey window's list fillers as the entry windows call them back, standing in for the
// survey window in the tests that drive the entry windows alone: they count their calls and
// size the list to the measurements.

#include "FlexGrid.h"
#include "OpenSurveyState.h"
#include "SurveyWindowPlaces.h"

int StandInListFills = 0;

void FillTiltMeasurementList(FlexGrid* grid, QWidget*)
{
    ++StandInListFills;
    if (grid) grid->setRows(CurrentSurvey.MeasurementList.UpperBound() + 1);
}

void FillStrainMeasurementList(FlexGrid* grid, QWidget* window)
{
    FillTiltMeasurementList(grid, window);
}
