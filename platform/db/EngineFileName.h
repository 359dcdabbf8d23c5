#pragma once
// The name under which the engine is given a file.
//
// The engine takes at most 512 bytes of path, the names it derives from it included, and a
// Japanese folder name takes three bytes a character: paths that served on Windows do not fit.
// A path that fits is handed over as it is. A longer one is reached through its folder, which
// is kept open (a descriptor of the folder itself, not of its contents) for as long as this
// object lives, and the engine gets the short name "/proc/self/fd/<n>/<file name>". Checked on
// SQLite 3.15's unix VFS: the engine places its journal ("<name>-journal") beside that name,
// which is the real folder, so a journal left by a crash is found and rolled back by the next
// open under any such name; and it does not resolve the name further, since its last part is
// the file itself and no symbolic link. A file that is itself a link is followed first, so
// that the journal lands beside the file the link leads to, as it does for a short path.

#include <QByteArray>
#include <QString>

namespace kdb {

class EngineFileName {
public:
    EngineFileName() = default;
    ~EngineFileName();
    EngineFileName(EngineFileName&& other) noexcept;
    EngineFileName& operator=(EngineFileName&& other) noexcept;
    EngineFileName(const EngineFileName&) = delete;
    EngineFileName& operator=(const EngineFileName&) = delete;

    // Finds the name for the file at path (which need not exist yet). Answers 0, or the system's
    // reason why no name reaches it: ENAMETOOLONG when even its folder cannot be opened by its
    // path (or its own name is longer than a file system takes), ENOENT or ENOTDIR when the
    // folder is missing, EACCES when it may not be searched.
    int Resolve(const QString& path);
    // Lets the folder go; name() is empty afterwards.
    void Release();

    // The name to give the engine; empty before Resolve() succeeded.
    const QByteArray& name() const { return m_name; }
    // True when name() reaches the file through its kept-open folder.
    bool throughFolder() const { return m_folder >= 0; }

private:
    int m_folder = -1;
    QByteArray m_name;
};

}  // namespace kdb
