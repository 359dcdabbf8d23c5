/*
 * Puts stations, heads and rows back to their defaults, the station reset using the other two; a
 * row's date and rainfall become MissingValue, not zero.
 */
#include "Initialize02.h"

#include "ValueMarkers.h"

void InitRainfallHead(RainfallHead& head) {
    head.観測ID = 0;
    head.観測場所名.clear();
    head.ViewNo = 0;
    head.観測所番号.clear();
    head.水系.clear();
    head.河川.clear();
}

void InitRainfallRow(RainfallRow& row) {
    row.観測ID = 0;
    row.観測日時 = MissingValue;
    row.雨量 = MissingValue;
}

void InitRainfallStation(RainfallStation& station) {
    InitRainfallHead(station.Head);
    RainfallRow element0;
    InitRainfallRow(element0);
    station.Rows.Reset(element0);
}
