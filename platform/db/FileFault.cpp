#include "FileFault.h"

#include "SqlCipher.h"

#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kdb {
namespace {

// The access of this process's effective user, as the engine's own opens meet it.
int accessError(const QByteArray& name, int mode) {
    return ::faccessat(AT_FDCWD, name.constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

QByteArray folderOf(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

bool spaceLeft(const QByteArray& folder) {
    struct statvfs fs {};
    return ::statvfs(folder.constData(), &fs) != 0 || fs.f_bavail > 0;
}

FileFault found(FileFault fault, FaultKind kind, int error) {
    fault.kind = kind;
    fault.systemError = error;
    return fault;
}

bool accessRefused(int error) { return error == EACCES || error == EPERM; }

// What the file system says now of a file the engine could not open or change.
FileFault probe(const FileFault& fault, const EngineFailure& failure) {
    const QByteArray& name = failure.engineName;
    if (const int e = accessError(name, F_OK)) return found(fault, SystemFileFault(fault.path, e).kind, e);
    if (const int e = accessError(name, R_OK)) return found(fault, FaultKind::FileNotReadable, e);
    if (const int e = accessError(name, W_OK)) return found(fault, FaultKind::FileNotWritable, e);
    const QByteArray folder = folderOf(name);
    if (const int e = accessError(folder, W_OK | X_OK)) return found(fault, FaultKind::FolderNotWritable, e);
    if (!spaceLeft(folder)) return found(fault, FaultKind::DiskFull, ENOSPC);
    // The file system refuses nothing now.
    const int primary = failure.engineCode & 0xff;
    // An engine that resolves the folder's short name back to the whole path cannot take it.
    if (primary == SQLITE_CANTOPEN && failure.throughFolder) return found(fault, FaultKind::PathTooLong, 0);
    if (accessRefused(failure.systemError)) return found(fault, FaultKind::SystemError, failure.systemError);
    if (primary == SQLITE_IOERR) return found(fault, FaultKind::DeviceError, EIO);
    // Opened read-only by the engine while the file could not be written; it may be written now.
    if (primary == SQLITE_READONLY) return found(fault, FaultKind::FileNotWritable, 0);
    if (failure.systemError != 0) return found(fault, FaultKind::SystemError, failure.systemError);
    return found(fault, FaultKind::Refused, 0);
}

// The fault a file that could not be opened, or read or written, gives by the engine's system
// error number.
FileFault bySystemError(const FileFault& fault, const EngineFailure& failure) {
    // An engine that cannot take the folder's short name fails before any call that concerns the
    // file: the errno it leaves is another call's (resolving a link leaves EINVAL).
    if (failure.throughFolder && (failure.engineCode & 0xff) == SQLITE_CANTOPEN) return probe(fault, failure);
    const int e = failure.systemError;
    switch (e) {
    case ENAMETOOLONG: return found(fault, FaultKind::PathTooLong, e);
    case ENOSPC:
    case EDQUOT: return found(fault, FaultKind::DiskFull, e);
    case EIO: return found(fault, FaultKind::DeviceError, e);
    case EROFS: return found(fault, FaultKind::FileNotWritable, e);
    case ENOENT:
    case ENOTDIR:
        // The file itself, or a file the engine makes beside it (its journal), whose making the
        // folder refused: the engine tells the second try, to open it for reading only.
        if (const int missing = accessError(failure.engineName, F_OK)) return found(fault, FaultKind::Missing, missing);
        return probe(fault, failure);
    case 0:
    case EACCES:
    case EPERM: return probe(fault, failure);  // the file system tells which of the file and its folder
    default: return found(fault, FaultKind::SystemError, e);
    }
}

// A table or column the statement names that the file does not have, by the engine's words.
FileFault partMissing(FileFault fault) {
    static const QRegularExpression noTable(QStringLiteral("^no such table: (?:main\\.)?(.+)$"));
    static const QRegularExpression noColumnIn(QStringLiteral("^table (.+) has no column named (.+)$"));
    static const QRegularExpression noColumn(QStringLiteral("^no such column: (.+)$"));
    const QString& words = fault.engineMessage;
    if (const auto m = noTable.match(words); m.hasMatch()) {
        fault.missingTable = m.captured(1);
    } else if (const auto m = noColumnIn.match(words); m.hasMatch()) {
        fault.missingTable = m.captured(1);
        fault.missingColumn = m.captured(2);
    } else if (const auto m = noColumn.match(words); m.hasMatch()) {
        fault.missingColumn = m.captured(1);
    } else {
        return fault;
    }
    fault.kind = FaultKind::PartMissing;
    return fault;
}

}  // namespace

FileFault DiagnoseFileFault(const EngineFailure& failure) {
    FileFault fault{FaultKind::Refused, failure.path, 0, failure.engineCode, failure.engineMessage, {}, {}};
    if (failure.engineCode == SQLITE_READONLY_DBMOVED) return found(fault, FaultKind::Replaced, 0);
    switch (failure.engineCode & 0xff) {
    case SQLITE_FULL: return found(fault, FaultKind::DiskFull, ENOSPC);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return found(fault, FaultKind::InUse, 0);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return found(fault, FaultKind::Damaged, 0);
    case SQLITE_ERROR: return partMissing(fault);
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: return bySystemError(fault, failure);
    case SQLITE_READONLY:
    case SQLITE_PERM: return probe(fault, failure);
    default: return fault;
    }
}

FileFault SystemFileFault(const QString& path, int systemError) {
    FaultKind kind = FaultKind::SystemError;
    switch (systemError) {
    case ENAMETOOLONG: kind = FaultKind::PathTooLong; break;
    case ENOENT:
    case ENOTDIR: kind = FaultKind::Missing; break;
    case EACCES:
    case EPERM: kind = FaultKind::FileNotReadable; break;
    case EROFS: kind = FaultKind::FileNotWritable; break;
    case ENOSPC:
    case EDQUOT: kind = FaultKind::DiskFull; break;
    case EBUSY: kind = FaultKind::InUse; break;
    case EIO: kind = FaultKind::DeviceError; break;
    default: break;
    }
    return FileFault{kind, path, systemError, 0, QString(), {}, {}};
}

int EngineSystemError(sqlite3* db, int engineCode) {
    const int primary = engineCode & 0xff;
    return db && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) ? sqlite3_system_errno(db) : 0;
}

}  // namespace kdb
