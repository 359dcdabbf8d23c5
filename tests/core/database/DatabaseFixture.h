#pragma once
// Database files in a temporary folder: copies of the master template, or small keyed files.

#include "Catalog.h"
#include "DataBase01.h"
#include "DatabasePasswords.h"
#include "ProgramSettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override {
        CloseAllDatabases();
        MasterFilePath.clear();
        CurrentDataFilePath.clear();
    }

    // A copy of the installed master template, made the current master file.
    QString copyMasterTemplate() {
        const QString source = QStringLiteral(KES_TEMPLATE_FOLDER "/MasterKR.db0");
        const QString target = dir.filePath(QStringLiteral("MasterKR.MKR"));
        EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        MasterFilePath = target;
        return target;
    }

    // A new keyed file holding the given tables.
    QString createFile(const QString& name, const std::vector<kdb::TableDef>& tables,
                       const QString& password = DefaultDatabasePwd) {
        const QString path = dir.filePath(name);
        kdb::Connection c;
        EXPECT_EQ(c.Create(path, password), kdb::OpenResult::Ok);
        for (const auto& t : tables) EXPECT_TRUE(kdb::CreateTable(c, t)) << c.LastError().toStdString();
        return path;
    }

    static QByteArray fileHash(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }

    QTemporaryDir dir;
};
