#include "EngineFileName.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kdb {
namespace {

// The engine's limit on a path (SQLITE_MAX_PATHNAME of the unix VFS).
constexpr qsizetype EnginePathLimit = 512;
// Room for the longest name the engine derives from a file's name: a master journal's
// "-mjXXXXXX9XXz" (a rollback journal adds "-journal").
constexpr qsizetype DerivedNameRoom = 16;

bool fitsEngine(const QByteArray& name) { return name.size() + DerivedNameRoom < EnginePathLimit; }

}  // namespace

EngineFileName::~EngineFileName() { Release(); }

EngineFileName::EngineFileName(EngineFileName&& other) noexcept
    : m_folder(std::exchange(other.m_folder, -1)), m_name(std::move(other.m_name)) {}

EngineFileName& EngineFileName::operator=(EngineFileName&& other) noexcept {
    if (this != &other) {
        Release();
        m_folder = std::exchange(other.m_folder, -1);
        m_name = std::move(other.m_name);
    }
    return *this;
}

void EngineFileName::Release() {
    if (m_folder >= 0) ::close(m_folder);
    m_folder = -1;
    m_name.clear();
}

int EngineFileName::Resolve(const QString& path) {
    Release();
    const QFileInfo info(path);
    QString target = info.absoluteFilePath();
    if (info.isSymLink()) {
        const QString linked = info.canonicalFilePath();
        if (!linked.isEmpty()) target = linked;
    }
    const QByteArray whole = QFile::encodeName(target);
    if (fitsEngine(whole)) {
        m_name = whole;
        return 0;
    }
    const qsizetype slash = whole.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? whole.left(slash) : QByteArray("/");
    const QByteArray fileName = whole.mid(slash + 1);
    if (fileName.size() > NAME_MAX) return ENAMETOOLONG;
    const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const QByteArray viaFolder = "/proc/self/fd/" + QByteArray::number(fd);
    struct stat st {};
    // Without /proc there is no short name: the path is then more than the engine can take.
    if (::stat(viaFolder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        !fitsEngine(viaFolder + '/' + fileName)) {
        ::close(fd);
        return ENAMETOOLONG;
    }
    m_folder = fd;
    m_name = viaFolder + '/' + fileName;
    return 0;
}

}  // namespace kdb
