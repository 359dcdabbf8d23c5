/*
 * Reads, saves, lists and deletes rainfall stations in the rainfall database, each station being
 * one row of 雨量Head and its daily rows in 雨量Data, tied by 観測ID. Table access goes through
 * OpenRainfallRecordset, which opens the shared RainfallConnection first, and the Transfer
 * functions move fields in either direction according to their mode. Saving and deleting run in
 * one transaction, so head and daily rows change together or not at all. Loading and saving work
 * on a copy, which replaces the caller's station only after success. A new station's key comes
 * from NewRainfallStationKey, bounded by a limit that can be set.
 */
#include "DataBaseAccessRainfall.h"

#include "DataBase02.h"
#include "DataBase03.h"
#include "DataBaseAccessDataKR.h"
#include "FileFaultText.h"
#include "Initialize02.h"
#include "MathSub02.h"
#include "ProgramSettings.h"
#include "UiServices.h"
#include "ValueMarkers.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

using kdb::LockType;

namespace {
const QString 観測ID = QStringLiteral("観測ID");
const QString HeadTableName = QStringLiteral("雨量Head");
const QString DataTableName = QStringLiteral("雨量Data");

// The one limit shared by SetRainfallStationKeyLimit, which changes it, and saveStation, which
// reads it. It starts at LastRainfallStationKey.
int64_t& stationKeyLimit() {
    static int64_t limit = LastRainfallStationKey;
    return limit;
}
}  // namespace

bool OpenRainfallConnection() { return OpenConnectionByRule(RainfallConnection, RainfallFilePath); }

void CloseRainfallConnection() { CloseConnection(RainfallConnection); }

// Builds the statement for a query kind. The key is used only by the kinds that concern one
// station; the others ignore it, so callers may pass 0.
QString RainfallRecordsetSql(const QString& table, int queryKind, int32_t key) {
    const QString byKey = QStringLiteral(" Where 観測ID=") + QString::number(key);
    switch (queryKind) {
    case RainfallRowsOfStation: return QStringLiteral("SELECT * FROM ") + table + byKey;
    case StationsByKey: return QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY 観測ID ASC ");
    case RainfallRowsByDate:
        // The date order here decides the order of a loaded station's rows, since loadStation
        // fills them as they come.
        return QStringLiteral("SELECT * FROM ") + table + byKey + QStringLiteral(" ORDER BY 観測日時 ASC ");
    case DeleteRowsOfStation: return QStringLiteral("DELETE * FROM ") + table + byKey;
    default: return QStringLiteral("SELECT * FROM ") + table;
    }
}

bool OpenRainfallRecordset(kdb::Recordset& recordset, const QString& table, LockType lock, int queryKind, int32_t key) {
    OpenRainfallConnection();
    // An unknown kind is told to the user, and RainfallRecordsetSql then selects the whole table.
    if (queryKind < AllRainfallRows || queryKind > DeleteRowsOfStation) MsgBox(QStringLiteral("SQLエラー"), vbCritical);
    return OpenRecordsetByRule(RainfallConnection, recordset, RainfallRecordsetSql(table, queryKind, key), lock);
}

bool OpenRainfallHeadTable(kdb::Recordset& recordset, LockType lock, int queryKind, int32_t key) {
    return OpenRainfallRecordset(recordset, HeadTableName, lock, queryKind, key);
}

bool OpenRainfallDataTable(kdb::Recordset& recordset, LockType lock, int queryKind, int32_t key) {
    return OpenRainfallRecordset(recordset, DataTableName, lock, queryKind, key);
}

bool ReadWriteRainfallInformation(int mode, InformationRecord& record) {
    kdb::Recordset rs;
    // Only mode 1 writes the record back, so only it takes a lock.
    const LockType lock = mode == 1 ? LockType::Pessimistic : LockType::ReadOnly;
    if (!OpenRainfallRecordset(rs, QStringLiteral("Information"), lock, AllRainfallRows, 0) || rs.RecordCount() < 1) {
        CloseRecordset(rs);
        return false;
    }
    rs.MoveFirst();
    const bool moved = TransferInformationFields(mode, rs, record);
    CloseRecordset(rs);
    return moved;
}

bool CheckRainfallFile(double firstDate, double lastDate) {
    // A file without a readable Information row is a file of another kind.
    if (!ReadWriteRainfallInformation(0, RainfallInformation) || RainfallInformation.DataBaseType != RainfallFileType) {
        if (!TellUnopenedFile(QStringLiteral("雨量データファイルが開けません。"), RainfallConnection))
            TellFileMessage(QStringLiteral("雨量データファイルが壊れています。"), RainfallFilePath, vbCritical);
        return false;
    }
    // Reached only once the Information row has been read and its type matches, so a file of
    // another kind is not upgraded or written to. The widened dates are then stored in that same
    // row.
    UpgradeStructure();
    WidenUpdateDates(RainfallInformation, firstDate, lastDate);
    ReadWriteRainfallInformation(1, RainfallInformation);
    return true;
}

bool TransferRainfallHeadFields(kdb::Recordset& rs, int mode, RainfallHead& head) {
    TransferField(mode, rs, 観測ID, head.観測ID, true);
    TransferField(mode, rs, QStringLiteral("観測場所名"), head.観測場所名, false);
    TransferField(mode, rs, QStringLiteral("ViewNo"), head.ViewNo, false);
    TransferField(mode, rs, QStringLiteral("観測所番号"), head.観測所番号, false);
    TransferField(mode, rs, QStringLiteral("水系"), head.水系, false);
    TransferField(mode, rs, QStringLiteral("河川"), head.河川, false);
    if (mode != WriteTransfer) return true;
    if (!rs.Update()) return false;
    // The key is read back after the update, so head.観測ID is the one the file holds. writeStation
    // relies on this when it compares it with the key it meant to write.
    TransferField(ReadTransfer, rs, 観測ID, head.観測ID, true);
    return true;
}

bool TransferRainfallDataFields(kdb::Recordset& rs, int mode, RainfallRow& row) {
    TransferField(mode, rs, 観測ID, row.観測ID, false);
    TransferField(mode, rs, QStringLiteral("観測日時"), row.観測日時, false);
    TransferField(mode, rs, QStringLiteral("雨量"), row.雨量, false);
    TransferField(mode, rs, QStringLiteral("備考"), row.備考, false);
    return mode != WriteTransfer || rs.Update();
}

namespace {

// A read that failed with an error (a damaged page, a lost connection), not one that found nothing.
bool readFailed(const kdb::Recordset& rs, bool opened) {
    return !opened && (!rs.LastError().isEmpty() || !RainfallConnection.IsOpen());
}

// Reads the station and its days into a copy; the caller's station changes only when every
// row was read. A station that is not there resets it.
bool loadStation(int32_t stationNo, RainfallStation& station) {
    kdb::Recordset rs;
    bool opened = OpenRainfallHeadTable(rs, LockType::ReadOnly, RainfallRowsOfStation, stationNo);
    // Three cases are kept apart: an opened table without the row means no such station, a failure
    // on an open connection is thrown as a read error, and a failure without a connection means
    // there is no file. The first and last reset the station.
    if (opened && rs.RecordCount() == 0) {
        InitRainfallStation(station);
        return false;
    }
    if (!opened) {
        if (RainfallConnection.IsOpen()) throw std::runtime_error(rs.LastError().toStdString());
        InitRainfallStation(station);
        return false;  // no file
    }
    // Begins as a copy, so whatever the two reads below do not fill keeps its value.
    RainfallStation loaded = station;
    rs.MoveFirst();
    TransferRainfallHeadFields(rs, ReadTransfer, loaded.Head);
    // The recordset is used again for the daily rows, so the head fields must have been taken out
    // before this.
    opened = OpenRainfallDataTable(rs, LockType::ReadOnly, RainfallRowsByDate, loaded.Head.観測ID);
    if (readFailed(rs, opened)) throw std::runtime_error(rs.LastError().toStdString());
    if (!opened || rs.RecordCount() == 0) {
        // A station without daily rows is still a loaded station; its list is reset with one
        // initialized row.
        RainfallRow element0;
        InitRainfallRow(element0);
        loaded.Rows.Reset(element0);
    } else {
        loaded.Rows.Reset();
        // The rows are numbered from 1, so the upper bound equals the record count.
        loaded.Rows.Resize(rs.RecordCount());
        rs.MoveFirst();
        for (int i = 1; i <= loaded.Rows.UpperBound(); ++i, rs.MoveNext())
            TransferRainfallDataFields(rs, ReadTransfer, loaded.Rows[i]);
    }
    // Nothing can throw after the reads are complete, so the caller never sees a half-filled
    // station.
    station = std::move(loaded);
    return true;
}

// A read that failed is logged and told once, with the file and the reason.
void tellReadFailure(const char* what, const QString& why) {
    qWarning().noquote() << what << why;
    TellFailedOperation(QStringLiteral("雨量データを読み込めませんでした。"), RainfallConnection);
}

// A DELETE answers false by design: it ran when the connection is open and left no error.
bool deleteStationRows(int32_t key) {
    kdb::Recordset rs;
    const bool opened = OpenRainfallDataTable(rs, LockType::Pessimistic, DeleteRowsOfStation, key);
    return !opened && RainfallConnection.IsOpen() && rs.LastError().isEmpty();
}

// How a save ended before its commit.
enum class Written { Yes, Failed, NoFreeKey };

// The key a new station takes in the open file: its AutoNumber counter and its keys decide.
std::optional<int32_t> newStationKey(bool& readable, int64_t lastKey) {
    // An empty result has two meanings, and this flag separates them: false means the keys could
    // not be read, true means they were read and none is free.
    readable = false;
    // SQLite keeps the highest AutoNumber key here even after its row is deleted, so a deleted
    // station's key is not given again while higher ones remain.
    kdb::Statement counter = RainfallConnection.Prepare(
        QStringLiteral("SELECT max(seq) FROM sqlite_sequence WHERE name = ?1"));
    int64_t lastGiven = 0;
    if (counter.isValid()) {  // a file without AutoNumber keys has no counter table
        counter.bind(1, HeadTableName);
        if (!counter.step()) return std::nullopt;  // the aggregate always has its row
        if (!counter.isNull(0)) lastGiven = counter.integer(0);
    }
    kdb::Statement keys = RainfallConnection.Prepare(
        QStringLiteral("SELECT 観測ID FROM 雨量Head WHERE 観測ID >= 1 ORDER BY 観測ID ASC"));
    if (!keys.isValid()) return std::nullopt;
    std::vector<int64_t> used;
    while (keys.step()) used.push_back(keys.integer(0));
    // step also ends the loop on an error; only done shows that all keys were seen. A partial list
    // could offer a key already in use.
    if (!keys.done()) return std::nullopt;
    readable = true;
    // The keys are in ascending order, so the last is the largest. With a counter of 7 and a
    // highest key of 9, the new key is 10.
    if (!used.empty()) lastGiven = std::max(lastGiven, used.back());
    return NewRainfallStationKey(lastGiven, used, lastKey);
}

// Opens the head row of the station to write: stationNo's row, or a new row under a free key.
Written openHeadToWrite(kdb::Recordset& rs, int32_t stationNo, int64_t lastKey, int32_t& key) {
    if (!OpenRainfallHeadTable(rs, LockType::Pessimistic, RainfallRowsOfStation, stationNo)) return Written::Failed;
    key = stationNo;
    // An existing station keeps its key and its row is updated in place.
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        return Written::Yes;
    }
    bool readable = false;
    // A number not in the file is not used as the key: saving station 50 when the last key given
    // was 12 stores it under 13.
    const std::optional<int32_t> free = newStationKey(readable, lastKey);
    if (!readable) return Written::Failed;
    if (!free) return Written::NoFreeKey;
    key = *free;
    // The key is written by the program: the file's own next key may lie beyond 32 bits.
    if (!RainfallConnection.Execute(QStringLiteral("INSERT INTO 雨量Head (観測ID) VALUES (?1)"), {qint64(key)}) ||
        !OpenRainfallHeadTable(rs, LockType::Pessimistic, RainfallRowsOfStation, key) || rs.RecordCount() != 1)
        return Written::Failed;
    // The new row holds only its key so far; the caller fills the other head fields as an update,
    // just as for an existing row.
    rs.MoveFirst();
    return Written::Yes;
}

// Must run inside the transaction saveStation begins: the old daily rows are deleted before the
// new ones are added, and only a rollback brings them back if a later step fails. The head comes
// first because its key is needed for the rows.
Written writeStation(int32_t stationNo, RainfallStation& station, int64_t lastKey) {
    kdb::Recordset rs;
    int32_t key = 0;
    if (const Written opened = openHeadToWrite(rs, stationNo, lastKey, key); opened != Written::Yes) return opened;
    // The rows are written only under the key of the row just written, never another station's.
    if (!TransferRainfallHeadFields(rs, WriteTransfer, station.Head) || station.Head.観測ID != key)
        return Written::Failed;
    if (!deleteStationRows(key) || !OpenRainfallDataTable(rs, LockType::Pessimistic, RainfallRowsOfStation, key))
        return Written::Failed;
    for (auto& row : station.Rows.Entries()) {
        // Days without a usable date or amount are not stored, though they stay in the station in
        // memory. The negated comparison also skips NaN, which "<=" would let through.
        if (!IsDateInRange(row.観測日時) || !(row.雨量 > MissingValue)) continue;
        row.観測ID = key;
        if (!rs.AddNew() || !TransferRainfallDataFields(rs, WriteTransfer, row)) return Written::Failed;
    }
    return Written::Yes;
}

bool saveStation(int32_t& stationNo, RainfallStation& station) {
    RainfallStation working = station;  // the caller's station changes only when the file did
    Written written = Written::Failed;
    // If the connection or the transaction cannot be had, written stays Failed and there is
    // nothing to roll back.
    if (OpenRainfallConnection() && RainfallConnection.BeginTrans()) {
        written = writeStation(stationNo, working, stationKeyLimit());
        if (written == Written::Yes && !RainfallConnection.CommitTrans()) written = Written::Failed;
        if (written != Written::Yes) {
            // Logged before the rollback, which is itself a call on the connection and could
            // replace the error.
            qWarning().noquote() << "rainfall station save failed and was rolled back" << RainfallConnection.LastError();
            RainfallConnection.RollbackTrans();
        }
    }
    // The messages come after the rollback, so no transaction stays open while a box waits for the
    // user.
    if (written == Written::NoFreeKey) {
        MsgBox(QStringLiteral("これ以上観測所を追加できません。"), vbExclamation);
        return false;
    }
    if (written != Written::Yes) {
        TellFailedOperation(QStringLiteral("雨量データを保存できませんでした。"), RainfallConnection);
        return false;
    }
    station = std::move(working);
    // A new station's number reaches the caller here, and only after the commit.
    stationNo = station.Head.観測ID;
    return true;
}

void deleteStation(int32_t stationNo) {
    kdb::Recordset rs;
    // The whole table is opened and FindRecord moves to the station's row, which is the row
    // rs.Delete removes below. A station that is not there ends the call without a question.
    if (!OpenRainfallHeadTable(rs, LockType::Pessimistic, AllRainfallRows, stationNo) ||
        !FindRecord(rs, QStringLiteral("観測ID = ") + QString::number(stationNo)))
        return;
    // Asked before the transaction begins, so the file is not held while the user decides.
    if (MsgBox(QStringLiteral("データを削除しますか。"), vbYesNo | vbQuestion, QStringLiteral("最終確認")) != vbYes) return;
    // The station's daily rows go with it, so they never turn up under a station stored later.
    const bool deleted = RainfallConnection.BeginTrans() && deleteStationRows(stationNo) && rs.Delete() &&
                         RainfallConnection.CommitTrans();
    if (deleted) {
        Beep();
        return;
    }
    qWarning().noquote() << "rainfall station delete failed:" << RainfallConnection.LastError() << rs.LastError();
    RainfallConnection.RollbackTrans();
    TellFailedOperation(QStringLiteral("データを削除できませんでした。"), RainfallConnection);
}

}  // namespace

// Turns the exceptions of loadStation into an answer, so callers need no handler. Missing covers
// both an unknown station and an absent file, and in both the station has been reset; after
// Unreadable it is unchanged.
StationLoad LoadRainfallStation(int32_t stationNo, RainfallStation& station) {
    try {
        return loadStation(stationNo, station) ? StationLoad::Loaded : StationLoad::Missing;
    } catch (const std::exception& e) {
        tellReadFailure("rainfall station load:", QString::fromStdString(e.what()));
        return StationLoad::Unreadable;
    }
}

// Answers true only when a station was loaded. The other operations answer false whatever their
// outcome; SaveRainfallStation is the call that reports whether a save worked.
bool LoadSaveRainfallStation(int32_t op, int32_t& stationNo, RainfallStation& station) {
    bool loaded = false;
    switch (op) {
    case LoadStationOp: {
        const StationLoad load = LoadRainfallStation(stationNo, station);
        // The station in hand is not the one asked for: its key must not take the asked one's place.
        if (load == StationLoad::Unreadable) return false;
        loaded = load == StationLoad::Loaded;
        break;
    }
    case SaveStationOp:
        saveStation(stationNo, station);
        // Returns early because saveStation sets stationNo itself, and after a failed save the
        // number must stay as it was.
        return false;
    case NewStationOp: station.Head.観測ID = -1; break;
    case DeleteStationOp:
        deleteStation(stationNo);
        station.Head.観測ID = -1;
        break;
    default: break;
    }
    // Brings the caller's number in line with the station in hand: the loaded key, the key of a
    // reset station, or -1 after a new or delete operation.
    stationNo = station.Head.観測ID;
    return loaded;
}

bool SaveRainfallStation(int32_t& stationNo, RainfallStation& station) { return saveStation(stationNo, station); }

// Zero or a negative value restores the default limit.
void SetRainfallStationKeyLimit(int64_t lastKey) { stationKeyLimit() = lastKey > 0 ? lastKey : LastRainfallStationKey; }

// Gives the key after the last one given, and once the limit is reached, the lowest gap. usedKeys
// must be ascending, and lastKey must fit 32 bits for the casts to hold.
std::optional<int32_t> NewRainfallStationKey(int64_t lastGiven, const std::vector<int64_t>& usedKeys, int64_t lastKey) {
    // A negative lastGiven counts as 0, so the first key is 1.
    if (lastGiven < lastKey) return int32_t(std::max<int64_t>(lastGiven, 0) + 1);
    int64_t candidate = 1;
    for (const int64_t key : usedKeys) {
        // A key above the candidate proves a gap: with 1, 2 and 4 in use, the candidate has risen
        // to 3 and 4 ends the search. Keys below the candidate, such as duplicates, change
        // nothing.
        if (key > candidate) break;
        if (key == candidate) ++candidate;
    }
    // With 1, 2 and 3 in use and a limit of 3, the candidate ends at 4 and no key is free.
    if (candidate > lastKey) return std::nullopt;
    return int32_t(candidate);
}

// Answers the number of stations, 0 also when there is no file, and no value when the read failed,
// which the user has then been told. The list is emptied first, so an earlier one never remains.
std::optional<int32_t> ReadRainfallStations(EntryList<RainfallHead>& stations) {
    stations.Reset();
    kdb::Recordset rs;
    if (!OpenRainfallHeadTable(rs, LockType::ReadOnly, StationsByKey, 0)) {
        if (!RainfallConnection.IsOpen()) return 0;  // no file
        tellReadFailure("rainfall station list:", rs.LastError());
        return std::nullopt;
    }
    if (rs.RecordCount() <= 0) return 0;
    stations.Resize(rs.RecordCount());
    rs.MoveFirst();
    for (int i = 1; i <= stations.UpperBound(); ++i, rs.MoveNext())
        TransferRainfallHeadFields(rs, ReadTransfer, stations[i]);
    return stations.UpperBound();
}

int32_t ListRainfallStations(EntryList<RainfallHead>& stations, int32_t /*mode*/) {
    // A failed read counts as 0 stations here; callers that must tell the two apart use
    // ReadRainfallStations.
    return ReadRainfallStations(stations).value_or(0);
}
