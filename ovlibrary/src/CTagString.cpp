/*
 * Keeps named values in one text by searching for their opening and closing marks. Reading and
 * writing both go through FindElement; writing cuts the old element out and appends the new one,
 * so a changed element moves to the end. SetTagString2 and GetTagString2 first replace the stored
 * text, which stays replaced afterwards.
 */
#include "OvLibrary/CTagString.h"

#include "Int16Count.h"

namespace OvLibrary {

CTagString::CTagString(QObject* parent) : QObject(parent) {}

CTagString::~CTagString() = default;

QString CTagString::MakeTag(const QString& name, bool closing)
{
    return (closing ? QStringLiteral("</") : QStringLiteral("<")) + name + QLatin1Char('>');
}

QString CTagString::MakeElement(const QString& name, const QString& data, bool force)
{
    if (data.isEmpty() && !force)
        return QString();
    return MakeTag(name, false) + data + MakeTag(name, true);
}

std::optional<QString> CTagString::FindElement(const QString& name, bool remove)
{
    const QString open = MakeTag(name, false);
    const QString close = MakeTag(name, true);
    // Both marks are looked for before anything changes, so an overflow leaves Tag as it was.
    const qint16 b = findPosition16(m_tag, open, "CTagString.FindElement");
    const qint16 c = findPosition16(m_tag, close, "CTagString.FindElement");
    // Positions count from 1 and 0 means absent. If the first closing mark stands before the first
    // opening one, the element counts as missing even when a proper pair follows.
    if (b == 0 || c == 0 || b >= c)
        return std::nullopt;

    const qsizetype valueStart = b - 1 + open.size();
    // For "<a>xy</a>", b is 1, c is 6 and valueStart is 3, so 6 - 1 - 3 = 2 characters are taken:
    // "xy".
    const QString value = m_tag.mid(valueStart, qMax<qsizetype>(0, c - 1 - valueStart));
    if (remove)
        m_tag = m_tag.left(b - 1) + m_tag.mid(c - 1 + close.size());
    return value;
}

QString CTagString::SetTagString(const QString& vElementStr, const QString& vData)
{
    // The result is ignored because a missing element simply turns the call into an append.
    FindElement(vElementStr, true);
    m_tag += MakeElement(vElementStr, vData, false);
    return m_tag;
}

QString CTagString::GetTagString(const QString& vElementStr)
{
    // A missing element and an empty one give the same answer.
    return FindElement(vElementStr, false).value_or(QString());
}

QString CTagString::SetTagString2(const QString& vTag, const QString& vElementStr, const QString& vData)
{
    m_tag = vTag;
    return SetTagString(vElementStr, vData);
}

QString CTagString::GetTagString2(const QString& vTag, const QString& vElementStr)
{
    m_tag = vTag;
    return GetTagString(vElementStr);
}

} // namespace OvLibrary
