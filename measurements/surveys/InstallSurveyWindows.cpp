#include "MeasurementWindows.h"

void InstallSurveyWindows()
{
}
