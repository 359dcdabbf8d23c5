#pragma once
// CTagString: named values kept in one text as a row of <name>value</name> elements.
// No nesting, attributes or escaping; names and values are compared and stored exactly.

#include "OvLibraryGlobal.h"

#include <QObject>
#include <QString>
#include <optional>

namespace OvLibrary {

class OVLIBRARY_EXPORT CTagString : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "OvLibrary.CTagString")
    Q_CLASSINFO("CLSID", "{4A245B06-797B-4DD7-B35C-B78C22AE33BC}")
    Q_CLASSINFO("Interface", "_CTagString")
    Q_CLASSINFO("IID", "{01184F7A-00C9-40DB-A307-A7503A05D790}")
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    Q_INVOKABLE explicit CTagString(QObject* parent = nullptr);
    ~CTagString() override;

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Replaces the first element of that name by one at the end (an empty value only deletes);
    // returns the new Tag.
    Q_INVOKABLE QString SetTagString(const QString& vElementStr, const QString& vData);
    // The value of the first element of that name, or the empty text.
    Q_INVOKABLE QString GetTagString(const QString& vElementStr);
    Q_INVOKABLE QString SetTagString2(const QString& vTag, const QString& vElementStr, const QString& vData);
    Q_INVOKABLE QString GetTagString2(const QString& vTag, const QString& vElementStr);

private:
    static QString MakeTag(const QString& name, bool closing);
    static QString MakeElement(const QString& name, const QString& data, bool force);
    // The element's value, or nothing when the element is missing; remove takes it out of Tag.
    std::optional<QString> FindElement(const QString& name, bool remove);

    QString m_tag;
};

} // namespace OvLibrary
