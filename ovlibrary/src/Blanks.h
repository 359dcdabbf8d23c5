#pragma once
// Trimming of blanks: only U+0020, never tabs or the full-width blank.

#include <QString>

namespace OvLibrary {

inline QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace OvLibrary
