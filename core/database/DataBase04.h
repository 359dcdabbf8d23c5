#pragma once
// Compaction of database files at start-up, keeping the previous file as a hidden backup.
//
// For a file ".../Name.ext" the compacted copy is first written to ".../NameTmp.tmp"; only a
// complete copy that opens with its password replaces the file. The previous file is kept as
// ".../.NameBak.bac" (hidden by its leading dot), replacing an older backup. The switch never
// leaves the file's own name missing: the backup is made as a second link to the file, then
// the copy is renamed over the file in one step.

#include <QDate>
#include <QString>

// Compacts the file with password when its last change fell on another day of the month than
// today (only the day of the month is compared). True when it was compacted.
bool CompactIfStale(const QString& path, const QString& password, const QDate& today = QDate::currentDate());

// Compacts the file with password, trying CompactRetryPwd once when the password is refused.
// Refused (false, nothing changed): a path whose file name is too short to have a base name
// (four characters or fewer), a missing file, a file that a connection of this program has
// open, or a copy that could not be made with either password.
bool CompactDataFile(const QString& path, const QString& password);

// The names the compaction uses beside path (empty when the path has no base name).
QString CompactionTempPath(const QString& path);
QString CompactionBackupPath(const QString& path);
