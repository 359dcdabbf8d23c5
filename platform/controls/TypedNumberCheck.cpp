/*
 * Checks each typed text against one of two rules fixed by the constructor, whole numbers in a
 * range or numbers on their way, and settles it by the same choice.
 */
#include "TypedNumberCheck.h"

TypedNumberCheck::TypedNumberCheck(const QString& pattern, bool withMarkers, bool withNegatives, QObject* parent)
    : QValidator(parent), m_markers(withMarkers), m_negatives(withNegatives), m_pattern(pattern)
{
}

TypedNumberCheck::TypedNumberCheck(const Runtime::NumberRange& wholeRange, QObject* parent)
    : QValidator(parent), m_whole(true), m_range{wholeRange.low, wholeRange.high, 0}
{
}

// The text stays as typed (a change here would clear the box's modified flag); leaving settles it.
QValidator::State TypedNumberCheck::validate(QString& input, int&) const
{
    // A null m_written means no text was set; Qt holds null equal to empty, so without the null
    // test an empty input would skip the rule.
    if (!m_written.isNull() && input == m_written) return Acceptable;
    const bool taken = m_whole ? Runtime::IsTypedWholeNumberText(input, m_range)
                               : Runtime::IsTypedNumberText(input, m_markers, m_negatives);
    return taken ? Acceptable : Invalid;
}

QString TypedNumberCheck::settled(const QString& typed) const
{
    return m_whole ? Runtime::SettleInRange(typed, m_range).text
                   : Runtime::SettleForPattern(typed, m_pattern, m_markers);
}
