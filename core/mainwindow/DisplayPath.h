#pragma once
// How a file path is shown on the main window: inside the personal folder it reads
// "マイ ドキュメント" followed by the rest of the path.

#include <QString>

// With the personal folder from GetSpecialFolderPath(5).
QString DisplayPath(const QString& path);
// The personal folder (compared without regard to case) is replaced only when a folder
// separator follows it in path; an empty personal folder leaves every path as it is.
QString DisplayPath(const QString& path, const QString& personalFolder);
