/*
 * Creates objects from a table of meta-objects, comparing the requested text with the ProgID and
 * CLSID that each class declares as class information. Listing and creation walk the same table,
 * so a class added there takes part in both. The C function converts its argument and passes it to
 * createObject.
 */
#include "OvLibrary/OvFactory.h"

#include "OvLibrary/CRegistry.h"
#include "OvLibrary/CString.h"
#include "OvLibrary/CStringFilter.h"
#include "OvLibrary/CTagString.h"

#include <QMetaClassInfo>
#include <array>

namespace OvLibrary {

namespace {

// The array size must match the entries: a slot left over would be a null pointer that the loops
// dereference.
const std::array<const QMetaObject*, 4>& creatableClasses()
{
    static const std::array<const QMetaObject*, 4> classes{
        &CString::staticMetaObject,
        &CTagString::staticMetaObject,
        &CStringFilter::staticMetaObject,
        &CRegistry::staticMetaObject,
    };
    return classes;
}

QString classInfo(const QMetaObject* meta, const char* name)
{
    const int index = meta->indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromLatin1(meta->classInfo(index).value());
}

} // namespace

QStringList progIds()
{
    QStringList ids;
    for (const QMetaObject* meta : creatableClasses())
        ids.append(classInfo(meta, "ProgID"));
    return ids;
}

std::unique_ptr<QObject> createObject(const QString& progIdOrClsid)
{
    for (const QMetaObject* meta : creatableClasses()) {
        // newInstance finds only constructors marked Q_INVOKABLE and returns null without one, so
        // a class added to the table needs that mark.
        if (classInfo(meta, "ProgID").compare(progIdOrClsid, Qt::CaseInsensitive) == 0
            || classInfo(meta, "CLSID").compare(progIdOrClsid, Qt::CaseInsensitive) == 0)
            return std::unique_ptr<QObject>(meta->newInstance());
    }
    return nullptr;
}

} // namespace OvLibrary

QObject* OvLibraryCreateObject(const char* progId)
{
    if (progId == nullptr)
        return nullptr;
    // release gives up ownership, so the object outlives the temporary pointer and the caller must
    // delete it.
    return OvLibrary::createObject(QString::fromUtf8(progId)).release();
}
