#pragma once
// Creating the library's classes by ProgID, for callers that bind by name.
//
// C++ callers that link the library use OvLibrary::createObject. Callers that only load it
// (QLibrary, dlopen) resolve the C function OvLibraryCreateObject, then call members by name
// through the object's meta-object (QMetaObject::invokeMethod, properties "Buffer" and "Tag").
// The caller owns the object and deletes it.

#include "OvLibraryGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace OvLibrary {

// "OvLibrary.CString", "OvLibrary.CTagString", "OvLibrary.CStringFilter", "OvLibrary.CRegistry".
OVLIBRARY_EXPORT QStringList progIds();
// A new object of the class with that ProgID or CLSID (any case; a CLSID with its braces);
// null when unknown.
OVLIBRARY_EXPORT std::unique_ptr<QObject> createObject(const QString& progIdOrClsid);

} // namespace OvLibrary

extern "C" {
// progId in UTF-8; returns a new object owned by the caller, or null for an unknown ProgID.
OVLIBRARY_EXPORT QObject* OvLibraryCreateObject(const char* progId);
}
