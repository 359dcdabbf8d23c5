#pragma once
// Damages a data file the way a failing disk does: bytes in the middle of the first page of a
// table (its only page while its rows fit in one) are overwritten, so the engine reports the
// file as malformed when a statement steps onto it.

#include "Connection.h"
#include "Statement.h"

#include <QFile>
#include <QString>

// True when the page was found and overwritten.
inline bool DamageFirstPageOf(const QString& path, const QString& password, const QString& table) {
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        kdb::Connection c;
        if (c.Open(path, password) != kdb::OpenResult::Ok) return false;
        kdb::Statement root = c.Prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?1"));
        if (!root.isValid()) return false;
        root.bind(1, table);
        if (!root.step()) return false;
        page = root.integer(0);
        kdb::Statement size = c.Prepare(QStringLiteral("PRAGMA page_size"));
        if (!size.isValid() || !size.step()) return false;
        pageSize = size.integer(0);
    }
    QFile f(path);
    if (page < 2 || pageSize < 512 || !f.open(QIODevice::ReadWrite) || f.size() < page * pageSize) return false;
    f.seek((page - 1) * pageSize + pageSize / 4);
    return f.write(QByteArray(int(pageSize / 4), '\x5A')) == pageSize / 4;
}
