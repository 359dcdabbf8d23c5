/*
 * Puts the logger import into the SurveyPlaces() hook, called with the survey window.
 */
#include "LoggerImport.h"
#include "MeasurementWindows.h"
#include "SurveyWindowPlaces.h"

void InstallLoggerImport()
{
    SurveyPlaces().ImportLoggerCsv = [](QWidget* surveyWindow) { ImportLoggerCsv(surveyWindow); };
}
