#pragma once
// Copying a whole keyed database into a new file: the engine's compaction.

#include "Connection.h"

namespace kdb {

// The engine's message when the source does not open with the password.
inline const QString RefusedPasswordMessage = QStringLiteral("パスワードが正しくありません。");

enum class ExportResult {
    Ok,
    SourceMissing,
    WrongPassword,  // the source does not open with the password (or is no database)
    Failed,         // the target exists, cannot be created, or the copy failed
};

// Writes a compact copy of sourcePath to targetPath, keyed with the same password. The
// target must not exist; on any failure it is removed again, so a target file left behind
// is always a complete copy that opens with the password.
ExportResult ExportDatabase(const QString& sourcePath, const QString& password,
                            const QString& targetPath, QString* error = nullptr);

}  // namespace kdb
