#include "FileFault.h"

#include "SqlCipher.h"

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

// What the file system says of a file that the engine could not open or change.
FileFault probe(FileFault fault, const QByteArray& name, int primaryCode) {
    const auto found = [&fault](FaultKind kind, int error) {
        fault.kind = kind;
        fault.systemError = error;
        return fault;
    };
    if (const int e = accessError(name, F_OK)) return found(SystemFileFault(fault.path, e).kind, e);
    if (const int e = accessError(name, R_OK)) return found(FaultKind::FileNotReadable, e);
    if (const int e = accessError(name, W_OK)) return found(FaultKind::FileNotWritable, e);
    const QByteArray folder = folderOf(name);
    if (const int e = accessError(folder, W_OK | X_OK)) return found(FaultKind::FolderNotWritable, e);
    if (!spaceLeft(folder)) return found(FaultKind::DiskFull, ENOSPC);
    if (primaryCode == SQLITE_IOERR) return found(FaultKind::DeviceError, EIO);
    // Opened read-only by the engine while the file could not be written; it may be written now.
    if (primaryCode == SQLITE_READONLY) return found(FaultKind::FileNotWritable, 0);
    return found(FaultKind::Refused, 0);
}

}  // namespace

FileFault DiagnoseFileFault(const QString& path, const QByteArray& engineName, int engineCode,
                            const QString& engineMessage) {
    FileFault fault{FaultKind::Refused, path, 0, engineCode, engineMessage};
    const int primary = engineCode & 0xff;
    switch (primary) {
    case SQLITE_FULL: fault.kind = FaultKind::DiskFull; fault.systemError = ENOSPC; return fault;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: fault.kind = FaultKind::InUse; return fault;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: fault.kind = FaultKind::Damaged; return fault;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM: return probe(fault, engineName, primary);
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
    return FileFault{kind, path, systemError, 0, QString()};
}

}  // namespace kdb
