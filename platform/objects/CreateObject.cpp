/*
 * Turns a ProgID into a live object: the fixed table gives a plugin file, the plugin's metadata
 * must offer the ProgID, and its factory then makes the object. Each stage that fails ends the
 * call with null.
 */
#include "CreateObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QWidget>

namespace {

// The interface every object plugin declares; its factory method is called by name.
const QString FactoryIid = QStringLiteral("org.kestrune.ObjectFactory/1.0");

struct KnownClass {
    const char* progId;
    const char* pluginFile;
};

// ProgIDs are matched without regard to case, as the registry does.
constexpr KnownClass KnownClasses[] = {
    {"FadeVeilProj.FadeVeil", "FadeVeilPlugin.so"},
};

// A function-local static exists from its first use, so the folder can be set even while other
// static objects are still being built.
QString& FolderSetting() {
    static QString folder;
    return folder;
}

// The plugin lists the ProgIDs it makes in its metadata; read before any of its code runs.
bool PluginOffers(const QPluginLoader& loader, const QString& progId) {
    const QJsonObject meta = loader.metaData();
    if (meta.value(QStringLiteral("IID")).toString() != FactoryIid) return false;
    const QJsonArray offered = meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("ProgIDs")).toArray();
    for (const QJsonValue& id : offered)
        if (id.toString().compare(progId, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

QString ObjectsFolder() {
    if (!FolderSetting().isEmpty()) return FolderSetting();
    // Qt knows the program's folder only once the application object exists; before that the
    // answer is empty and no plugin is found.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

void SetObjectsFolder(const QString& folder) {
    // Made absolute at once, so a later change of the working directory has no effect. An empty
    // text restores the default.
    FolderSetting() = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
}

QString PluginFileOf(const QString& progId) {
    const QString folder = ObjectsFolder();
    if (folder.isEmpty()) return {};
    for (const KnownClass& known : KnownClasses)
        if (progId.compare(QLatin1String(known.progId), Qt::CaseInsensitive) == 0)
            return QDir(folder).absoluteFilePath(QLatin1String(known.pluginFile));
    return {};
}

QObject* CreateObject(const QString& progId, QWidget* window) {
    const QString file = PluginFileOf(progId);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return nullptr;
    QPluginLoader loader(file);
    if (!PluginOffers(loader, progId)) return nullptr;
    // instance() loads the library. The loader's end does not unload it, so the object's code
    // stays in memory.
    QObject* factory = loader.instance();
    if (!factory) return nullptr;
    QObject* object = nullptr;
    // A direct call runs before invokeMethod() returns, which the return argument needs.
    const bool called = QMetaObject::invokeMethod(factory, "createObject", Qt::DirectConnection,
                                                  Q_RETURN_ARG(QObject*, object), Q_ARG(QString, progId),
                                                  Q_ARG(QWidget*, window));
    if (!called || !object) return nullptr;
    // Covers a factory that did not parent its widget; isWidgetType() makes the cast valid.
    if (window && object->isWidgetType() && object->parent() != window)
        static_cast<QWidget*>(object)->setParent(window);
    return object;
}
