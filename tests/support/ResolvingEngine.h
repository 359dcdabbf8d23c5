#pragma once
// The database engine as newer versions of it behave: they resolve every symbolic link in a file's
// path before they open it, so a short name through a kept-open folder ("/proc/self/fd/7/現場.DKR")
// turns back into the whole path, and a whole path beyond the engine's 512 bytes cannot be opened.
// While an object lives, the engine's default file system layer does so: the system's layer with
// its full-path step resolving the folder's links first.

#include "SqlCipher.h"

#include <QByteArray>

#include <climits>
#include <cstdlib>
#include <cstring>

class ResolvingEngine {
public:
    ResolvingEngine() {
        sqlite3_initialize();
        s_system = sqlite3_vfs_find("unix");
        if (!s_system) return;
        m_vfs = *s_system;
        m_vfs.zName = "kestrune-test-resolving";
        m_vfs.pNext = nullptr;
        m_vfs.xFullPathname = &fullPathname;
        m_registered = sqlite3_vfs_register(&m_vfs, 1) == SQLITE_OK;
    }
    ~ResolvingEngine() {
        if (m_registered) sqlite3_vfs_unregister(&m_vfs);
    }
    ResolvingEngine(const ResolvingEngine&) = delete;
    ResolvingEngine& operator=(const ResolvingEngine&) = delete;

    // True when the engine's default layer is this one.
    bool ok() const { return m_registered && sqlite3_vfs_find(nullptr) == &m_vfs; }

private:
    // The system layer's full path with the folder's links resolved; a result that does not fit
    // the engine's buffer cannot be opened, as the newer engines answer.
    static int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
        const int rc = s_system->xFullPathname(s_system, name, size, out);
        if (rc != SQLITE_OK) return rc;
        QByteArray whole(out);
        const qsizetype slash = whole.lastIndexOf('/');
        char folder[PATH_MAX];
        if (slash > 0 && ::realpath(whole.left(slash).constData(), folder))
            whole = QByteArray(folder) + whole.mid(slash);
        if (whole.size() + 1 > size) return SQLITE_CANTOPEN;
        std::memcpy(out, whole.constData(), size_t(whole.size()) + 1);
        return SQLITE_OK;
    }

    static inline sqlite3_vfs* s_system = nullptr;
    sqlite3_vfs m_vfs{};
    bool m_registered = false;
};
