#include "Export.h"

#include <QFile>

namespace kdb {

ExportResult ExportDatabase(const QString& sourcePath, const QString& password,
                            const QString& targetPath, QString* error) {
    auto failWith = [&](ExportResult result, const QString& message) {
        if (error) *error = message;
        return result;
    };
    Connection source;
    switch (source.Open(sourcePath, password)) {
    case OpenResult::Ok: break;
    case OpenResult::Missing: return failWith(ExportResult::SourceMissing, source.LastError());
    case OpenResult::NotADatabase: return failWith(ExportResult::WrongPassword, RefusedPasswordMessage);
    case OpenResult::Failed: return failWith(ExportResult::Failed, source.LastError());
    }
    if (QFile::exists(targetPath)) return failWith(ExportResult::Failed, QStringLiteral("the target exists"));
    {
        // The source connection cannot create files: the target is created on its own.
        Connection target;
        if (target.Create(targetPath, password) != OpenResult::Ok)
            return failWith(ExportResult::Failed, target.LastError());
    }
    // The target is named to the engine as a connection names its file, so that a long path
    // serves here too; its folder stays open until the copy is detached.
    EngineFileName targetName;
    if (targetName.Resolve(targetPath) != 0) {
        QFile::remove(targetPath);
        return failWith(ExportResult::Failed, QStringLiteral("the target cannot be reached"));
    }
    const bool copied =
        source.Execute(QStringLiteral("ATTACH DATABASE ?1 AS compacted KEY ?2"),
                       {Cell(QFile::decodeName(targetName.name())), Cell(password)}) &&
        source.Execute(QStringLiteral("SELECT sqlcipher_export('compacted')")) &&
        source.Execute(QStringLiteral("DETACH DATABASE compacted"));
    const QString copyError = source.LastError();
    source.Close();
    if (copied) {
        Connection check;
        if (check.Open(targetPath, password) == OpenResult::Ok) return ExportResult::Ok;
    }
    QFile::remove(targetPath);
    return failWith(ExportResult::Failed, copied ? QStringLiteral("the copy does not open") : copyError);
}

}  // namespace kdb
