#pragma once
// Where the program's files are: its own folder (read-only files beside the executable),
// the user's personal folder, and the folder for files the program writes beside itself.

#include <QString>

inline QString ProgramFolder;   // the folder of the executable
inline QString PersonalFolder;  // the user's documents folder

// The folder for files written "beside the program" (master file, compaction files,
// temporary print outputs): the program folder when it is writable, otherwise a per-user
// data folder, created on first use. Never empty.
QString WritableFilesFolder();
