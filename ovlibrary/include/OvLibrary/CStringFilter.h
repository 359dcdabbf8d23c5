#pragma once
// CStringFilter: judges a text against conditions it must meet and conditions it must not meet.

#include "OvLibraryGlobal.h"
#include "StringCondition.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace OvLibrary {

class OVLIBRARY_EXPORT CStringFilter : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "OvLibrary.CStringFilter")
    Q_CLASSINFO("CLSID", "{2D74FA08-08A3-48DB-A694-C2A57C0459F1}")
    Q_CLASSINFO("Interface", "_CStringFilter")
    Q_CLASSINFO("IID", "{E6A34591-FFEE-4BD4-A721-6E55F5BF9D32}")
    Q_PROPERTY(QString Buffer READ Buffer WRITE setBuffer)

public:
    Q_INVOKABLE explicit CStringFilter(QObject* parent = nullptr);
    ~CStringFilter() override;

    // True when Buffer meets every contained condition and no not-contain condition.
    Q_INVOKABLE bool Judge() const;
    // Empties both lists; always answers False.
    Q_INVOKABLE bool ClearCondition();

    QString Buffer() const { return m_buffer; }
    void setBuffer(const QString& buffer) { m_buffer = buffer; }

    Q_INVOKABLE OvLibrary::typeStringCondition LetStringCondition(const QString& vStr, qint32 vJudgeType = 0) const;
    // Append a condition; always answer 0.
    Q_INVOKABLE qint16 AddContained(const QString& vStr, qint16 vJudgeType = 0);
    Q_INVOKABLE qint16 AddNotContain(const QString& vStr, qint16 vJudgeType = 0);
    // rList becomes index 0 empty, then judge type digits + comparison text per condition; answer 0.
    Q_INVOKABLE qint16 GetContainedList(QStringList& rList) const;
    Q_INVOKABLE qint16 GetNotContainList(QStringList& rList) const;

private:
    using ConditionList = QList<typeStringCondition>;  // index 0 unused
    static void append(ConditionList& list, const QString& vStr, qint32 vJudgeType);
    static void describe(const ConditionList& list, QStringList& rList);

    QString m_buffer;
    ConditionList m_contained;
    ConditionList m_notContain;
};

} // namespace OvLibrary
