#pragma once
// A test's own settings folder: while the object lives, the program's settings store
// (XDG_CONFIG_HOME) and Qt's user settings, where Qt's file dialog keeps its history, both lie in
// it; both are put back afterwards. Qt fixes its user settings folder from XDG_CONFIG_HOME once
// per process, so moving the variable alone would leave every later file dialog reading and
// writing in the folder of the test that came first, long after that folder was removed.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

class OwnSettingsFolder {
public:
    explicit OwnSettingsFolder(const QString& folder)
        : m_hadVariable(qEnvironmentVariableIsSet(Variable)), m_variable(qgetenv(Variable)),
          m_nativeFolder(QtUserFolder(QSettings::NativeFormat)), m_iniFolder(QtUserFolder(QSettings::IniFormat)) {
        qputenv(Variable, QFile::encodeName(folder));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    ~OwnSettingsFolder() {
        if (m_hadVariable)
            qputenv(Variable, m_variable);
        else
            qunsetenv(Variable);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_nativeFolder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_iniFolder);
    }
    OwnSettingsFolder(const OwnSettingsFolder&) = delete;
    OwnSettingsFolder& operator=(const OwnSettingsFolder&) = delete;

    // The folder that Qt's user settings of the given format are kept in now.
    static QString QtUserFolder(QSettings::Format format) {
        return QFileInfo(QSettings(format, QSettings::UserScope, QStringLiteral("QtProject")).fileName()).path();
    }

private:
    static constexpr const char* Variable = "XDG_CONFIG_HOME";
    bool m_hadVariable;
    QByteArray m_variable;
    QString m_nativeFolder;
    QString m_iniFolder;
};
