#include "OvLibrary/CString.h"

#include "Blanks.h"
#include "Int16Count.h"
#include "OvLibrary/OvError.h"
#include "RuntimeBridge.h"

#include <charconv>
#include <system_error>

namespace OvLibrary {

namespace {

constexpr double NoDateValue = 1e-20;

// True for a number text whose value lies beyond the Double range ("1e400", "-1e400"), which
// the runtime's reading gives as 0.
bool beyondDoubleRange(const QString& text)
{
    QByteArray digits;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        digits += c == QLatin1Char('d') || c == QLatin1Char('D') ? 'e' : char(c.toLatin1());
    }
    if (digits.startsWith('+'))
        digits.remove(0, 1);
    double value = 0;
    const auto result = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    return result.ec == std::errc::result_out_of_range && !digits.contains("e-") && !digits.contains("E-");
}

// A width or precision text as the whole 16-bit number it rounds to.
qint16 wholeNumberArgument(const QString& text)
{
    const std::optional<double> number = RuntimeBridge::readNumber(text);
    if (!number)
        throw OvError(OvError::TypeMismatch, QStringLiteral("CString.PrintF"));
    if (beyondDoubleRange(text))
        throw OvError(OvError::Overflow, QStringLiteral("CString.PrintF"));
    return toInt16(qint64(RuntimeBridge::roundHalfEven(qBound(-1e9, *number, 1e9))), "CString.PrintF");
}

} // namespace

CString::CString(QObject* parent) : QObject(parent) {}

CString::~CString() = default;

QString CString::Version() const
{
    return QStringLiteral("VER.:") + QStringLiteral("1.00");
}

bool CString::Compare(const QString& vStr, qint16 vType) const
{
    const qsizetype n = vStr.size();
    switch (vType) {
    case 1:
        return m_buffer.left(n) == vStr;
    case 2:
        return m_buffer.right(n) == vStr;
    case 3:
        return m_buffer == vStr;
    default:
        return m_buffer.contains(vStr);
    }
}

QString CString::Format1(const QVariant& vExpression, const QString& vformat)
{
    m_buffer = RuntimeBridge::format(vExpression, vformat);
    return m_buffer;
}

qint32 CString::TrimLen(const QString& vStr_) const
{
    return qint32(trimBlanks(RuntimeBridge::narrow(textOrBuffer(vStr_))).size());
}

double CString::CDate2(const QString& vStr) const
{
    const QString text = textOrBuffer(vStr);
    if (TrimLen(text) == 0)
        return NoDateValue;
    return RuntimeBridge::readDate(text).value_or(NoDateValue);
}

qint16 CString::StrDivide(const QString& vStr, const QString& vDivideStr, QStringList& rtnStr) const
{
    QStringList parts(1);  // index 0 stays empty
    QString rest = trimBlanks(vStr);
    const auto holdsAPart = [this](const QString& text) { return !text.isEmpty() && TrimLen(text) > 0; };
    // An empty separator does not split. When the last slot is due and more than one part is
    // left, that slot takes the unsplit remainder.
    while (!vDivideStr.isEmpty() && parts.size() <= MaxDivideParts) {
        const qint16 at = findPosition16(rest, vDivideStr, "CString.StrDivide");
        if (at == 0)
            break;
        const QString after = trimBlanks(rest.mid(at - 1 + vDivideStr.size()));
        if (parts.size() == MaxDivideParts && holdsAPart(after))
            break;
        parts.append(rest.left(at - 1));
        rest = after;
    }
    if (holdsAPart(rest))
        parts.append(rest);
    rtnStr = parts;
    return qint16(parts.size() - 1);
}

QString CString::PrintF(double vData, const QString& vWidth, const QString& vPrecision)
{
    const qint16 width = wholeNumberArgument(vWidth);
    const qint16 precision = wholeNumberArgument(vPrecision);
    if (width < 0)
        throw OvError(OvError::InvalidProcedureCall, QStringLiteral("CString.PrintF"));

    QString fraction;
    if (RuntimeBridge::readNumber(vPrecision).value_or(0) > 0)
        fraction = QLatin1Char('.') + QString(qMax<qint16>(precision, 0), QLatin1Char('0'));
    const QString picture = (QString(width, QLatin1Char('#')) + QLatin1Char('0') + fraction).right(width);

    // Right-aligned in the field; a number wider than the field loses its leading characters.
    const QString formatted = RuntimeBridge::format(vData, picture);
    m_buffer = (QString(width, QLatin1Char(' ')) + formatted).right(width);
    return m_buffer;
}

qint16 CString::ExStr(const QString& vStr, QStringList& rExStr) const
{
    QStringList links;
    QString rest = vStr;
    for (;;) {
        const qint16 at = findPosition16(rest, QStringLiteral("http"), "CString.ExStr");
        if (at == 0)
            break;
        const QString tail = rest.mid(at - 1);
        const qint16 length = FindLinkEnd(tail);
        links.append(tail.left(length));
        toInt16(links.size(), "CString.ExStr");
        rest = tail.mid(length);
    }
    if (links.isEmpty())
        return 0;

    // Index 0 keeps what the caller had there; the links follow it.
    const QString first = rExStr.isEmpty() ? QString() : rExStr.first();
    rExStr = QStringList{first} + links;
    return qint16(links.size());
}

qint16 CString::FindLinkEnd(const QString& text)
{
    // A link ends before the first blank or CR (a CR LF pair starts with its CR).
    qsizetype end = 0;
    while (end < text.size() && text[end] != QLatin1Char(' ') && text[end] != QLatin1Char('\r'))
        ++end;
    return toInt16(end, "CString.ExStr");
}

} // namespace OvLibrary
