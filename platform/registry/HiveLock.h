#pragma once
// The exclusive lock every change of a hive holds from reading the file to renaming the new
// one over it, so that processes writing one hive at once never lose each other's changes.

#include <QString>

namespace kreg {

class HiveLock {
public:
    // Waits at most waitMs for the lock file beside the hive file ("<hive>.lock"), creating it
    // and its folder when needed. Held() tells whether the lock was taken.
    explicit HiveLock(const QString& hiveFile, int waitMs = 10000);
    ~HiveLock();
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;

    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace kreg
