#pragma once
// The in-memory form of one hive file and its reading and atomic writing.

#include "RegistryStore.h"

#include <QMap>

namespace kreg {

struct HiveKey {
    QString path;  // as first created
    QMap<QString, std::pair<QString, RegistryValue>> values;  // folded name -> (name, value)
};

struct HiveData {
    QMap<QString, HiveKey> keys;  // folded path -> key (every parent has its own entry)
};

enum class LoadResult { Loaded, Missing, Unreadable };

LoadResult LoadHive(const QString& file, HiveData* hive);
// Writes the hive to a new file beside file and renames it over file; mode 0600.
bool SaveHive(const QString& file, const HiveData& hive);

}  // namespace kreg
