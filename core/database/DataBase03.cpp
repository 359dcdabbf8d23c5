/*
 * Runs table and column changes on the master or the observation data file. Both changes pass a
 * small function to one helper, which binds the connection of the file kind, applies the change
 * and then closes every database. A caller must therefore reopen its recordsets after a call.
 */
#include "DataBase03.h"

#include "DataBase01.h"
#include "DataBaseAccessDataKR.h"
#include "DataBaseAccessMaster.h"
#include "UiServices.h"

#include <QDebug>

#include <cstdlib>
#include <functional>

namespace {

// The change runs only after SetCatalog succeeded. A failure text is read from the connection
// before CloseAllDatabases, while the connection still belongs to the failed change.
bool changeSchema(int kind, const std::function<bool(kdb::Connection&)>& change) {
    Catalog catalog = nullptr;
    bool done = SetCatalog(kind, catalog) && change(*catalog);
    if (!done && catalog) qWarning().noquote() << "schema change failed:" << catalog->LastError();
    CloseAllDatabases();
    return done;
}

}  // namespace

bool SetCatalog(int kind, Catalog& catalog) {
    switch (kind) {
    case DataDatabaseKind:
        GetDataCatalog(catalog);
        return catalog->IsOpen();
    case MasterDatabaseKind: return GetMasterCatalog(catalog);
    default:
        MsgBox(QStringLiteral("Err: NotType (SetCatalog)"), vbCritical);
        CloseAllDatabases();
        std::exit(EXIT_FAILURE);
    }
}

bool CreateTable(int kind, const QString& tableName, const QString& columnName, kdb::ColumnType columnType) {
    return changeSchema(kind, [&](kdb::Connection& c) {
        return kdb::CreateTable(c, {tableName, {{columnName, columnType, 0, false}}});
    });
}

bool AddColumn(int kind, const QString& tableName, const QString& columnName, kdb::ColumnType columnType,
               int size, bool increment) {
    if (increment) {
        qWarning().noquote() << "an AutoNumber column cannot be added to" << tableName;
        CloseAllDatabases();
        return false;
    }
    return changeSchema(kind, [&](kdb::Connection& c) {
        // Any size below 1 is passed as 0, meaning no declared size.
        return kdb::AddColumn(c, tableName, {columnName, columnType, size >= 1 ? size : 0, false});
    });
}

bool UpgradeStructure() { return false; }
