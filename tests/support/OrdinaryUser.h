#pragma once
// Steps that must meet file modes. Root ignores them, so a test run as root turns into an
// ordinary user for such a step: nobody (65534) with no supplementary groups, as
// `setpriv --reuid=65534 --regid=65534 --clear-groups` would start a program. Only the effective
// ids change (for every thread of the process), so the step can be a whole window path, and
// root comes back afterwards. A test run by an ordinary user is one already: nothing changes.

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

class AsOrdinaryUser {
public:
    static constexpr uid_t Id = 65534;

    AsOrdinaryUser() : m_switched(::geteuid() == 0) {
        if (!m_switched) return;
        m_groups.resize(size_t(::getgroups(0, nullptr)));
        if (!m_groups.empty()) ::getgroups(int(m_groups.size()), m_groups.data());
        m_ok = ::setgroups(0, nullptr) == 0 && ::setegid(Id) == 0 && ::seteuid(Id) == 0;
    }
    ~AsOrdinaryUser() {
        if (!m_switched) return;
        // The real ids stayed root's: root may take its effective ids back.
        [[maybe_unused]] const bool back =
            ::seteuid(0) == 0 && ::setegid(0) == 0 && ::setgroups(m_groups.size(), m_groups.data()) == 0;
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // True when the steps now run as an ordinary user.
    bool ok() const { return !m_switched || m_ok; }

    // Gives a file or folder to the ordinary user, so that its own modes are the ones that count.
    static bool HandOver(const QString& path) {
        return ::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), Id, Id) == 0;
    }
    // Gives a folder and everything in it to the ordinary user.
    static bool HandOverAll(const QString& folder) {
        bool given = HandOver(folder);
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) given = HandOver(it.next()) && given;
        return given;
    }
    // Lets every user through a folder above the files handed over (a temporary folder is
    // its maker's alone).
    static bool LetThrough(const QString& folder) {
        const QByteArray name = QFile::encodeName(folder);
        struct stat st {};
        return ::stat(name.constData(), &st) == 0 &&
               ::chmod(name.constData(), (st.st_mode & 07777) | S_IXUSR | S_IXGRP | S_IXOTH) == 0;
    }
    // Changes the modes of a file or folder, as its owner or root may.
    static bool SetModes(const QString& path, mode_t modes) {
        return ::chmod(QFile::encodeName(path).constData(), modes) == 0;
    }

private:
    bool m_switched;
    bool m_ok = false;
    std::vector<gid_t> m_groups;
};

// A cause that keeps an ordinary user from writing a database file: the modes of the file and
// of its folder while it holds, and the reason line the program gives for it. Writable again
// means 0644 and 0755.
struct WriteBlock {
    const char* name;
    mode_t fileModes;
    mode_t folderModes;
    const char* reason;
};

inline constexpr WriteBlock WriteBlocks[] = {
    {"a read-only file", 0444, 0755, "ファイルへの書き込みが許可されていません。"},
    {"a read-only folder", 0644, 0555, "ファイルの有るフォルダへの書き込みが許可されていません。"},
};

// Sets the modes of file and its folder to block's, or back to writable ones without a block.
inline bool ApplyWriteBlock(const WriteBlock* block, const QString& file, const QString& folder) {
    return AsOrdinaryUser::SetModes(file, block ? block->fileModes : 0644) &&
           AsOrdinaryUser::SetModes(folder, block ? block->folderModes : 0755);
}

