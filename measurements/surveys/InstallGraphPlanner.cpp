#include "MeasurementWindows.h"

void InstallGraphPlanner()
{
}
