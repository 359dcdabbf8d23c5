/*
 * Tries the program's own folder first and falls back to one under the user's data location.
 */
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString WritableFilesFolder() {
    // While ProgramFolder is empty, the executable's folder stands in; Qt knows it only once an
    // application object exists.
    const QString program = ProgramFolder.isEmpty() && QCoreApplication::instance()
                                ? QCoreApplication::applicationDirPath()
                                : ProgramFolder;
    if (!program.isEmpty() && QFileInfo(program).isWritable()) return program;
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = data + QStringLiteral("/Kestrune");
    QDir().mkpath(folder);
    return folder;
}
