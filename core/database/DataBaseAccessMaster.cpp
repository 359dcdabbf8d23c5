/*
 * Gives access to the master file through the shared MasterConnection. Recordsets and the
 * Information row open the connection on demand, so callers need no separate open. CheckMasterFile
 * reads that row into MasterInformation, tests its type text, widens its dates and stores it
 * again.
 */
#include "DataBaseAccessMaster.h"

#include "DataBase02.h"
#include "FileFaultText.h"
#include "ProgramSettings.h"
#include "UiServices.h"

bool OpenMasterConnection() { return OpenConnectionByRule(MasterConnection, MasterFilePath); }

void CloseMasterConnection() { CloseConnection(MasterConnection); }

bool GetMasterCatalog(Catalog& catalog) {
    // Bound before opening, so after a failure the caller can still ask the connection for its
    // error text.
    catalog = &MasterConnection;
    return OpenMasterConnection();
}

bool OpenMasterRecordset(kdb::Recordset& recordset, const QString& tableName, kdb::LockType lock,
                         int queryKind) {
    if (!OpenMasterConnection()) return false;
    if (queryKind != 0 && queryKind != 1) MsgBox(QStringLiteral("エラー"), vbCritical);
    // Quoting lets a table name with spaces or reserved words stand in the statement.
    return OpenRecordsetByRule(MasterConnection, recordset,
                               QStringLiteral("SELECT * FROM ") + kdb::QuoteIdentifier(tableName), lock);
}

bool ReadWriteMasterInformation(int mode, InformationRecord& record) {
    kdb::Recordset recordset;
    const auto lock = mode == WriteTransfer ? kdb::LockType::Pessimistic : kdb::LockType::ReadOnly;
    if (!OpenMasterRecordset(recordset, QStringLiteral("Information"), lock, 0) || recordset.RecordCount() < 1)
        return false;
    recordset.MoveFirst();
    const bool stored = TransferInformationFields(mode, recordset, record);
    CloseRecordset(recordset);
    return stored;
}

bool CheckMasterFile(double firstDate, double lastDate) {
    // Reading into a local record keeps MasterInformation as it was when the row cannot be read.
    InformationRecord read;
    const bool readable = ReadWriteMasterInformation(ReadTransfer, read);
    if (readable) MasterInformation = read;
    if (!readable || MasterInformation.DataBaseType != MasterFileType) {
        if (!TellUnopenedFile(QStringLiteral("マスターデータファイルが開けません。"), MasterConnection))
            TellFileMessage(QStringLiteral("マスターデータファイルが壊れています。"), MasterFilePath, vbCritical | vbOKOnly);
        return false;
    }
    UpgradeStructure();
    // The replacement by today precedes the widening, so a firstDate earlier than today can still
    // move FirstUpdate back.
    if (MasterInformation.FirstUpdate < Runtime::DateSerial(2000, 1, 1)) MasterInformation.FirstUpdate = DatabaseToday();
    if (firstDate < MasterInformation.FirstUpdate) MasterInformation.FirstUpdate = firstDate;
    if (lastDate > MasterInformation.LastUpdate) MasterInformation.LastUpdate = lastDate;
    ReadWriteMasterInformation(WriteTransfer, MasterInformation);
    return true;
}
