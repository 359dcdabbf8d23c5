#pragma once
// A rain-gauge station as the rainfall file holds it, read outside the windows.

#include "DataBase01.h"
#include "DataBaseAccessRainfall.h"

// The station stored under the key, read on a connection of its own that is closed again.
inline RainfallStation StoredRainfallStation(int32_t key) {
    CloseAllDatabases();
    RainfallStation station;
    int32_t no = key;
    LoadSaveRainfallStation(LoadStationOp, no, station);
    CloseAllDatabases();
    return station;
}
