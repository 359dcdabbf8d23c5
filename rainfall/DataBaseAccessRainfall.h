#pragma once
// The rainfall data file: its connection, the SQL of its recordsets, its Information row, its
// open check, whole stations and the station list.

#include "DataBase01.h"
#include "InformationRecords.h"
#include "RainfallRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

// Query kinds of OpenRainfallRecordset.
enum RainfallQuery : int {
    AllRainfallRows = 0,        // SELECT * FROM table
    RainfallRowsOfStation = 1,  // ... Where 観測ID=key
    StationsByKey = 2,          // ... ORDER BY 観測ID ASC
    RainfallRowsByDate = 3,     // ... Where 観測ID=key ORDER BY 観測日時 ASC
    DeleteRowsOfStation = 4,    // DELETE * FROM table Where 観測ID=key
};

// Operations of LoadSaveRainfallStation.
enum RainfallStationOp : int { LoadStationOp = 0, SaveStationOp = 1, NewStationOp = 2, DeleteStationOp = 3 };

// Opens RainfallConnection on RainfallFilePath unless it is open; never creates a file.
bool OpenRainfallConnection();
void CloseRainfallConnection();

// The statement of a query kind (the key written as a decimal integer); another kind gives
// the statement of kind 0.
QString RainfallRecordsetSql(const QString& table, int queryKind, int32_t key);

// Opens the recordset on the statement of the query kind; another kind shows "SQLエラー" and
// opens every row. True when the recordset is open (so a kind-4 delete answers false).
bool OpenRainfallRecordset(kdb::Recordset& recordset, const QString& table, kdb::LockType lock, int queryKind,
                           int32_t key);
bool OpenRainfallHeadTable(kdb::Recordset& recordset, kdb::LockType lock, int queryKind, int32_t key);
bool OpenRainfallDataTable(kdb::Recordset& recordset, kdb::LockType lock, int queryKind, int32_t key);

// Mode 0 reads the Information row into record, mode 1 writes record into it; false (record
// untouched) when the table cannot be opened or has no row.
bool ReadWriteRainfallInformation(int mode, InformationRecord& record);

// The open check: a file whose Information row is missing or does not say "RainfallDataFile"
// shows "雨量データファイルが壊れています。" and answers false, writing nothing; otherwise the
// file's update dates are widened to firstDate and lastDate and written back. A file that
// cannot be opened at all is told with "雨量データファイルが開けません。", the path and the reason.
bool CheckRainfallFile(double firstDate, double lastDate);

// Mode 0 reads the current row into the record; mode 1 writes it and stores the row (the head
// then reads back its AutoNumber key). False only when mode 1 could not store the row.
bool TransferRainfallHeadFields(kdb::Recordset& recordset, int mode, RainfallHead& head);
bool TransferRainfallDataFields(kdb::Recordset& recordset, int mode, RainfallRow& row);

// How the load of one station ended.
enum class StationLoad {
    Loaded,      // the station and every one of its days were read
    Missing,     // the file (or the file path) has no such station: the station got its defaults
    Unreadable,  // the file could not be read: told once, the station left as it was
};

// Reads station stationNo with its days into station. A read failure shows
// "雨量データを読み込めませんでした。" once and changes nothing.
StationLoad LoadRainfallStation(int32_t stationNo, RainfallStation& station);

// Op 0 loads station stationNo (its defaults and false when there is none); op 1 saves the
// station under stationNo (a new station when there is none), keeping only the rows with a
// valid date and a rainfall above MissingValue, in one transaction: on failure nothing in the
// file changes, the station and stationNo stay as they were and the user is told in a box;
// op 2 marks the station new; op 3 asks and deletes the station with its daily rows. On
// return stationNo holds the station's 観測ID (-1 after ops 2 and 3); a load that could not
// read the file leaves station and stationNo as they were. Only a load that found the station
// answers true.
bool LoadSaveRainfallStation(int32_t op, int32_t& stationNo, RainfallStation& station);

// Op 1 of LoadSaveRainfallStation that answers whether it stored: true when the station is in
// the file (stationNo and the station's 観測ID then hold its key); false after the failure box,
// with the station and stationNo as they were. Only the station stationNo is ever written; a
// new station takes the key NewRainfallStationKey gives, and where none is free the save
// shows "これ以上観測所を追加できません。" and writes nothing.
bool SaveRainfallStation(int32_t& stationNo, RainfallStation& station);

// The largest station key.
inline constexpr int64_t LastRainfallStationKey = INT32_MAX;

// The largest key a new station may take. The program keeps LastRainfallStationKey; only the tests
// of a full station table set a small one (no file can hold 2^31 stations) and give 0 back when
// done, which restores LastRainfallStationKey.
void SetRainfallStationKeyLimit(int64_t lastKey);

// The key of a new station: one above lastGiven (the largest key the file has handed out)
// while that is at most lastKey, otherwise the smallest key from 1 that usedKeys (ascending)
// leaves free; none when every key from 1 to lastKey is taken.
std::optional<int32_t> NewRainfallStationKey(int64_t lastGiven, const std::vector<int64_t>& usedKeys,
                                             int64_t lastKey = LastRainfallStationKey);

// Fills stations with every station in ascending 観測ID (entries 1 to n) and answers n; an
// empty list and 0 without a file or without stations. A list the file holds but that cannot
// be read shows "雨量データを読み込めませんでした。" once and answers none (stations empty).
std::optional<int32_t> ReadRainfallStations(EntryList<RainfallHead>& stations);

// ReadRainfallStations with 0 for a list that cannot be read. mode is not read.
int32_t ListRainfallStations(EntryList<RainfallHead>& stations, int32_t mode = 0);
