#include "FileFaultText.h"

#include "SystemReason.h"
#include "UiServices.h"

#include <QDebug>
#include <QDir>

#include <cerrno>

using kdb::FaultKind;

QString FileFaultReason(const kdb::FileFault& fault) {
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
    case FaultKind::SystemError: return Runtime::SystemReasonText(fault.systemError);
    case FaultKind::Refused:
        return QStringLiteral("データベースが変更を受け付けませんでした。(エラー番号 %1)").arg(fault.engineCode);
    case FaultKind::None: break;
    }
    return QStringLiteral("理由は分かりません。");
}

namespace {

// A path as a message shows it: whole up to the length Windows took, otherwise its beginning and
// its end around "…", so that the box still fits a screen.
QString shownPath(const QString& path) {
    constexpr qsizetype Longest = 260, Head = 100;
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= Longest) return native;
    qsizetype head = Head, tail = Longest - Head - 1;
    if (native[head - 1].isHighSurrogate()) --head;
    if (native[native.size() - tail].isLowSurrogate()) --tail;
    return native.left(head) + u'…' + native.right(tail);
}

}  // namespace

QString FileFaultMessage(const QString& firstLine, const kdb::FileFault& fault) {
    QString text = firstLine + u'\n';
    if (!fault.path.isEmpty()) text += shownPath(fault.path) + u'\n';
    return text + FileFaultReason(fault);
}

void TellFailedChange(const QString& firstLine, const kdb::Connection& connection) {
    const kdb::FileFault& fault = connection.LastFault();
    qWarning().noquote() << firstLine << fault.path << fault.engineMessage << fault.systemError;
    MsgBox(FileFaultMessage(firstLine, fault), vbCritical);
}

bool TellUnopenedFile(const QString& firstLine, const kdb::Connection& connection) {
    const kdb::FileFault& fault = connection.LastFault();
    if (connection.IsOpen() || fault.kind == FaultKind::None || fault.kind == FaultKind::Damaged) return false;
    MsgBox(FileFaultMessage(firstLine, fault), vbCritical);
    return true;
}
