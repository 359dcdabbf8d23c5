/*
 * Joins a fixed file name to the writable-files folder, looked up at each call.
 */
#include "PrintTempFiles.h"

#include "ProgramFolders.h"

#include <QDir>

QString PrintTempDocumentPath() {
    return QDir(WritableFilesFolder()).filePath(QStringLiteral("PrintTemp.Cid"));
}

QString PrintTempPdfPath() {
    return QDir(WritableFilesFolder()).filePath(QStringLiteral("PrintTemp.PDF"));
}
