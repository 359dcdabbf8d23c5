/*
 * Swaps the current master, rainfall and data files and creates new files from templates. Each
 * change closes that kind's connection before its path variable is replaced. Copying first checks
 * the source, the target name and the target's folder, so an expected failure gets its own reason
 * before anything is written.
 */
#include "FilePaths.h"

#include "DataBase01.h"
#include "FileFailureText.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"
#include "SystemReason.h"
#include "TakenFileNames.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

QString DefaultMasterFilePath() { return WritableFilesFolder() + QStringLiteral("/MasterKR.MKR"); }

void ChangeMasterFilePath(const QString& path) {
    CloseConnection(MasterConnection);
    MasterFilePath = path;
}

void ChangeRainfallFilePath(const QString& path) {
    CloseConnection(RainfallConnection);
    RainfallFilePath = path;
}

void ChangeCurrentDataFilePath(const QString& path) {
    CloseConnection(DataConnection);
    CurrentDataFilePath = path;
}

// The checks run from the specific to the general, and the first that fails supplies the reason.
bool CopyTemplateFile(const QString& source, const QString& target, QString* reason) {
    auto fail = [&](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("ひな形ファイル[%1]が有りません。").arg(Runtime::MessagePath(source)));
    // A folder of that name, or a file of it in any letter case, is there already.
    if (const QString held = Runtime::FileHoldingName(target); !held.isEmpty() && held != target)
        return fail(QStringLiteral("[%1]が既に有ります。").arg(Runtime::MessagePath(held)));
    // A holder spelled exactly like target passes the check above, so a folder or file of that
    // very name is refused here.
    if (QFileInfo(target).isDir()) return fail(Runtime::SystemReasonText(EISDIR));
    if (QFileInfo::exists(target)) return fail(Runtime::SystemReasonText(EEXIST));
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir()) return fail(QStringLiteral("ファイルの有るフォルダが有りません。"));
    if (int error = 0; !Runtime::CopyToNewFile(source, target, &error)) return fail(Runtime::SystemReasonText(error));
    QFile copy(target);
    // Adds owner read and write to the permissions the copy already has, so a read-only copy can
    // still be opened for writing.
    copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}
