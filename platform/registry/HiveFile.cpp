/*
 * Reads and writes a registry hive as one JSON document, with an array of keys that each hold a
 * path and an object of typed values. Loading accepts a file completely or reports it as
 * unreadable, so that damage is not saved back as missing data. Saving writes a complete temporary
 * file beside the target and renames it into place.
 */
#include "HiveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace kreg {
namespace {

const QString formatName = QStringLiteral("kes-registry 1");

QJsonObject valueToJson(const RegistryValue& value) {
    QJsonObject o;
    if (auto text = std::get_if<QString>(&value)) {
        o.insert(u"type", QStringLiteral("string"));
        o.insert(u"data", *text);
    } else if (auto number = std::get_if<quint32>(&value)) {
        o.insert(u"type", QStringLiteral("number"));
        // JSON numbers are doubles, which hold every 32-bit integer exactly.
        o.insert(u"data", double(*number));
    } else {
        o.insert(u"type", QStringLiteral("bytes"));
        o.insert(u"data", QString::fromLatin1(std::get<QByteArray>(value).toBase64()));
    }
    return o;
}

bool valueFromJson(const QJsonObject& o, RegistryValue* value) {
    const QString type = o.value(u"type").toString();
    const QJsonValue data = o.value(u"data");
    if (type == u"string" && data.isString()) {
        *value = data.toString();
    } else if (type == u"number" && data.isDouble()) {
        const double d = data.toDouble();
        // The range is tested before the cast, because converting a double outside it is
        // undefined. Casting back then catches fractions: 1.5 becomes 1, which differs, so the
        // value is refused.
        if (d < 0 || d > 4294967295.0 || d != double(quint32(d))) return false;
        *value = quint32(d);
    } else if (type == u"bytes" && data.isString()) {
        // Strict decoding refuses a stray character, where the default would skip it and give
        // other bytes.
        auto decoded = QByteArray::fromBase64Encoding(data.toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return false;
        *value = *decoded;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The hive is emptied first and filled key by key. After Unreadable it may hold the keys read
// before the damage, so go by the result and not by the content.
LoadResult LoadHive(const QString& file, HiveData* hive) {
    hive->keys.clear();
    QFile f(file);
    if (!f.exists()) return LoadResult::Missing;
    if (!f.open(QIODevice::ReadOnly)) return LoadResult::Unreadable;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return LoadResult::Unreadable;
    const QJsonObject root = doc.object();
    if (root.value(u"format").toString() != formatName || !root.value(u"keys").isArray())
        return LoadResult::Unreadable;
    for (const QJsonValue& k : root.value(u"keys").toArray()) {
        // A key of another shape is damage too: reading on would drop it at the next save.
        const QJsonObject ko = k.toObject();
        if (!k.isObject() || !ko.value(u"path").isString() || !ko.value(u"values").isObject())
            return LoadResult::Unreadable;
        HiveKey key;
        key.path = RegistryStore::NormalizedKey(ko.value(u"path").toString());
        const QJsonObject values = ko.value(u"values").toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            RegistryValue v;
            // A value that is not an object turns into an empty one here, has no type and so fails
            // as well.
            if (!valueFromJson(it.value().toObject(), &v)) return LoadResult::Unreadable;
            // The folded name serves look-ups without regard to case, while the pair keeps the
            // spelling that SaveHive() writes back.
            key.values.insert(it.key().toCaseFolded(), {it.key(), v});
        }
        hive->keys.insert(key.path.toCaseFolded(), key);
    }
    return LoadResult::Loaded;
}

bool SaveHive(const QString& file, const HiveData& hive) {
    QJsonArray keys;
    for (const HiveKey& key : hive.keys) {
        QJsonObject values;
        for (const auto& [name, value] : key.values) values.insert(name, valueToJson(value));
        keys.append(QJsonObject{{QStringLiteral("path"), key.path}, {QStringLiteral("values"), values}});
    }
    const QByteArray data =
        QJsonDocument(QJsonObject{{QStringLiteral("format"), formatName}, {QStringLiteral("keys"), keys}})
            .toJson(QJsonDocument::Indented);

    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) return false;
    // QTemporaryFile creates its file with owner read/write only.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(true);
    if (!temp.open()) return false;
    // flush() hands the bytes to the system and fsync() waits until they are on disk. Both come
    // before the rename, so the final name does not come to stand for a half-written file.
    if (temp.write(data) != data.size() || !temp.flush() || ::fsync(temp.handle()) != 0) return false;
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(info.absoluteFilePath());
    temp.close();
    // On this platform rename() replaces an existing target in one step. If it fails, the old hive
    // stays and the temporary file is removed on return.
    if (std::rename(from.constData(), to.constData()) != 0) return false;
    // The data now lies under the final name, so the temporary name has nothing left to remove.
    temp.setAutoRemove(false);
    return true;
}

}  // namespace kreg
