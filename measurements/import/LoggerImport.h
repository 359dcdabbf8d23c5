#pragma once
// The logger CSV import of the strain survey window ("インポート"): asks for the file and the
// hours, then passes every accepted line as a new measurement through the strain entry window,
// which computes it and confirms itself after its auto-OK delay.

#include <QByteArray>
#include <QString>

class QWidget;

// The content of a logger file, the file that holds path's name in another letter case included (FileHoldingName);
// false for an empty path, a folder, a missing or unreadable file.
bool ReadLoggerFile(const QString& path, QByteArray& content);

// The import over the strain survey window (the owner of its dialogs), on CurrentSurvey in
// memory. A line that is no logger line beeps and is skipped; one whose hour is not ticked or
// whose date and time a measurement already has is skipped silently. An entry window left with
// Cancel takes its raw measurement out of the survey again; one left with Shift keeps only the
// measurement it stored as new.
void ImportLoggerCsv(QWidget* surveyWindow);
