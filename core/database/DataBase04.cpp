/*
 * Rewrites a database file into a compact copy beside it and swaps the copy in under the original
 * name. The steps run in a fixed order: export to the temporary name, replace the old backup, link
 * the current file as the new backup, then rename the copy over it. Up to the rename the file is
 * not altered, so a failure at an earlier step only costs the temporary copy.
 */
#include "DataBase04.h"

#include "Connection.h"
#include "DatabasePasswords.h"
#include "Export.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int ExtensionLength = 4;  // the extension and its dot

// ".mdb" has four characters and is refused; "a.mdb" has five and passes.
bool hasBaseName(const QString& path) { return QFileInfo(path.trimmed()).fileName().size() > ExtensionLength; }

// Callers check hasBaseName first, so the cut leaves at least one character of the file name.
QString base(const QString& path) {
    const QString trimmed = path.trimmed();
    return trimmed.left(trimmed.size() - ExtensionLength);
}

// Makes the backup a second name of the file; a copy where links are not possible.
bool keepAsBackup(const QString& file, const QString& backup) {
    // A hard link fails when the backup name already exists, which is why the caller removes the
    // older backup beforehand.
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(backup).constData()) == 0) return true;
    return QFile::copy(file, backup);
}

}  // namespace

QString CompactionTempPath(const QString& path) {
    return hasBaseName(path) ? base(path) + QStringLiteral("Tmp.tmp") : QString();
}

QString CompactionBackupPath(const QString& path) {
    if (!hasBaseName(path)) return QString();
    const QFileInfo info(base(path));
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral("Bak.bac");
}

bool CompactIfStale(const QString& path, const QString& password, const QDate& today) {
    const QFileInfo info(path.trimmed());
    if (!info.isFile()) return false;
    if (info.lastModified().date().day() == today.day()) return false;
    return CompactDataFile(path, password);
}

bool CompactDataFile(const QString& path, const QString& password) {
    if (!hasBaseName(path)) return false;
    const QString file = path.trimmed();
    const QString temp = CompactionTempPath(file);
    const QString backup = CompactionBackupPath(file);
    if (!QFileInfo(file).isFile()) return false;
    if (kdb::Connection::IsFileOpen(file)) {
        qWarning().noquote() << "not compacted while open:" << file;
        return false;
    }

    // A copy left by an interrupted run would otherwise be in the way of the export.
    if (QFileInfo::exists(temp)) QFile::remove(temp);
    QString error;
    kdb::ExportResult result = kdb::ExportDatabase(file, password, temp, &error);
    if (result == kdb::ExportResult::WrongPassword)  // "パスワードが正しくありません。": one more try
        result = kdb::ExportDatabase(file, CompactRetryPwd, temp, &error);
    if (result != kdb::ExportResult::Ok || !QFileInfo(temp).isFile()) {
        QFile::remove(temp);
        qWarning().noquote() << "not compacted:" << file << error;
        return false;  // the file stays in place under its own name
    }

    // The copy is a new file with permissions of its own; without this the rename would change who
    // may open the database.
    QFile::setPermissions(temp, QFile::permissions(file));
    // The older backup goes only now, when a complete copy exists, so a failed export leaves it in
    // place.
    if (QFileInfo::exists(backup) && !QFile::remove(backup)) {
        QFile::remove(temp);
        return false;
    }
    if (!keepAsBackup(file, backup) ||
        std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(file).constData()) != 0) {
        QFile::remove(temp);
        qWarning().noquote() << "not compacted (switch failed):" << file;
        return false;
    }
    return true;
}
