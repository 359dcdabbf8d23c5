// The survey windows' places for new and edit measurement, filled with the entry windows' run.
#include "MeasurementWindows.h"

#include "EntryWindowRun.h"
#include "SurveyWindowPlaces.h"

void InstallMeasurementEntry()
{
    SurveyPlaces().OpenTiltMeasurement = [](QWidget* surveyWindow) { OpenTiltMeasurement(surveyWindow); };
    SurveyPlaces().OpenStrainMeasurement = [](QWidget* surveyWindow) { OpenStrainMeasurement(surveyWindow); };
}
