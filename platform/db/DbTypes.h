#pragma once
// Column types and cell values of the database layer.
//
// Column types carry the classic type codes of the access layer the program was written
// against, so the field-transfer rules can be stated by code. How each type is declared in
// the engine is in DeclaredType()/TypeFromDeclaration().

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

namespace kdb {

enum class ColumnType : int {
    Unsupported = 0,
    Integer = 2,     // 16-bit, declared SMALLINT
    Long = 3,        // 32-bit, declared INTEGER (AutoNumber: INTEGER PRIMARY KEY AUTOINCREMENT)
    Single = 4,      // declared REAL
    Double = 5,      // declared DOUBLE
    Date = 7,        // day count from 1899/12/30 stored as a real, declared DATETIME
    YesNo = 11,      // -1 / 0, declared BIT
    Byte = 17,       // declared TINYINT
    Text = 202,      // declared VARCHAR(n); n is the defined size in characters
    Memo = 203,      // declared LONGTEXT (TEXT affinity: "123" stays a text)
    LongBinary = 205 // declared BLOB
};

// Size of a Text column declared without one.
inline constexpr int DefaultTextSize = 255;

// One stored value: Null, an integer, a real, a text or bytes.
using Cell = std::variant<std::monostate, qint64, double, QString, QByteArray>;

inline bool IsNull(const Cell& c) { return std::holds_alternative<std::monostate>(c); }

// A column as the caller defines it.
struct ColumnDef {
    QString name;
    ColumnType type = ColumnType::Text;
    int size = 0;            // Text only: the defined size; below 1 means DefaultTextSize
    bool autoNumber = false; // Long only: the table's AutoNumber key
};

// The declaration text of a column type ("VARCHAR(50)", "INTEGER PRIMARY KEY AUTOINCREMENT").
QString DeclaredType(const ColumnDef& column);

// The column type and defined size of a declaration text; an empty or unknown text gives
// Unsupported. size receives the Text size (DefaultTextSize when none is declared), else 0.
ColumnType TypeFromDeclaration(const QString& declaration, int* size = nullptr);

// Quotes an identifier for SQL ("a""b" style); identifiers are never taken from user input,
// but quoting keeps names with spaces, symbols or reserved words working.
QString QuoteIdentifier(const QString& name);

}  // namespace kdb
