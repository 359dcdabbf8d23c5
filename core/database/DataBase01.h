#pragma once
// The program-wide connections and the rules by which connections and recordsets are opened
// and closed.
//
// Each file kind has one connection, opened on first use from its path with DatabasePwd and
// kept open until CloseAllDatabases(). An open connection is reused: a new path takes effect
// only after CloseAllDatabases(). But a connection through which a change failed is opened
// afresh on its next use, so that a save tried again once the cause is gone finds the file as
// it is then.

#include "Connection.h"
#include "Recordset.h"

inline kdb::Connection MasterConnection;    // the master file (DataBaseAccessMaster)
inline kdb::Connection RainfallConnection;  // the rainfall file (opened by the rainfall module)
inline kdb::Connection DataConnection;      // the observation data file (opened by its module)

// Opens connection on path with DatabasePwd unless it is open already and needs no fresh open
// (kdb::Connection::ShouldReopen); never creates a file. True when the connection is open
// afterwards. A failure is logged (path and reason only); its fault stays in the connection.
bool OpenConnectionByRule(kdb::Connection& connection, const QString& path);

// Opens recordset on an open connection with the SQL text and lock type (a DELETE runs and
// answers false). Values are bound through binds, never written into the text.
bool OpenRecordsetByRule(kdb::Connection& connection, kdb::Recordset& recordset, const QString& sql,
                         kdb::LockType lock, const QList<kdb::Cell>& binds = {});

void CloseConnection(kdb::Connection& connection);
void CloseRecordset(kdb::Recordset& recordset);

// Closes the master, the rainfall and the observation data connection, in this order.
void CloseAllDatabases();
