#pragma once
// Schema operations on an open connection. No index, key or relation is created besides an
// AutoNumber key given in a table definition.

#include "Connection.h"

#include <QStringList>
#include <vector>

namespace kdb {

struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
};

// CREATE TABLE with every column of the definition.
bool CreateTable(Connection& connection, const TableDef& table);
// ALTER TABLE ... ADD COLUMN; existing rows read Null in the new column. An AutoNumber
// column cannot be added to an existing table: that answers false.
bool AddColumn(Connection& connection, const QString& table, const ColumnDef& column);

bool TableExists(Connection& connection, const QString& table);
QStringList TableNames(Connection& connection);
// The columns of a table as declared (type, Text size, AutoNumber key); empty when no table.
std::vector<ColumnDef> TableColumns(Connection& connection, const QString& table);

}  // namespace kdb
