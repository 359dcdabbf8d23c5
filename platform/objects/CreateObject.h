#pragma once
// Objects made by ProgID, as the classic CreateObject did: each ProgID we know maps to a
// plugin file in the program folder, loaded by its absolute path and never through a search
// path. The object is driven by property and method name (QObject::setProperty,
// QMetaObject::invokeMethod).

#include <QString>

class QObject;
class QWidget;

// A new object of the ProgID; a control is a QWidget parented to window. Null when the ProgID
// is unknown or its plugin cannot be loaded or does not make it.
QObject* CreateObject(const QString& progId, QWidget* window = nullptr);

// The plugin file of a ProgID in the program folder (absolute); empty for an unknown ProgID.
QString PluginFileOf(const QString& progId);

// The folder the plugins are loaded from: the executable's folder unless set.
QString ObjectsFolder();
void SetObjectsFolder(const QString& folder);
