#pragma once
// The tables of the rainfall data file.

#include "Catalog.h"

#include <vector>

std::vector<kdb::TableDef> RainfallTables();

// A new rainfall data file without stations.
bool WriteRainfallFile(const QString& path, QString* error);
