#pragma once
// The Jet SQL forms the program's SQL texts use that the engine reads otherwise.

#include <QString>

namespace kdb {

// "DELETE * FROM T ..." becomes "DELETE FROM T ..."; every other text is returned as it is.
QString TranslateJetSql(const QString& sql);

// The table of a plain "SELECT * FROM T [Where ...] [ORDER BY ...]" (T bare or quoted), or an
// empty text for any other statement.
QString PlainSelectTable(const QString& sql, QString* rest = nullptr);

// True for a DELETE statement (Jet or plain form).
bool IsDeleteStatement(const QString& sql);

}  // namespace kdb
