#pragma once
// Why the engine could not open or change a file, told in the terms of the file system.
//
// The engine answers with a result code only (this version gives no system error number), so
// what it could not do is asked of the file system afterwards: may the file be read and
// written, may its folder take the engine's journal, is there space left.

#include <QByteArray>
#include <QString>

namespace kdb {

enum class FaultKind {
    None,
    FileNotReadable,    // the file may not be read
    FileNotWritable,    // the file may not be written (EROFS: it lies on a read-only file system)
    FolderNotWritable,  // the file's folder may not be written: the engine keeps its journal there
    DiskFull,           // no space is left for the change
    PathTooLong,        // the system cannot reach the file by its path
    Missing,            // no file, or no folder, at the path
    InUse,              // another connection or program holds the file locked
    Damaged,            // no database the engine can read with the password
    DeviceError,        // the system reported an input or output error
    Refused,            // the engine refused the change for a reason of its own (a constraint, a trigger)
    SystemError,        // the system refused for another reason (systemError)
};

struct FileFault {
    FaultKind kind = FaultKind::None;
    QString path;           // the file as the program names it
    int systemError = 0;    // the system's error number behind kind, where there is one
    int engineCode = 0;     // the engine's extended result code; 0 when the engine was not asked
    QString engineMessage;  // the engine's own words, for the log
};

// The fault behind the engine's result code for the file the engine knows as engineName.
FileFault DiagnoseFileFault(const QString& path, const QByteArray& engineName, int engineCode,
                            const QString& engineMessage);

// The fault behind a system error number met before the engine was asked.
FileFault SystemFileFault(const QString& path, int systemError);

}  // namespace kdb
