/*
 * Recognises a few statement shapes by pattern, without parsing the SQL, and rewrites the one form
 * of DELETE that SQLite does not take.
 */
#include "JetSql.h"

#include <QRegularExpression>

namespace kdb {

QString TranslateJetSql(const QString& sql) {
    static const QRegularExpression jetDelete(QStringLiteral(R"(^(\s*DELETE)\s*\*\s*(FROM\s))"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString translated = sql;
    // "DELETE * FROM T" becomes "DELETE FROM T"; other statements pass unchanged.
    translated.replace(jetDelete, QStringLiteral("\\1 \\2"));
    return translated;
}

QString PlainSelectTable(const QString& sql, QString* rest) {
    // The rest starts right after the table name and may span lines. "FROM a, b" also matches,
    // giving a and ", b", so the caller must look at the rest.
    static const QRegularExpression plain(
        QStringLiteral(R"(^\s*SELECT\s+\*\s+FROM\s+("(?:[^"]|"")+"|\[[^\]]+\]|[^\s"\[\];,()]+)(.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto match = plain.match(sql);
    // Here rest is left untouched.
    if (!match.hasMatch()) return QString();
    QString table = match.captured(1);
    if (table.startsWith(QLatin1Char('"')))
        table = table.mid(1, table.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    else if (table.startsWith(QLatin1Char('[')))
        table = table.mid(1, table.size() - 2);
    if (rest) *rest = match.captured(2);
    return table;
}

bool IsDeleteStatement(const QString& sql) {
    static const QRegularExpression del(QStringLiteral(R"(^\s*DELETE\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return del.match(sql).hasMatch();
}

}  // namespace kdb
