#pragma once
// The current file of each kind and its connection move together: changing a path closes that
// kind's connection, so nothing reads the previous file through a connection left open.

#include <QString>

// The default master file: "MasterKR.MKR" in the folder for files written beside the program.
QString DefaultMasterFilePath();

void ChangeMasterFilePath(const QString& path);
void ChangeRainfallFilePath(const QString& path);
void ChangeCurrentDataFilePath(const QString& path);

// Copies a template (or sample) file to target, whose name must be free (Runtime::IsFileNameTaken,
// and no folder of that name); the copy is left writable by its owner. On failure target is
// untouched and reason (when given) says why, naming any file other than target it concerns
// ("ひな形ファイル[/opt/k/MeasureKR.DB0]が有りません。").
bool CopyTemplateFile(const QString& source, const QString& target, QString* reason = nullptr);
