#include "MeasurementWindows.h"

void InstallLoggerImport()
{
}
