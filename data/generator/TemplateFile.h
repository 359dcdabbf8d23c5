#pragma once
// The shared routine of the template generator: a new keyed database file with its tables
// and its one Information row.

#include "Catalog.h"

#include <functional>

#include <vector>

struct TemplateInformation {
    QString dataBaseType;  // the file's type text
    qint32 version = 0;
    double firstUpdate;    // Dates; MissingValue reads as the program's start-up time
    double lastUpdate;
};

// The table Information every file carries: DataBaseType, Version, FirstUpdate, LastUpdate.
kdb::TableDef InformationTable();

// Writes a complete file at path, keyed with the default database password: the tables (the
// Information table is added first), the Information row, then whatever fill() stores (sample
// rows; may be empty). The file is built under a temporary name and renamed over path only
// when complete. False with error set on any failure.
bool CreateKeyedFile(const QString& path, const std::vector<kdb::TableDef>& tables, const TemplateInformation& info,
                     QString* error, const std::function<bool(kdb::Connection&)>& fill = {});
