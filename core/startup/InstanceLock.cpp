#include "InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstanceLock::SingleInstanceLock(const QString& path) : m_file(std::make_unique<QLockFile>(path)) {
    // Only a lock whose owner process is gone counts as stale, however old it is.
    m_file->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() { release(); }

bool SingleInstanceLock::tryAcquire() {
    if (!m_held) m_held = m_file->tryLock(0);
    return m_held;
}

void SingleInstanceLock::release() {
    if (m_held) m_file->unlock();
    m_held = false;
}

QString SingleInstanceLock::DefaultPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/Kestrune.lock");
}
