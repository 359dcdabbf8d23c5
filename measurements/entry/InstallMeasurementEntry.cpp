#include "MeasurementWindows.h"

#include "EntryWindowRun.h"
#include "SurveyWindowPlaces.h"

void InstallMeasurementEntry()
{
    SurveyPlaces().OpenTiltMeasurement = [](QWidget* surveyWindow) { OpenTiltMeasurement(surveyWindow); };
    SurveyPlaces().OpenStrainMeasurement = [](QWidget* surveyWindow) { OpenStrainMeasurement(surveyWindow); };
}
