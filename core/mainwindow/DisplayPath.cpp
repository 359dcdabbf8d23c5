/*
 * Shortens paths inside the personal folder for display, leaving others unchanged.
 */
#include "DisplayPath.h"

#include "Initialize01.h"

QString DisplayPath(const QString& path) { return DisplayPath(path, GetSpecialFolderPath(5)); }

QString DisplayPath(const QString& path, const QString& personalFolder) {
    QString folder = personalFolder;
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    if (folder.isEmpty() || folder == QStringLiteral("/")) return path;
    // With folder /home/a, path /home/ab/x stops here: index 7 holds b. The size test keeps at()
    // in range.
    if (path.size() <= folder.size() || path.at(folder.size()) != u'/') return path;
    if (!path.startsWith(folder, Qt::CaseInsensitive)) return path;
    return QStringLiteral("マイ ドキュメント") + path.mid(folder.size());
}
