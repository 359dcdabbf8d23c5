#include "MeasurementWindows.h"

void InstallPrintDialogs()
{
}
