/*
 * Carries out each registry operation on a hive loaded from its file into a local HiveData, so the
 * object itself holds nothing but the file path. Changes hold a HiveLock until they return, which
 * covers both the load and SaveHive. Reads take no lock, since a save replaces the file by
 * renaming and they see either the old or the new hive. Keys pass through NormalizedKey and case
 * folding before lookup, because the maps are indexed by folded names.
 */
#include "RegistryStore.h"

#include "HiveFile.h"
#include "HiveLock.h"

#include <QStandardPaths>

namespace kreg {
namespace {

// "A\B\C" gives "A\B", and a key without a backslash gives the empty root path, which ends the
// loop in CreateKey.
QString parentOf(const QString& key) {
    const int cut = key.lastIndexOf(QLatin1Char('\\'));
    return cut < 0 ? QString() : key.left(cut);
}

// Loads the hive; a missing file is an empty hive, an unreadable one is an error.
Status load(const QString& file, HiveData* hive) {
    return LoadHive(file, hive) == LoadResult::Unreadable ? Status::Unreadable : Status::Ok;
}

// The pointer leads into the caller's hive and must not outlive it.
const HiveKey* findKey(const HiveData& hive, const QString& key) {
    auto it = hive.keys.constFind(RegistryStore::NormalizedKey(key).toCaseFolded());
    return it == hive.keys.cend() ? nullptr : &*it;
}

}  // namespace

QString HiveFileName(Hive hive) {
    return hive == Hive::LocalMachine ? QStringLiteral("machine") : QStringLiteral("user");
}

RegistryStore::RegistryStore(Hive hive, const QString& root) {
    QString folder = root;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/kes-registry");
    file_ = folder + QLatin1Char('/') + HiveFileName(hive) + QStringLiteral(".json");
}

QString RegistryStore::NormalizedKey(const QString& key) {
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

Status RegistryStore::CreateKey(const QString& key) {
    // The lock must be a named local declared before the load: it is then released only after
    // SaveHive has returned.
    const HiveLock lock(file_);
    if (!lock.Held()) return Status::WriteFailed;
    HiveData hive;
    if (Status s = load(file_, &hive); s != Status::Ok) return s;
    bool added = false;
    // Walks upward and stops at the first existing key, whose own parents are present already.
    // With "A" stored, creating "A\B\C" adds "A\B\C" and "A\B".
    for (QString path = NormalizedKey(key); !path.isEmpty(); path = parentOf(path)) {
        const QString folded = path.toCaseFolded();
        if (hive.keys.contains(folded)) break;
        hive.keys.insert(folded, HiveKey{path, {}});
        added = true;
    }
    if (!added) return Status::Ok;
    return SaveHive(file_, hive) ? Status::Ok : Status::WriteFailed;
}

Status RegistryStore::OpenKey(const QString& key) const {
    // The root needs no entry in the map, so it is answered without reading the file.
    if (NormalizedKey(key).isEmpty()) return Status::Ok;
    HiveData hive;
    if (Status s = load(file_, &hive); s != Status::Ok) return s;
    return findKey(hive, key) ? Status::Ok : Status::NotFound;
}

Status RegistryStore::QueryValue(const QString& key, const QString& name, RegistryValue* value) const {
    HiveData hive;
    if (Status s = load(file_, &hive); s != Status::Ok) return s;
    const HiveKey* k = findKey(hive, key);
    if (!k) return Status::NotFound;
    auto it = k->values.constFind(name.toCaseFolded());
    if (it == k->values.cend()) return Status::NotFound;
    // A null value pointer turns the call into a test for existence.
    if (value) *value = it->second;
    return Status::Ok;
}

Status RegistryStore::SetValue(const QString& key, const QString& name, const RegistryValue& value) {
    const HiveLock lock(file_);
    if (!lock.Held()) return Status::WriteFailed;
    HiveData hive;
    if (Status s = load(file_, &hive); s != Status::Ok) return s;
    const QString path = NormalizedKey(key);
    auto it = hive.keys.find(path.toCaseFolded());
    if (it == hive.keys.end()) {
        if (!path.isEmpty()) return Status::NotFound;
        it = hive.keys.insert(QString(), HiveKey{});  // the root key holds values too
    }
    const QString folded = name.toCaseFolded();
    // Setting "PATH" over an existing "Path" replaces the value but keeps the name "Path".
    const QString spelling = it->values.contains(folded) ? it->values[folded].first : name;
    it->values.insert(folded, {spelling, value});
    return SaveHive(file_, hive) ? Status::Ok : Status::WriteFailed;
}

Status RegistryStore::DeleteValue(const QString& key, const QString& name) {
    const HiveLock lock(file_);
    if (!lock.Held()) return Status::WriteFailed;
    HiveData hive;
    if (Status s = load(file_, &hive); s != Status::Ok) return s;
    auto it = hive.keys.find(NormalizedKey(key).toCaseFolded());
    // Nothing is written when no value was removed; a key that loses its last value stays.
    if (it == hive.keys.end() || it->values.remove(name.toCaseFolded()) == 0) return Status::NotFound;
    return SaveHive(file_, hive) ? Status::Ok : Status::WriteFailed;
}

Status RegistryStore::DeleteKey(const QString& key) {
    const HiveLock lock(file_);
    if (!lock.Held()) return Status::WriteFailed;
    HiveData hive;
    if (Status s = load(file_, &hive); s != Status::Ok) return s;
    const QString folded = NormalizedKey(key).toCaseFolded();
    if (folded.isEmpty() || !hive.keys.contains(folded)) return Status::NotFound;
    // The closing backslash keeps "a\bc" from counting as a subkey of "a\b".
    const QString prefix = folded + QLatin1Char('\\');
    for (auto it = hive.keys.cbegin(); it != hive.keys.cend(); ++it)
        if (it.key().startsWith(prefix)) return Status::HasSubkeys;
    hive.keys.remove(folded);
    return SaveHive(file_, hive) ? Status::Ok : Status::WriteFailed;
}

QStringList RegistryStore::ValueNames(const QString& key) const {
    HiveData hive;
    QStringList names;
    if (load(file_, &hive) != Status::Ok) return names;
    if (const HiveKey* k = findKey(hive, key))
        for (const auto& [name, value] : k->values) names << name;
    return names;
}

QStringList RegistryStore::SubKeyNames(const QString& key) const {
    HiveData hive;
    QStringList names;
    if (load(file_, &hive) != Status::Ok) return names;
    const QString parent = NormalizedKey(key).toCaseFolded();
    // Only direct children match: under "A", "A\B" is listed and "A\B\C" is not. The root entry is
    // skipped because its parent is also the empty path, so it would be listed under itself.
    for (const HiveKey& k : std::as_const(hive.keys))
        if (!k.path.isEmpty() && parentOf(k.path).toCaseFolded() == parent)
            names << k.path.mid(parent.isEmpty() ? 0 : parent.size() + 1);
    return names;
}

}  // namespace kreg
