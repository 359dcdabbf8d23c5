#pragma once
// A rain-gauge station as the rainfall file holds it, read or stored outside the windows.

#include "DataBase01.h"
#include "DataBaseAccessRainfall.h"
#include "DatePicker.h"
#include "FlexGrid.h"
#include "Initialize02.h"
#include "LeadingNumber.h"

#include <QDate>
#include <QStringList>

// The station stored under the key, read on a connection of its own that is closed again.
inline RainfallStation StoredRainfallStation(int32_t key) {
    CloseAllDatabases();
    RainfallStation station;
    int32_t no = key;
    LoadSaveRainfallStation(LoadStationOp, no, station);
    CloseAllDatabases();
    return station;
}

// A new station of this name stored with days consecutive days from first, day n holding n mm; answers its key.
inline int32_t StoreRainfallDays(const QString& name, const QDate& first, int days) {
    CloseAllDatabases();
    RainfallStation station;
    InitRainfallStation(station);
    station.Head.観測場所名 = name;
    for (int n = 1; n <= days; ++n) {
        RainfallRow row;
        row.観測日時 = DatePicker::toSerial(first.addDays(n - 1));
        row.雨量 = n;
        station.Rows.Append(row);
    }
    int32_t no = -1;
    const bool stored = SaveRainfallStation(no, station);
    CloseAllDatabases();
    return stored ? no : 0;
}

// The days the file holds for the station as "yyyy/MM/dd rainfall", in date order.
inline QStringList StoredRainfallDays(int32_t key) {
    QStringList days;
    for (const RainfallRow& row : StoredRainfallStation(key).Rows.Entries())
        days << DatePicker::fromSerial(row.観測日時).toString(QStringLiteral("yyyy/MM/dd ")) + QString::number(row.雨量);
    days.sort();
    return days;
}

// The days the rainfall grid shows with a rainfall, as StoredRainfallDays gives them: a row's date and the number
// its rainfall cell shows, for every row whose cell shows one other than 0.
inline QStringList ShownRainfallDays(const FlexGrid& grid) {
    QStringList days;
    for (int r = 1; r < grid.rows(); ++r) {
        const double rainfall = Runtime::ReadLeadingNumber(grid.textMatrix(r, 1));
        if (!grid.textMatrix(r, 0).isEmpty() && rainfall != 0)
            days << grid.textMatrix(r, 0) + u' ' + QString::number(rainfall);
    }
    days.sort();
    return days;
}
