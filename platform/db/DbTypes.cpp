/*
 * Maps column types to the declaration texts the engine stores and back again, and quotes names
 * for SQL. Reading back accepts more words than are written, so differently declared columns still
 * find their type. Parsed answers are kept per thread, keyed by the exact declaration text.
 */
#include "DbTypes.h"

#include <QHash>
#include <QRegularExpression>

namespace kdb {

QString DeclaredType(const ColumnDef& column) {
    switch (column.type) {
    case ColumnType::Integer: return QStringLiteral("SMALLINT");
    case ColumnType::Long:
        // SQLite accepts AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY.
        // Reading it back looks at the first word alone and gives Long.
        return column.autoNumber ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                 : QStringLiteral("INTEGER");
    case ColumnType::Single: return QStringLiteral("REAL");
    case ColumnType::Double: return QStringLiteral("DOUBLE");
    case ColumnType::Date: return QStringLiteral("DATETIME");
    case ColumnType::YesNo: return QStringLiteral("BIT");
    case ColumnType::Byte: return QStringLiteral("TINYINT");
    case ColumnType::Text:
        // A size of 0 gives VARCHAR(255).
        return QStringLiteral("VARCHAR(%1)").arg(column.size >= 1 ? column.size : DefaultTextSize);
    case ColumnType::Memo: return QStringLiteral("LONGTEXT");
    case ColumnType::LongBinary: return QStringLiteral("BLOB");
    case ColumnType::Unsupported: break;
    }
    return QString();
}

namespace {

ColumnType parseDeclaration(const QString& declaration, int* size) {
    // Takes the first word and an optional size; a second number, as in "(10, 2)", is matched but
    // dropped. Whatever follows is ignored.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([A-Za-z]+)\s*(?:\(\s*(\d+)\s*(?:,\s*\d+\s*)?\))?)"));
    if (size) *size = 0;
    const auto match = pattern.match(declaration);
    if (!match.hasMatch()) return ColumnType::Unsupported;
    const QString name = match.captured(1).toUpper();
    const bool hasSize = !match.captured(2).isEmpty();
    auto text = [&] {
        if (size) *size = hasSize ? match.captured(2).toInt() : DefaultTextSize;
        return ColumnType::Text;
    };
    if (name == u"SMALLINT" || name == u"SHORT") return ColumnType::Integer;
    if (name == u"INTEGER" || name == u"INT" || name == u"LONG" || name == u"COUNTER")
        return ColumnType::Long;
    if (name == u"REAL" || name == u"SINGLE") return ColumnType::Single;
    if (name == u"DOUBLE" || name == u"FLOAT") return ColumnType::Double;
    if (name == u"DATETIME" || name == u"DATE" || name == u"TIME") return ColumnType::Date;
    if (name == u"BIT" || name == u"BOOLEAN" || name == u"YESNO") return ColumnType::YesNo;
    if (name == u"TINYINT" || name == u"BYTE") return ColumnType::Byte;
    if (name == u"VARCHAR" || name == u"CHAR" || name == u"NVARCHAR" || name == u"NCHAR")
        return text();
    // "TEXT(50)" is a Text of 50 characters, while a bare "TEXT" is a Memo with size 0.
    if (name == u"TEXT") return hasSize ? text() : ColumnType::Memo;
    if (name == u"LONGTEXT" || name == u"MEMO") return ColumnType::Memo;
    if (name == u"BLOB" || name == u"LONGBINARY" || name == u"IMAGE") return ColumnType::LongBinary;
    return ColumnType::Unsupported;
}

}  // namespace

// A file declares few kinds of column, each opened recordset asks for all of its columns:
// the answers are kept by declaration.
ColumnType TypeFromDeclaration(const QString& declaration, int* size) {
    struct Answer {
        ColumnType type;
        int size;
    };
    // One table per thread, so no lock is needed.
    thread_local QHash<QString, Answer> known;
    auto it = known.constFind(declaration);
    if (it == known.cend()) {
        Answer answer{};
        // The size is worked out even when this caller does not want it, since a later one may get
        // the kept answer. Unsupported is kept as well.
        answer.type = parseDeclaration(declaration, &answer.size);
        // Bounds the table. Clearing must come before the insert, or the iterator used below would
        // dangle.
        if (known.size() > 256) known.clear();
        it = known.insert(declaration, answer);
    }
    if (size) *size = it->size;
    return it->type;
}

QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace kdb
