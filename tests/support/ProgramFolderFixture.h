#pragma once
// A private world for start-up tests: a temporary program folder holding copies of the built
// templates, samples, report forms and help, a home whose Documents is the personal folder, a settings store
// (the program's and Qt's own) and a runtime folder for the instance lock. The environment is restored afterwards.

#include "DataBase01.h"
#include "OwnSettingsFolder.h"
#include "ProgramSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

class ProgramFolderFixture {
public:
    ProgramFolderFixture() {
        QVERIFY(root.isValid());
        for (const char* folder : {"program", "home", "config", "run"}) QDir(root.path()).mkpath(folder);
        QFile::setPermissions(path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        settings.emplace(path("config"));  // first: where Qt keeps settings now may follow HOME
        setEnv("HOME", path("home"));
        setEnv("XDG_RUNTIME_DIR", path("run"));
        const QString built = QString::fromLocal8Bit(qgetenv("KES_PROGRAM_DIR"));
        for (const char* name : {"MasterKR.db0", "MeasureKR.DB0", "RainfallData.DB0", "SampleAme.AME",
                                 "SampleHizumi.DKR", "Kestrune.chm", "Kestrune.qch"}) {
            const QString file = QString::fromLatin1(name);
            QVERIFY2(QFile::copy(built + u'/' + file, programFolder() + u'/' + file), name);
        }
        // The report forms, so that print jobs open their paper.
        for (const QString& form : QDir(built).entryList({QStringLiteral("*.crf")}, QDir::Files))
            QVERIFY2(QFile::copy(built + u'/' + form, programFolder() + u'/' + form), qPrintable(form));
        resetProgramState();
    }
    ~ProgramFolderFixture() {
        CloseAllDatabases();
        resetProgramState();
        settings.reset();
        for (auto it = saved.crbegin(); it != saved.crend(); ++it) qputenv(it->first.constData(), it->second);
    }

    QString path(const QString& relative) const { return root.path() + u'/' + relative; }
    QString programFolder() const { return path(QStringLiteral("program")); }
    QString documents() const { return path(QStringLiteral("home/Documents")); }
    QString sampleFolder() const { return documents() + QStringLiteral("/Data_Kestrune"); }
    QString settingsFolder() const { return path(QStringLiteral("config")); }

    static void resetProgramState() {
        MasterFilePath.clear();
        RainfallFilePath.clear();
        CurrentDataFilePath.clear();
    }

    // Named shortly, as a user's folders are: the paths the boxes show break between names.
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/kestrune-XXXXXX")};

private:
    void setEnv(const char* name, const QString& value) {
        saved.append({QByteArray(name), qgetenv(name)});
        qputenv(name, value.toLocal8Bit());
    }
    QList<QPair<QByteArray, QByteArray>> saved;
    std::optional<OwnSettingsFolder> settings;
};
