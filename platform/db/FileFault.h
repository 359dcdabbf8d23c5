#pragma once
// Why the engine could not open, read or change a file, told in the terms of the file system.
//
// The engine's own system error number (the errno of the call that failed under it) names the
// cause where it has one. Where it has none, or names only a class of cause (access refused:
// the file, or its folder?), the file system is asked afterwards: may the file be read and
// written, may its folder take the engine's journal, is there space left.

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace kdb {

enum class FaultKind {
    None,
    FileNotReadable,    // the file may not be read
    FileNotWritable,    // the file may not be written (EROFS: it lies on a read-only file system)
    FolderNotWritable,  // the file's folder may not be written: the engine keeps its journal there
    DiskFull,           // no space is left for the change
    PathTooLong,        // the system, or the engine, cannot reach the file by its path
    Missing,            // no file, or no folder, at the path
    InUse,              // another connection or program holds the file locked
    Damaged,            // no database the engine can read with the password
    DeviceError,        // the system reported an input or output error
    Replaced,           // the file was moved away or replaced by another while it was open
    PartMissing,        // the file lacks a table or a column the program uses (missingPart)
    Refused,            // the engine refused the change for a reason of its own (a constraint, a trigger)
    SystemError,        // the system refused for another reason (systemError)
};

struct FileFault {
    FaultKind kind = FaultKind::None;
    QString path;           // the file as the program names it
    int systemError = 0;    // the system's error number behind kind, where there is one
    int engineCode = 0;     // the engine's extended result code; 0 when the engine was not asked
    QString engineMessage;  // the engine's own words, for the log
    QString missingTable;   // PartMissing: the table missing, or the table that lacks missingColumn
    QString missingColumn;  // PartMissing: the column missing (empty when a whole table is)
};

// What the engine answered when it failed on a file.
struct EngineFailure {
    QString path;            // the file as the program names it
    QByteArray engineName;   // the name the engine was given for it
    bool throughFolder = false;  // engineName reaches the file through its kept-open folder
    int engineCode = 0;      // the extended result code
    int systemError = 0;     // the engine's system error number (EngineSystemError), 0 for none
    QString engineMessage;
};

// The fault behind the engine's answer.
FileFault DiagnoseFileFault(const EngineFailure& failure);

// The fault behind a system error number met before the engine was asked.
FileFault SystemFileFault(const QString& path, int systemError);

// The system error number the engine keeps for the failure with extended result code engineCode
// on the connection db: the errno of its last failed system call, given only for a file it
// could not open or an input or output that failed; 0 for any other failure.
int EngineSystemError(sqlite3* db, int engineCode);

}  // namespace kdb
