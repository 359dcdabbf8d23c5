// System reasons in Japanese, and a file copy that keeps the reason it failed.

#include "SystemReason.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Runtime {

QString SystemReasonText(int error) {
    switch (error) {
    case EROFS: return QStringLiteral("書き込みが禁止されています。");
    case EACCES:
    case EPERM: return QStringLiteral("アクセスが拒否されました。");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("ディスクの空き領域が不足しています。");
    case EEXIST: return QStringLiteral("ファイルは既に有ります。");
    case ENOENT: return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case ENOTDIR: return QStringLiteral("パスの途中にフォルダでないものが有ります。");
    case EISDIR: return QStringLiteral("フォルダです。");
    case ENAMETOOLONG: return QStringLiteral("ファイル名が長すぎます。");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます。");
    case EIO: return QStringLiteral("装置の入出力エラーです。");
    case EFBIG: return QStringLiteral("ファイルが大きすぎます。");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("ファイルは使用中です。");
    default: return QStringLiteral("ファイル操作ができませんでした。(エラー番号 %1)").arg(error);
    }
}

bool CopyToNewFile(const QString& source, const QString& target, int* error) {
    // Takes the error number by value, so it is fixed before any later call can change errno.
    const auto failed = [error](int e) {
        if (error) *error = e;
        return false;
    };
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return failed(errno);
    const QByteArray targetName = QFile::encodeName(target);
    // O_EXCL makes an existing target fail with EEXIST instead of being overwritten. It also means
    // that the unlink below only ever meets a file this call created.
    const int out = ::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        // Kept before close, which may set errno itself.
        const int e = errno;
        ::close(in);
        return failed(e);
    }
    char buffer[65536];
    int e = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        // A read interrupted by a signal has moved no data and is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) e = errno;
            break;
        }
        // write may take fewer bytes than asked: with 65536 read and 40000 written, the next turn
        // writes the remaining 25536 from that offset.
        for (ssize_t done = 0; done < n && e == 0;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno != EINTR) e = errno;
            if (w > 0) done += w;
        }
        if (e != 0) break;
    }
    // Some write errors show only when the data reaches the device, so the copy counts as good
    // only after fsync and close both succeed. The first error is the one kept.
    if (e == 0 && ::fsync(out) != 0) e = errno;
    if (::close(out) != 0 && e == 0) e = errno;
    ::close(in);
    if (e != 0) {
        ::unlink(targetName.constData());
        return failed(e);
    }
    return true;
}

}  // namespace Runtime
