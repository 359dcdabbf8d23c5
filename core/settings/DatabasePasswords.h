#pragma once
// The two database passwords: settings of the store (section "Database" of the program's key),
// read by LoadProgramSettings and never written, logged or shown by the program.

#include <QString>

inline const QString DefaultDatabasePwd = QStringLiteral("Lumo");
inline const QString DefaultCompactRetryPwd = QStringLiteral("qermo");

inline QString DatabasePwd = DefaultDatabasePwd;          // opens every database file
inline QString CompactRetryPwd = DefaultCompactRetryPwd;  // the compaction's second try

// Reads both settings (missing or empty values give the defaults).
void LoadDatabasePasswords();
