/*
 * Opens connections and recordsets on demand and turns a failure into a logged warning and a false
 * answer. A recordset needs its connection opened first, and closing one is left to the caller.
 */
#include "DataBase01.h"

#include "DatabasePasswords.h"

#include <QDebug>

bool OpenConnectionByRule(kdb::Connection& connection, const QString& path) {
    if (connection.IsOpen() && !connection.ShouldReopen()) return true;
    const kdb::OpenResult result = connection.Open(path, DatabasePwd);
    if (result == kdb::OpenResult::Ok) return true;
    // An empty path answers false without a warning.
    if (path.isEmpty()) return false;  // no file of this kind chosen
    const char* reason = result == kdb::OpenResult::Missing        ? "no such file"
                         : result == kdb::OpenResult::NotADatabase ? "wrong password or not a database"
                                                                   : "cannot be opened";
    qWarning().noquote() << "database" << path << reason;
    return false;
}

bool OpenRecordsetByRule(kdb::Connection& connection, kdb::Recordset& recordset, const QString& sql,
                         kdb::LockType lock, const QList<kdb::Cell>& binds) {
    // Lets a caller use one recordset object for several queries in turn.
    if (recordset.IsOpen()) recordset.Close();
    if (recordset.Open(connection, sql, lock, binds)) return true;
    // False alone does not mean failure, since a DELETE also gives it; only an error text is
    // logged.
    if (!recordset.LastError().isEmpty()) qWarning().noquote() << "recordset" << recordset.LastError();
    return false;
}

void CloseConnection(kdb::Connection& connection) { connection.Close(); }

void CloseRecordset(kdb::Recordset& recordset) { recordset.Close(); }

void CloseAllDatabases() {
    CloseConnection(MasterConnection);
    CloseConnection(RainfallConnection);
    CloseConnection(DataConnection);
}
