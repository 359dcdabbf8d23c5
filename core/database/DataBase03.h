#pragma once
// Schema operations for a file kind (DatabaseKind 1 the master file, 4 the observation data
// file). Each change ends with CloseAllDatabases(), so the next operation reopens its file.

#include "Catalog.h"
#include "InformationRecords.h"

// A catalog is the open connection of a file kind.
using Catalog = kdb::Connection*;

// Binds catalog to the connection of kind, opening it: kind 1 the master (GetMasterCatalog),
// kind 4 the observation data file at CurrentDataFilePath (only when that file exists). Any
// other kind shows "Err: NotType (SetCatalog)", closes every connection and ends the program.
// False when the connection could not be opened.
bool SetCatalog(int kind, Catalog& catalog);

// Creates a table with its first column (a Text column without size gets the default size).
bool CreateTable(int kind, const QString& tableName, const QString& columnName, kdb::ColumnType columnType);

// Adds a column to an existing table; rows already there read Null in it. A size of 1 or more
// is the Text size. With increment the column would be an AutoNumber, which cannot be added to
// an existing table: that answers false and changes nothing.
bool AddColumn(int kind, const QString& tableName, const QString& columnName, kdb::ColumnType columnType,
               int size, bool increment);

// The schema upgrade of the master and rainfall files: neither has one. Changes nothing,
// answers false.
bool UpgradeStructure();
