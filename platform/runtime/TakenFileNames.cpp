// The name rule of a file system that ignores letter case.

#include "TakenFileNames.h"

#include <QDirIterator>
#include <QFileInfo>

namespace Runtime {

namespace {

bool sameIgnoringCase(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && a[i].toUpper() != b[i].toUpper()) return false;
    return true;
}

}  // namespace

QString FileHoldingName(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    // The folder keeps its slash, so folder + holder is a full path again. Without a slash,
    // lastIndexOf gives -1: the folder is empty and the whole path is the name.
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return {};
    QString holder;
    QDirIterator entries(folder.isEmpty() ? QStringLiteral(".") : folder,
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString entry = entries.fileName();
        if (!sameIgnoringCase(entry, name) || entries.fileInfo().isDir()) continue;
        // An exact match ends the search at once. Other spellings compete for holder, where the
        // smallest wins, so the answer does not depend on the order in which the folder lists its
        // entries.
        if (entry == name) return path;
        if (holder.isEmpty() || entry < holder) holder = entry;
    }
    return holder.isEmpty() ? QString() : folder + holder;
}

}  // namespace Runtime
