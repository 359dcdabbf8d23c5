#pragma once
// The reasons the system gives for a failed file operation, in the program's own Japanese
// words, and a file copy that keeps that reason.

#include <QString>

namespace Runtime {

// The reason for a system error number (errno), e.g. EROFS "書き込みが禁止されています。".
QString SystemReasonText(int error);

// Copies source to target, which must not exist yet; the copy gets the permissions 0644 (less
// the process's mask). On failure nothing is left at target and *error holds the errno.
bool CopyToNewFile(const QString& source, const QString& target, int* error);

}  // namespace Runtime
