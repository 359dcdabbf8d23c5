/*
 * Turns a database fault into Japanese text and shows it in a box. FileFaultReason maps the
 * fault's kind to one sentence, FileFaultMessage joins it to a first line and the path, and the
 * Tell functions decide what reaches the user. No state is kept here: a fault comes in as an
 * argument or is read as the connection's last one, so a Tell function has to be called while that
 * fault is still the last.
 */
#include "FileFaultText.h"

#include "FileFailureText.h"
#include "SystemReason.h"
#include "UiServices.h"

#include <QDebug>

#include <cerrno>

using kdb::FaultKind;

namespace {

// Names whichever part is known: the table alone, the column alone, or both. With both names empty
// the first test wins and the brackets stay empty.
QString missingPartReason(const kdb::FileFault& fault) {
    if (fault.missingColumn.isEmpty()) return QStringLiteral("ファイルに表[%1]が有りません。").arg(fault.missingTable);
    if (fault.missingTable.isEmpty()) return QStringLiteral("ファイルに列[%1]が有りません。").arg(fault.missingColumn);
    // The two-argument arg fills both places in one pass, so a "%2" inside the table name is not
    // taken for the column's place.
    return QStringLiteral("ファイルの表[%1]に列[%2]が有りません。").arg(fault.missingTable, fault.missingColumn);
}

}  // namespace

QString FileFaultReason(const kdb::FileFault& fault) {
    // On a read-only file system the file's or folder's permissions are not the cause, so both
    // write faults give the system's reason instead.
    const bool readOnlySystem = fault.systemError == EROFS;
    switch (fault.kind) {
    case FaultKind::FileNotReadable: return QStringLiteral("ファイルの読み取りが許可されていません。");
    case FaultKind::FileNotWritable:
        return readOnlySystem ? Runtime::SystemReasonText(EROFS)
                              : QStringLiteral("ファイルへの書き込みが許可されていません。");
    case FaultKind::FolderNotWritable:
        return readOnlySystem ? Runtime::SystemReasonText(EROFS)
                              : QStringLiteral("ファイルの有るフォルダへの書き込みが許可されていません。");
    case FaultKind::DiskFull: return Runtime::SystemReasonText(ENOSPC);
    case FaultKind::PathTooLong: return QStringLiteral("パスが長すぎます。");
    case FaultKind::Missing: return Runtime::SystemReasonText(ENOENT);
    case FaultKind::InUse: return Runtime::SystemReasonText(EBUSY);
    case FaultKind::Damaged: return QStringLiteral("ファイルが壊れています。");
    case FaultKind::DeviceError: return Runtime::SystemReasonText(EIO);
    case FaultKind::Replaced: return QStringLiteral("ファイルが開かれた後で移動されたか、別のファイルに置き換えられました。");
    case FaultKind::PartMissing: return missingPartReason(fault);
    case FaultKind::SystemError: return Runtime::SystemReasonText(fault.systemError);
    case FaultKind::Refused:
        return QStringLiteral("データベースが変更を受け付けませんでした。(エラー番号 %1)").arg(fault.engineCode);
    case FaultKind::None: break;
    }
    return QStringLiteral("理由は分かりません。");
}

QString FileFaultMessage(const QString& firstLine, const kdb::FileFault& fault) {
    return Runtime::FileFailureText(firstLine, fault.path, FileFaultReason(fault));
}

void TellFailedOperation(const QString& firstLine, const kdb::Connection& connection) {
    kdb::FileFault fault = connection.LastFault();
    // The fault is a copy, so filling in the path leaves the connection's own record alone.
    if (fault.path.isEmpty()) fault.path = connection.Path();
    qWarning().noquote() << firstLine << fault.path << fault.engineMessage << fault.systemError;
    MsgBox(FileFaultMessage(firstLine, fault), vbCritical);
}

bool TellUnopenedFile(const QString& firstLine, const kdb::Connection& connection) {
    const kdb::FileFault& fault = connection.LastFault();
    if (connection.IsOpen() || fault.kind == FaultKind::None || fault.kind == FaultKind::Damaged) return false;
    MsgBox(FileFaultMessage(firstLine, fault), vbCritical);
    return true;
}

void TellFileMessage(const QString& message, const QString& path, int style) {
    MsgBox(Runtime::FileFailureText(message, path), style);
}
