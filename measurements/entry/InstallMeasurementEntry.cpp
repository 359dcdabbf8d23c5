#include "MeasurementWindows.h"

void InstallMeasurementEntry()
{
}
