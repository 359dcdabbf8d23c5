#include "RainfallWindows.h"

void RegisterRainfallWindows()
{
}
