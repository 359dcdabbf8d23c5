#include "DataBaseAccessRainfall.h"

#include "DataBase02.h"
#include "DataBase03.h"
#include "DataBaseAccessDataKR.h"
#include "Initialize02.h"
#include "MathSub02.h"
#include "ProgramSettings.h"
#include "UiServices.h"
#include "ValueMarkers.h"

#include <QDebug>

using kdb::LockType;

namespace {
const QString 観測ID = QStringLiteral("観測ID");
const QString HeadTableName = QStringLiteral("雨量Head");
const QString DataTableName = QStringLiteral("雨量Data");
}  // namespace

bool OpenRainfallConnection() { return OpenConnectionByRule(RainfallConnection, RainfallFilePath); }

void CloseRainfallConnection() { CloseConnection(RainfallConnection); }

QString RainfallRecordsetSql(const QString& table, int queryKind, int32_t key) {
    const QString byKey = QStringLiteral(" Where 観測ID=") + QString::number(key);
    switch (queryKind) {
    case RainfallRowsOfStation: return QStringLiteral("SELECT * FROM ") + table + byKey;
    case StationsByKey: return QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY 観測ID ASC ");
    case RainfallRowsByDate:
        return QStringLiteral("SELECT * FROM ") + table + byKey + QStringLiteral(" ORDER BY 観測日時 ASC ");
    case DeleteRowsOfStation: return QStringLiteral("DELETE * FROM ") + table + byKey;
    default: return QStringLiteral("SELECT * FROM ") + table;
    }
}

bool OpenRainfallRecordset(kdb::Recordset& recordset, const QString& table, LockType lock, int queryKind, int32_t key) {
    OpenRainfallConnection();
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
        MsgBox(QStringLiteral("雨量データファイルが壊れています。"), vbCritical);
        return false;
    }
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

bool loadStation(int32_t stationNo, RainfallStation& station) {
    kdb::Recordset rs;
    if (!OpenRainfallHeadTable(rs, LockType::ReadOnly, RainfallRowsOfStation, stationNo) || rs.RecordCount() == 0) {
        InitRainfallStation(station);
        return false;
    }
    rs.MoveFirst();
    TransferRainfallHeadFields(rs, ReadTransfer, station.Head);
    const bool opened = OpenRainfallDataTable(rs, LockType::ReadOnly, RainfallRowsByDate, station.Head.観測ID);
    if (!opened || rs.RecordCount() == 0) {
        RainfallRow element0;
        InitRainfallRow(element0);
        station.Rows.Reset(element0);
    } else {
        station.Rows.Reset();
        station.Rows.Resize(rs.RecordCount());
        rs.MoveFirst();
        for (int i = 1; i <= station.Rows.UpperBound(); ++i, rs.MoveNext())
            TransferRainfallDataFields(rs, ReadTransfer, station.Rows[i]);
    }
    return true;
}

// A DELETE answers false by design: it ran when the connection is open and left no error.
bool deleteStationRows(int32_t key) {
    kdb::Recordset rs;
    const bool opened = OpenRainfallDataTable(rs, LockType::Pessimistic, DeleteRowsOfStation, key);
    return !opened && RainfallConnection.IsOpen() && rs.LastError().isEmpty();
}

bool writeStation(int32_t stationNo, RainfallStation& station) {
    kdb::Recordset rs;
    if (!OpenRainfallHeadTable(rs, LockType::Pessimistic, RainfallRowsOfStation, stationNo)) return false;
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    else if (!rs.AddNew())
        return false;
    if (!TransferRainfallHeadFields(rs, WriteTransfer, station.Head)) return false;
    const int32_t key = station.Head.観測ID;
    if (!deleteStationRows(key) || !OpenRainfallDataTable(rs, LockType::Pessimistic, RainfallRowsOfStation, key))
        return false;
    for (auto& row : station.Rows.Entries()) {
        if (!IsDateInRange(row.観測日時) || !(row.雨量 > MissingValue)) continue;
        row.観測ID = key;
        if (!rs.AddNew() || !TransferRainfallDataFields(rs, WriteTransfer, row)) return false;
    }
    return true;
}

bool saveStation(int32_t& stationNo, RainfallStation& station) {
    RainfallStation working = station;  // the caller's station changes only when the file did
    bool saved = false;
    if (OpenRainfallConnection() && RainfallConnection.BeginTrans()) {
        saved = writeStation(stationNo, working) && RainfallConnection.CommitTrans();
        if (!saved) {
            qWarning().noquote() << "rainfall station save failed and was rolled back" << RainfallConnection.LastError();
            RainfallConnection.RollbackTrans();
        }
    }
    if (!saved) {
        MsgBox(QStringLiteral("雨量データを保存できませんでした。"), vbCritical);
        return false;
    }
    station = std::move(working);
    stationNo = station.Head.観測ID;
    return true;
}

void deleteStation(int32_t stationNo) {
    kdb::Recordset rs;
    if (!OpenRainfallHeadTable(rs, LockType::Pessimistic, AllRainfallRows, stationNo) ||
        !FindRecord(rs, QStringLiteral("観測ID = ") + QString::number(stationNo)))
        return;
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
    MsgBox(QStringLiteral("データを削除できませんでした。"), vbCritical);
}

}  // namespace

bool LoadSaveRainfallStation(int32_t op, int32_t& stationNo, RainfallStation& station) {
    bool loaded = false;
    switch (op) {
    case LoadStationOp: loaded = loadStation(stationNo, station); break;
    case SaveStationOp:
        saveStation(stationNo, station);
        return false;
    case NewStationOp: station.Head.観測ID = -1; break;
    case DeleteStationOp:
        deleteStation(stationNo);
        station.Head.観測ID = -1;
        break;
    default: break;
    }
    stationNo = station.Head.観測ID;
    return loaded;
}

bool SaveRainfallStation(int32_t& stationNo, RainfallStation& station) { return saveStation(stationNo, station); }

int32_t ListRainfallStations(EntryList<RainfallHead>& stations, int32_t /*mode*/) {
    stations.Reset();
    kdb::Recordset rs;
    if (!OpenRainfallHeadTable(rs, LockType::ReadOnly, StationsByKey, 0) || rs.RecordCount() <= 0) return 0;
    stations.Resize(rs.RecordCount());
    rs.MoveFirst();
    for (int i = 1; i <= stations.UpperBound(); ++i, rs.MoveNext())
        TransferRainfallHeadFields(rs, ReadTransfer, stations[i]);
    return stations.UpperBound();
}
