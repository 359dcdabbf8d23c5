#pragma once
// One instance of the program at a time: a lock file in the user's runtime folder. The lock
// holds the owner's process id, so a lock left behind by a crashed instance is taken over.

#include <QString>
#include <memory>

class QLockFile;

class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& path = DefaultPath());
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this object holds the lock afterwards (also when it held it already).
    bool tryAcquire();
    bool held() const { return m_held; }
    void release();

    // "Kestrune.lock" in the user's runtime folder.
    static QString DefaultPath();

private:
    std::unique_ptr<QLockFile> m_file;
    bool m_held = false;
};
