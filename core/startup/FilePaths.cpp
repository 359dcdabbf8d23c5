#include "FilePaths.h"

#include "DataBase01.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"
#include "SystemReason.h"
#include "TakenFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool CopyTemplateFile(const QString& source, const QString& target, QString* reason) {
    auto fail = [&](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (!QFileInfo(source).isFile()) return fail(QStringLiteral("ひな形ファイル[%1]が有りません。").arg(source));
    // A folder of that name, or a file of it in any letter case, is there already.
    if (const QString held = Runtime::FileHoldingName(target); !held.isEmpty() || QFileInfo::exists(target))
        return fail(QStringLiteral("[%1]は既に有ります。").arg(held.isEmpty() ? target : held));
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        return fail(QStringLiteral("フォルダ[%1]が有りません。").arg(QDir::toNativeSeparators(folder)));
    if (int error = 0; !Runtime::CopyToNewFile(source, target, &error))
        return fail(QStringLiteral("[%1]へ書き込めません。(%2)").arg(target, Runtime::SystemReasonText(error)));
    QFile copy(target);
    copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}
