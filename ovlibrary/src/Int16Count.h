#pragma once
// The library's positions and counts are 16-bit, as its interface declares them:
// a value that does not fit raises an overflow error instead of wrapping.

#include "OvLibrary/OvError.h"

#include <QString>
#include <cstdint>

namespace OvLibrary {

inline qint16 toInt16(qint64 value, const char* member)
{
    if (value > INT16_MAX || value < INT16_MIN)
        throw OvError(OvError::Overflow, QString::fromLatin1(member));
    return static_cast<qint16>(value);
}

// 1-based position of needle in text (0 when absent), as a 16-bit count.
inline qint16 findPosition16(const QString& text, const QString& needle, const char* member)
{
    const qsizetype index = text.indexOf(needle);
    return index < 0 ? 0 : toInt16(index + 1, member);
}

} // namespace OvLibrary
