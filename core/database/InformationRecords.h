#pragma once
// The Information row that every database file carries, one program-wide copy per file kind,
// and the clock the open checks use.

#include "DateSerial.h"

#include <QString>
#include <cstdint>

struct InformationRecord {
    QString DataBaseType;  // "MasterFileKestrune", "KestruneDataFile" or "RainfallDataFile"
    int32_t Version = 0;   // schema version; only observation data files use it
    double FirstUpdate = 0;
    double LastUpdate = 0;
};

inline const QString MasterFileType = QStringLiteral("MasterFileKestrune");
inline const QString DataFileType = QStringLiteral("KestruneDataFile");
inline const QString RainfallFileType = QStringLiteral("RainfallDataFile");

inline InformationRecord MasterInformation;
inline InformationRecord DataInformation;
inline InformationRecord RainfallInformation;

// The date and time of the program's start, set by start-up; an Information date read as
// missing takes this value.
inline double StartUpTime = 0;

// Today's date (00:00) as the open checks see it; tests put a fixed day here.
inline double (*DatabaseToday)() = &Runtime::TodayDate;

// The schema operations' names for the file kinds.
enum DatabaseKind : int { MasterDatabaseKind = 1, DataDatabaseKind = 4 };
