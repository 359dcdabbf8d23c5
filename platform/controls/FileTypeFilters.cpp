#include "FileTypeFilters.h"

#include <QRegularExpression>

namespace {

// The patterns of a Qt name filter: those in its closing brackets, or the whole filter.
QStringList patternsOf(const QString& filter) {
    static const QRegularExpression bracketed(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = bracketed.match(filter);
    static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    return (match.hasMatch() ? match.captured(1) : filter).split(separators, Qt::SkipEmptyParts);
}

// The extensions the filter stands for, in its order: "*.DKR" gives "DKR"; wildcards give none.
QStringList extensionsOf(const QString& filter) {
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([^*?\\[\\]]+)$"));
    QStringList extensions;
    for (const QString& pattern : patternsOf(filter))
        if (const QRegularExpressionMatch match = plain.match(pattern); match.hasMatch())
            extensions << match.captured(1);
    return extensions;
}

}  // namespace

QStringList QtNameFilters(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& written : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            // "*.*" means every file, also one without an extension, as it did where the
            // filters come from; here it would leave out names without a dot.
            const QString pattern = written == QStringLiteral("*.*") ? QStringLiteral("*") : written;
            for (const QString& p : {pattern, pattern.toLower(), pattern.toUpper()})
                if (!patterns.contains(p)) patterns << p;
        }
        filters << parts.at(i) + QStringLiteral(" (") + patterns.join(u' ') + QLatin1Char(')');
    }
    return filters;
}

QString SavedFileName(const QString& typed, const QString& chosenFilter) {
    const QStringList extensions = extensionsOf(chosenFilter);
    const QString fileName = typed.mid(typed.lastIndexOf(u'/') + 1);
    if (extensions.isEmpty() || fileName.isEmpty()) return typed;
    for (const QString& extension : extensions)
        if (fileName.endsWith(u'.' + extension, Qt::CaseInsensitive)) return typed;
    return typed + (typed.endsWith(u'.') ? QString() : QStringLiteral(".")) + extensions.constFirst();
}
