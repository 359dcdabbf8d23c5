#pragma once
// The tables of the observation data file at any schema version from 99 up, as this program's
// files have them (MeasureKR.DB0 is written at the current version 106).

#include "Catalog.h"

#include <functional>

#include <vector>

inline constexpr int MeasureTemplateVersion = 106;

// The tables of a file of that version: every column whose step came at or before it. New files
// keep the two selection strings of a sheet in long-text columns; files made before (the test
// fixtures) in 1,024-character text columns.
std::vector<kdb::TableDef> MeasureTables(int version, bool longSelections = true);

// Lookup indexes for the child tables (the program relies on none; they keep loads and saves
// fast). Tables the version does not have are left out.
bool CreateMeasureIndexes(kdb::Connection& connection, int version);

// An observation data file of the given version, type text and fill (sample rows).
bool WriteMeasureFile(const QString& path, int version, const QString& dataBaseType, QString* error,
                      const std::function<bool(kdb::Connection&)>& fill = {}, bool longSelections = true);
