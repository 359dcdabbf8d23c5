#pragma once
// Defaults of the rainfall records.

#include "RainfallRecords.h"

void InitRainfallHead(RainfallHead& head);
void InitRainfallRow(RainfallRow& row);          // keeps 備考
void InitRainfallStation(RainfallStation& station);  // keeps the totals
