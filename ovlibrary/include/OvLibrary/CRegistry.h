#pragma once
// CRegistry: text settings below "SOFTWARE\Orvalde\<application>\<section>" in the machine or
// the user hive of the settings store. Every member opens, uses and closes its key; failures
// answer False or the caller's default.

#include "OvLibraryGlobal.h"
#include "RegistLocate.h"

#include <QObject>
#include <QString>

namespace OvLibrary {

class OVLIBRARY_EXPORT CRegistry : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "OvLibrary.CRegistry")
    Q_CLASSINFO("CLSID", "{42432719-D701-40FB-8638-F83002F3E4EF}")
    Q_CLASSINFO("Interface", "_CRegistry")
    Q_CLASSINFO("IID", "{17EB49CF-4B9F-4684-A95C-8DE6CE08499C}")

public:
    // Starts in the user hive under the application name "Nothing".
    Q_INVOKABLE explicit CRegistry(QObject* parent = nullptr);
    ~CRegistry() override;

    // SetRegistLocate(vType, vAppName) first; the object keeps that location.
    Q_INVOKABLE bool SaveSetting2(qint32 vType, const QString& vAppName, const QString& vSection,
                                  const QString& vKey, const QString& vSetting);
    Q_INVOKABLE QString GetSetting2(qint32 vType, const QString& vAppName, const QString& vSection,
                                    const QString& vKey, const QString& vDefault = QString());
    // erlMachine: the machine hive; any other value: the user hive.
    Q_INVOKABLE void SetRegistLocate(qint32 vType, const QString& vAppName);

    // Creates the section key when it is missing; True when the value was written.
    Q_INVOKABLE bool SaveSetting(const QString& vSection, const QString& vKey, const QString& vSetting);
    // vDefault for a missing, empty or unreadable value, and for one of 1,024 bytes or more.
    Q_INVOKABLE QString GetSetting(const QString& vSection, const QString& vKey,
                                   const QString& vDefault = QString()) const;
    // Deletes one value, or with vKey empty the section key (only when it has no subkeys).
    Q_INVOKABLE bool DeleteSetting(const QString& vSection, const QString& vKey = QString());

    // The longest value GetSetting hands back, in bytes of UTF-8 (one less than its buffer).
    static constexpr int MaxValueBytes = 1023;

private:
    QString sectionKey(const QString& section) const;

    bool m_machine = false;
    QString m_basePath;
    QString m_appName;
};

} // namespace OvLibrary
