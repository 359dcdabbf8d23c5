#pragma once
// An observation data file in a temporary folder, made the current data file, with a master.

#include "DataBaseAccessDataKR.h"
#include "DatabaseFixture.h"
#include "RecordingUi.h"

#include <QFile>

class DataFileFixture : public DatabaseFixture {
protected:
    void TearDown() override {
        CloseAllDatabases();
        DataInformation = {};
        DatabaseFixture::TearDown();
    }

    // A copy of a file the build wrote (the template or a fixture), made the current data file.
    QString useCopy(const QString& source, const QString& name = QStringLiteral("Survey.DKR")) {
        const QString target = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        CloseAllDatabases();
        CurrentDataFilePath = target;
        return target;
    }
    QString useTemplate() { return useCopy(QStringLiteral(KES_TEMPLATE_FOLDER "/MeasureKR.DB0")); }
    QString useFixture(int version) {
        return useCopy(QStringLiteral(KES_FIXTURE_FOLDER "/Measure%1.DKR").arg(version, 3, 10, QLatin1Char('0')));
    }

    // Runs one statement on the current file outside the program's connection.
    bool execute(const QString& sql) {
        CloseAllDatabases();
        kdb::Connection c;
        return c.Open(CurrentDataFilePath, DefaultDatabasePwd) == kdb::OpenResult::Ok && c.Execute(sql);
    }
    qint64 count(const QString& table, const QString& where = QString()) {
        CloseAllDatabases();
        kdb::Connection c;
        if (c.Open(CurrentDataFilePath, DefaultDatabasePwd) != kdb::OpenResult::Ok) return -1;
        kdb::Statement s = c.Prepare(QStringLiteral("SELECT count(*) FROM ") + kdb::QuoteIdentifier(table) +
                                     (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
        return s.isValid() && s.step() ? s.integer(0) : -1;
    }

    RecordingUi ui;
};
