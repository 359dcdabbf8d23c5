/*
 * Builds the SQL that creates and extends tables, and reads the schema back from the engine's own
 * catalogue, all through the connection passed in. Creating and adding share one column clause, so
 * a column is declared alike either way.
 */
#include "Catalog.h"

namespace kdb {
namespace {

QString columnClause(const ColumnDef& column) {
    return QuoteIdentifier(column.name) + QLatin1Char(' ') + DeclaredType(column);
}

}  // namespace

bool CreateTable(Connection& connection, const TableDef& table) {
    QStringList columns;
    for (const ColumnDef& c : table.columns) columns << columnClause(c);
    // Both texts go into one arg() call: with chained calls, a "%2" inside a table name would be
    // replaced as well.
    return connection.Execute(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteIdentifier(table.name), columns.join(u", ")));
}

bool AddColumn(Connection& connection, const QString& table, const ColumnDef& column) {
    if (column.autoNumber) return false;  // the engine cannot add a key column to a table
    return connection.Execute(
        QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QuoteIdentifier(table), columnClause(column)));
}

bool TableExists(Connection& connection, const QString& table) {
    Statement stmt = connection.Prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
    // False also comes back when the query could not be prepared; the connection's LastError()
    // then holds the reason.
    if (!stmt.isValid()) return false;
    stmt.bind(1, table);
    return stmt.step();
}

QStringList TableNames(Connection& connection) {
    QStringList names;
    Statement stmt = connection.Prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (stmt.isValid() && stmt.step()) names << stmt.text(0);
    return names;
}

std::vector<ColumnDef> TableColumns(Connection& connection, const QString& table) {
    std::vector<ColumnDef> columns;
    // The key's name is fetched first because a column's declared type alone does not tell whether
    // it is the single INTEGER PRIMARY KEY.
    const QString rowKey = connection.RowKeyColumn(table);
    Statement stmt = connection.Prepare(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table)));
    while (stmt.isValid() && stmt.step()) {
        ColumnDef c;
        c.name = stmt.text(1);
        // One declaration yields both values: the type is returned and the size is written through
        // the pointer.
        c.type = TypeFromDeclaration(stmt.text(2), &c.size);
        c.autoNumber = !rowKey.isEmpty() && c.name.compare(rowKey, Qt::CaseInsensitive) == 0;
        columns.push_back(c);
    }
    return columns;
}

}  // namespace kdb
