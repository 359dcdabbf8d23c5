/*
 * Runs the installers of the separate areas in one fixed order.
 */
#include "MeasurementWindows.h"

void RegisterMeasurementWindows()
{
    InstallSurveyWindows();
    InstallMeasurementEntry();
    InstallProfileChart();
    InstallLoggerImport();
    InstallPrintDialogs();
    InstallGraphPlanner();
}
