#pragma once
// Folders with long Japanese names, for files at paths longer than the database engine takes
// (512 bytes) or even than the system takes as one path (4096 bytes). They are made, filled and
// removed a name at a time (mkdirat, openat, unlinkat), since no call takes the deepest paths
// whole; a Japanese character is three bytes of a path.

#include <QFile>
#include <QString>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace LongFolders {

// The folder under base whose path is at least bytes long: nested folders named stem + a number,
// by default "観測データを保存しておくためのとても長い名前のフォルダ" (a name wider than a
// message box's line). Answers its path, or an empty text when it could not be made.
inline QString Make(const QString& base, int bytes,
                    const QString& stem = QStringLiteral("観測データを保存しておくためのとても長い名前のフォルダ")) {
    int at = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QString path = base;
    for (int n = 1; at >= 0 && QFile::encodeName(path).size() < bytes; ++n) {
        const QString name = stem + QString::number(n);
        const QByteArray encoded = QFile::encodeName(name);
        if (::mkdirat(at, encoded.constData(), 0755) != 0 && errno != EEXIST) break;
        const int next = ::openat(at, encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
        path += u'/' + name;
    }
    if (at < 0) return QString();
    ::close(at);
    return QFile::encodeName(path).size() >= bytes ? path : QString();
}

// Opens folder a name at a time (read-only, for *at calls); -1 when it cannot.
inline int OpenByNames(const QString& folder) {
    const QStringList names = folder.split(u'/', Qt::SkipEmptyParts);
    int at = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QString& name : names) {
        if (at < 0) break;
        const int next = ::openat(at, QFile::encodeName(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    return at;
}

// Copies the file source into folder as name.
inline bool CopyInto(const QString& source, const QString& folder, const QString& name) {
    QFile in(source);
    const int at = OpenByNames(folder);
    if (at < 0 || !in.open(QIODevice::ReadOnly)) {
        if (at >= 0) ::close(at);
        return false;
    }
    const int out = ::openat(at, QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ::close(at);
    if (out < 0) return false;
    const QByteArray bytes = in.readAll();
    const bool written = ::write(out, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(out) == 0 && written;
}

// Removes everything in the folder open as at.
inline bool EmptyFolder(int at) {
    const int listing = ::dup(at);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) return false;
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir))
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0) names << entry->d_name;
    ::closedir(dir);
    bool removed = true;
    for (const QByteArray& name : names) {
        struct stat st {};
        if (::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            const int sub = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            removed = sub >= 0 && EmptyFolder(sub) && removed;
            if (sub >= 0) ::close(sub);
            removed = ::unlinkat(at, name.constData(), AT_REMOVEDIR) == 0 && removed;
        } else {
            removed = ::unlinkat(at, name.constData(), 0) == 0 && removed;
        }
    }
    return removed;
}

// Removes everything under base, however deep (the temporary folder itself is left to its owner).
inline bool RemoveUnder(const QString& base) {
    const int at = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) return false;
    const bool removed = EmptyFolder(at);
    ::close(at);
    return removed;
}

// Whether a message line names path the way a message names a path longer than Windows took:
// its beginning and its end around "…", in no more than 260 characters.
inline bool NamesLongPath(const QString& line, const QString& path) {
    const qsizetype cut = line.indexOf(u'…');
    return cut > 0 && line.size() <= 260 && path.startsWith(line.left(cut)) && path.endsWith(line.mid(cut + 1)) &&
           line.size() - 1 >= 200;
}

// Removes everything under its folder when it goes, so that a test that stops early leaves no
// folders deeper than a temporary folder's own removal reaches.
class Removal {
public:
    explicit Removal(QString base) : m_base(std::move(base)) {}
    ~Removal() { RemoveUnder(m_base); }
    Removal(const Removal&) = delete;
    Removal& operator=(const Removal&) = delete;

private:
    QString m_base;
};

}  // namespace LongFolders
