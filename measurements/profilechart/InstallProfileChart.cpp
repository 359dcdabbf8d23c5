#include "MeasurementWindows.h"

void InstallProfileChart()
{
}
