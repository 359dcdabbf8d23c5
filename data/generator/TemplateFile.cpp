/*
 * Builds a keyed database in one transaction: the Information table, the caller's tables, the
 * Information row, then the caller's rows. Each of these steps runs only if the ones before it
 * succeeded, and the file gets its final name last.
 */
#include "TemplateFile.h"

#include "DatabasePasswords.h"

#include <QFile>

#include <cstdio>
#include <functional>

kdb::TableDef InformationTable() {
    using kdb::ColumnType;
    return {QStringLiteral("Information"),
            {{QStringLiteral("DataBaseType"), ColumnType::Text, 50},
             {QStringLiteral("Version"), ColumnType::Long},
             {QStringLiteral("FirstUpdate"), ColumnType::Date},
             {QStringLiteral("LastUpdate"), ColumnType::Date}}};
}

bool CreateKeyedFile(const QString& path, const std::vector<kdb::TableDef>& tables, const TemplateInformation& info,
                     QString* error, const std::function<bool(kdb::Connection&)>& fill) {
    const QString part = path + QStringLiteral(".part");
    // A leftover from an interrupted run would otherwise be in the way of the new file.
    QFile::remove(part);
    bool written = false;
    {
        kdb::Connection c;
        if (c.Create(part, DefaultDatabasePwd) != kdb::OpenResult::Ok) {
            *error = c.LastError();
            return false;
        }
        written = c.BeginTrans() && kdb::CreateTable(c, InformationTable());
        for (const kdb::TableDef& table : tables) written = written && kdb::CreateTable(c, table);
        // An empty fill counts as success, while a fill that returns false skips the commit.
        written = written &&
                  c.Execute(QStringLiteral("INSERT INTO Information (DataBaseType, Version, FirstUpdate, LastUpdate) "
                                           "VALUES (?1, ?2, ?3, ?4)"),
                            {info.dataBaseType, qint64(info.version), info.firstUpdate, info.lastUpdate}) &&
                  (!fill || fill(c)) && c.CommitTrans();
        if (!written) *error = c.LastError();
    }
    // The block above has ended, so the connection is destroyed before its file is renamed.
    if (written && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QStringLiteral("cannot rename %1").arg(part);
        written = false;
    }
    if (!written) QFile::remove(part);
    return written;
}
