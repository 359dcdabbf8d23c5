#pragma once
// Rain-gauge stations and their daily rainfall in memory, and the program-wide current station.
// Dates are Doubles counting days from 1899/12/30; MissingValue marks a missing value.

#include "EntryList.h"
#include "MathSub03.h"

#include <QString>
#include <cstdint>

// One rain-gauge station; also the element of the station list.
struct RainfallHead {
    int32_t 観測ID = 0;  // station key, assigned by the file when the station is first stored
    QString 観測場所名;
    int16_t ViewNo = 0;  // the station's number in the station list when last stored
    QString 観測所番号;
    QString 水系;
    QString 河川;

    bool operator==(const RainfallHead&) const = default;
};

// One stored day of one station.
struct RainfallRow {
    int32_t 観測ID = 0;
    double 観測日時 = 0;  // Date
    double 雨量 = 0;      // millimetres
    QString 備考;

    bool operator==(const RainfallRow&) const = default;
};

// One station in memory: its rows (entries 1 to n, ascending 観測日時 after a load) and the
// totals that the rainfall chart and the annual table read. Load, save and the defaults leave
// the totals as they are; AccumulateDailyRainfall and AccumulateMonthlyRainfall fill them.
struct RainfallStation {
    RainfallHead Head;
    EntryList<RainfallRow> Rows;
    RainfallTotals MonthlyRainfall;
    RainfallTotals DailyRainfall;

    bool operator==(const RainfallStation&) const = default;
};

// The current station and its key: -1 a station being created, 0 none. Keys are 32-bit.
inline int32_t CurrentRainfallStationNo = 0;
inline RainfallStation CurrentRainfallStation;
