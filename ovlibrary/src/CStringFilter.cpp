/*
 * Gathers conditions in two lists and judges the buffer by passing each condition to
 * CString::Compare. Entry 0 of both lists is a placeholder, which is why the constructor and
 * ClearCondition start them at size one and the loops start at 1. With no conditions added, Judge
 * answers true.
 */
#include "OvLibrary/CStringFilter.h"

#include "Int16Count.h"
#include "OvLibrary/CString.h"

namespace OvLibrary {

CStringFilter::CStringFilter(QObject* parent)
    : QObject(parent), m_contained(1), m_notContain(1)
{
}

CStringFilter::~CStringFilter() = default;

bool CStringFilter::Judge() const
{
    CString text;
    text.setBuffer(m_buffer);
    const auto meets = [&text](const typeStringCondition& c) {
        // The condition holds 32 bits but Compare takes 16. The checked conversion throws on
        // 65537, which would otherwise wrap to 1 and compare as a prefix.
        return text.Compare(c.JudgeStr, toInt16(c.JudgeType, "CStringFilter.Judge"));
    };
    for (qsizetype i = 1; i < m_contained.size(); ++i) {
        if (!meets(m_contained[i]))
            return false;
    }
    // One match is enough to fail. An empty comparison text of type 0, 1 or 2 matches any buffer,
    // so adding one here makes Judge answer false.
    for (qsizetype i = 1; i < m_notContain.size(); ++i) {
        if (meets(m_notContain[i]))
            return false;
    }
    return true;
}

bool CStringFilter::ClearCondition()
{
    m_contained = ConditionList(1);
    m_notContain = ConditionList(1);
    return false;
}

typeStringCondition CStringFilter::LetStringCondition(const QString& vStr, qint32 vJudgeType) const
{
    return typeStringCondition{vStr, vJudgeType};
}

void CStringFilter::append(ConditionList& list, const QString& vStr, qint32 vJudgeType)
{
    // The new last index must still be a 16-bit count.
    toInt16(list.size(), "CStringFilter.AddCondition");
    // The size before appending is the new entry's index: 32767 still passes, while 32768 throws
    // and leaves the list unchanged.
    list.append(typeStringCondition{vStr, vJudgeType});
}

qint16 CStringFilter::AddContained(const QString& vStr, qint16 vJudgeType)
{
    append(m_contained, vStr, vJudgeType);
    return 0;
}

qint16 CStringFilter::AddNotContain(const QString& vStr, qint16 vJudgeType)
{
    append(m_notContain, vStr, vJudgeType);
    return 0;
}

void CStringFilter::describe(const ConditionList& list, QStringList& rList)
{
    QStringList out(list.size());
    // Type 1 with text "abc" becomes "1abc", with no separator between the two.
    for (qsizetype i = 1; i < list.size(); ++i)
        out[i] = QString::number(list[i].JudgeType) + list[i].JudgeStr;
    rList = out;
}

qint16 CStringFilter::GetContainedList(QStringList& rList) const
{
    describe(m_contained, rList);
    return 0;
}

qint16 CStringFilter::GetNotContainList(QStringList& rList) const
{
    describe(m_notContain, rList);
    return 0;
}

} // namespace OvLibrary
