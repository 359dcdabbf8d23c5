#pragma once
// A registry of our own: keys as backslash paths ("SOFTWARE\Orvalde\App\Section") under a
// hive, each key holding named values typed as text, 32-bit number or bytes. Key and value
// names are matched without regard to case and keep the spelling they were created with.
//
// Each hive is one file, <root>/<hive>.json, where root defaults to the folder "kes-registry"
// of the user's configuration folder (QStandardPaths::GenericConfigLocation; tests redirect it
// with QStandardPaths::setTestModeEnabled or pass a root). There is no machine-wide store on
// this platform: the LocalMachine hive is a file of the user, like CurrentUser, kept apart
// from it.
//
// Every change takes an exclusive lock on the hive (the file "<hive>.json.lock" beside it,
// waited for at most a few seconds), reads the file afresh, applies only its own change and
// writes the whole hive to a new file (mode 0600) that then replaces the old one: processes
// writing one hive at once lose nothing, and a crash leaves either the old or the new hive.
// A change that cannot take the lock (a folder without write permission) answers WriteFailed. A hive file that exists but cannot be read or understood is never overwritten:
// changes then answer Unreadable and reads find nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>

namespace kreg {

enum class Hive { LocalMachine, CurrentUser };

using RegistryValue = std::variant<QString, quint32, QByteArray>;

enum class Status {
    Ok,
    NotFound,     // no such key or value
    Unreadable,   // the hive file exists but cannot be read; nothing was changed
    WriteFailed,  // the new hive file could not be written; the old one is unchanged
    HasSubkeys,   // DeleteKey on a key that still has subkeys
};

class RegistryStore {
public:
    explicit RegistryStore(Hive hive, const QString& root = QString());

    QString FilePath() const { return file_; }

    // Creates the key and any missing parent; Ok also when it existed.
    Status CreateKey(const QString& key);
    // Ok when the key exists (the hive's root always does).
    Status OpenKey(const QString& key) const;
    Status QueryValue(const QString& key, const QString& name, RegistryValue* value) const;
    // Sets a value of an existing key (NotFound when the key is missing).
    Status SetValue(const QString& key, const QString& name, const RegistryValue& value);
    Status DeleteValue(const QString& key, const QString& name);
    // Deletes a key that has no subkeys, with its values.
    Status DeleteKey(const QString& key);

    QStringList ValueNames(const QString& key) const;
    QStringList SubKeyNames(const QString& key) const;

    // "a\\b\\" and "\\A\\B" name the same key as "A\\B"; empty parts are dropped.
    static QString NormalizedKey(const QString& key);

private:
    QString file_;
};

// The text of a hive's file name: "machine" or "user".
QString HiveFileName(Hive hive);

}  // namespace kreg
