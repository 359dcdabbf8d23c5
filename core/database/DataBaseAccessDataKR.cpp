/*
 * Opens, queries, checks and upgrades the observation data file through the shared DataConnection.
 * CheckDataFile drives the whole: it reads the Information row into DataInformation, upgrades the
 * schema from the Version found there, widens the dates, writes the row back and passes the dates
 * on to the master's check. The other functions build SQL, open recordsets and choose the table
 * names of an instrument kind.
 */
#include "DataBaseAccessDataKR.h"

#include "Catalog.h"
#include "DataBase02.h"
#include "DataBaseAccessMaster.h"
#include "DataFileUpgradeSteps.h"
#include "DateSerial.h"
#include "FileFaultText.h"
#include "ProgramSettings.h"
#include "UiServices.h"

#include <QDebug>

// The connection never creates a file: an empty path, a missing file or a folder answers false.
bool OpenDataConnection() { return OpenConnectionByRule(DataConnection, CurrentDataFilePath); }

void CloseDataConnection() { CloseConnection(DataConnection); }

// The catalog is bound even when opening fails, so it is never null afterwards; SetCatalog learns
// the outcome from IsOpen.
void GetDataCatalog(Catalog& catalog) {
    OpenDataConnection();
    catalog = &DataConnection;
}

// Builds the text by appending clauses. Mode 1 with table T, keys A = 3 and B = 7 and ascending
// order on C gives "SELECT * FROM T Where A = 3 and B = 7 ORDER BY C ASC". In this mode keyColumn2
// needs keyColumn1, since it is joined with "and", and an order needs an orderColumn.
QString DataRecordsetSql(const QString& table, int sqlMode, const QString& keyColumn1, int32_t keyValue1,
                         int order, const QString& orderColumn, const QString& keyColumn2, int32_t keyValue2) {
    QString sql;
    switch (sqlMode) {
    case SelectRowsByKey:
        sql = QStringLiteral("SELECT * FROM ") + table;
        if (!keyColumn1.isEmpty()) sql += QStringLiteral(" Where ") + keyColumn1 + QStringLiteral(" = ") + QString::number(keyValue1);
        if (!keyColumn2.isEmpty()) sql += QStringLiteral(" and ") + keyColumn2 + QStringLiteral(" = ") + QString::number(keyValue2);
        if (order == AscendingOrder) sql += QStringLiteral(" ORDER BY ") + orderColumn + QStringLiteral(" ASC");
        if (order == DescendingOrder) sql += QStringLiteral(" ORDER BY ") + orderColumn + QStringLiteral(" DESC");
        return sql;
    case DeleteRowsByKey:
        sql = QStringLiteral("DELETE * FROM ") + table;
        // A second key without a first is ignored here, so the statement then covers every row.
        // OpenDataRecordset tests keyColumn1 alone for its question, which matches this.
        if (!keyColumn1.isEmpty()) {
            sql += QStringLiteral(" Where ") + keyColumn1 + QStringLiteral(" = ") + QString::number(keyValue1);
            if (!keyColumn2.isEmpty()) sql += QStringLiteral(" and ") + keyColumn2 + QStringLiteral(" = ") + QString::number(keyValue2);
        }
        return sql;
    default:
        return QStringLiteral("SELECT * FROM ") + table;
    }
}

bool OpenDataRecordset(kdb::Recordset& recordset, const QString& table, kdb::LockType lock, int sqlMode,
                       const QString& keyColumn1, int32_t keyValue1, int order, const QString& orderColumn,
                       const QString& keyColumn2, int32_t keyValue2) {
    if (!OpenDataConnection()) return false;
    // The question comes before any SQL is run; an answer other than Yes leaves the table as it
    // is.
    if (sqlMode == DeleteRowsByKey && keyColumn1.isEmpty() &&
        MsgBox(QStringLiteral("本当に､全て削除しますか？"), vbYesNo | vbExclamation, QStringLiteral("最終確認")) != vbYes)
        return false;
    const QString sql = DataRecordsetSql(table, sqlMode, keyColumn1, keyValue1, order, orderColumn, keyColumn2, keyValue2);
    return OpenRecordsetByRule(DataConnection, recordset, sql, lock);
}

// Kind 1 sets HeadTable to "孔内傾斜計Head" and MeasurementTable to "孔内傾斜計測定". The four names are
// shared by the whole program, so a later call for another kind changes them for everyone.
void SelectKindTables(int32_t kind) {
    QString prefix;
    if (kind == 1)
        prefix = QStringLiteral("孔内傾斜計");
    else if (kind == 2)
        prefix = QStringLiteral("歪み計");
    else {
        MsgBox(QStringLiteral("エラー(TableOpen)"), vbCritical);
        return;
    }
    HeadTable = prefix + QStringLiteral("Head");
    DetailTable = prefix + QStringLiteral("詳細");
    MeasurementTable = prefix + QStringLiteral("測定");
    DepthTable = prefix + QStringLiteral("深度");
}

bool ReadWriteDataInformation(int mode, InformationRecord& record) {
    kdb::Recordset recordset;
    // Writing edits the row and needs a lock; reading takes none.
    const auto lock = mode == 1 ? kdb::LockType::Pessimistic : kdb::LockType::ReadOnly;
    if (!OpenDataRecordset(recordset, QStringLiteral("Information"), lock, SelectAllRows)) return false;
    if (recordset.RecordCount() < 1) {
        CloseRecordset(recordset);
        return false;
    }
    recordset.MoveFirst();
    const bool stored = TransferInformationFields(mode, recordset, record);
    CloseRecordset(recordset);
    return stored;
}

namespace {

// Case is ignored, so a column differing only in case counts as present and is not added again.
bool hasColumn(const std::vector<kdb::ColumnDef>& columns, const QString& name) {
    for (const auto& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The changes of one step, leaving out what is there already, so that a step that was
// interrupted (or run by hand) can run again.
bool applyStepChanges(const DataFileUpgradeStep& step) {
    // A new table is created with the first listed column alone; the loop below then skips that
    // one and adds the rest. A step that names a new table must therefore list at least one
    // column.
    if (!step.newTable.isEmpty() && !kdb::TableExists(DataConnection, step.newTable)) {
        const auto& first = step.columns.front().column;
        if (!kdb::CreateTable(DataConnection, kdb::TableDef{step.newTable, {first}})) return false;
    }
    for (const auto& addition : step.columns) {
        if (hasColumn(kdb::TableColumns(DataConnection, addition.table), addition.column.name)) continue;
        if (!kdb::AddColumn(DataConnection, addition.table, addition.column)) return false;
    }
    return true;
}

// One step and the Version it reaches, in one transaction.
bool runUpgradeStep(const DataFileUpgradeStep& step) {
    // The schema changes and the Version row share DataConnection and so one transaction. That is
    // why applyStepChanges calls the kdb functions directly: the AddColumn of DataBase03 ends by
    // closing every database, which would break off the transaction.
    if (!OpenDataConnection() || !DataConnection.BeginTrans()) return false;
    // The new Version is set on a copy, so DataInformation keeps the old number unless the commit
    // succeeds.
    InformationRecord upgraded = DataInformation;
    upgraded.Version = step.fromVersion + 1;
    if (applyStepChanges(step) && ReadWriteDataInformation(1, upgraded) && DataConnection.CommitTrans()) {
        DataInformation.Version = upgraded.Version;
        return true;
    }
    qWarning().noquote() << "data file upgrade from" << step.fromVersion << "failed:" << DataConnection.LastError();
    DataConnection.RollbackTrans();
    return false;
}

}  // namespace

bool UpgradeDataFile() {
    CloseAllDatabases();
    if (DataInformation.Version == DataFileVersion) return true;
    if (DataInformation.Version > DataFileVersion) {
        TellFileMessage(QStringLiteral("データファイルが開けません。\r(プログラムのバージョンアップを行って下さい)"),
                        CurrentDataFilePath, vbCritical);
        return false;
    }
    // Relies on the steps being in ascending order, as each success raises Version by one and
    // makes the next step match. A file at 103 skips three steps, runs 103, 104 and 105 and ends
    // at 106. When a step fails, the earlier ones stay committed and the next run resumes from the
    // Version reached.
    for (const auto& step : DataFileUpgradeSteps()) {
        if (DataInformation.Version != step.fromVersion) continue;
        if (!runUpgradeStep(step)) {
            TellFailedOperation(QStringLiteral("データファイルを更新できません。"), DataConnection);
            CloseAllDatabases();
            return false;
        }
    }
    CloseAllDatabases();
    return true;
}

void WidenUpdateDates(InformationRecord& record, double firstDate, double lastDate) {
    // Must come before the comparison with firstDate: an unset, very early FirstUpdate would be
    // below every real date and would never move.
    if (record.FirstUpdate < Runtime::DateSerial(2000, 1, 1)) record.FirstUpdate = DatabaseToday();
    if (firstDate < record.FirstUpdate) record.FirstUpdate = firstDate;
    if (lastDate > record.LastUpdate) record.LastUpdate = lastDate;
}

bool CheckDataFile(double firstDate, double lastDate) {
    if (!ReadWriteDataInformation(0, DataInformation) || DataInformation.DataBaseType != DataFileType) {
        // Tells apart a file that could not be opened from one that opened but has no usable row
        // or another type text. The second message appears only when TellUnopenedFile reported
        // nothing.
        if (!TellUnopenedFile(QStringLiteral("データファイルが開けません。"), DataConnection))
            TellFileMessage(QStringLiteral("データファイルが壊れています。"), CurrentDataFilePath, vbCritical);
        return false;
    }
    if (!UpgradeDataFile()) return false;
    WidenUpdateDates(DataInformation, firstDate, lastDate);
    ReadWriteDataInformation(1, DataInformation);
    // The master gets the widened dates of the file, not the caller's, so its range covers the
    // file's whole period.
    return CheckMasterFile(DataInformation.FirstUpdate, DataInformation.LastUpdate);
}
