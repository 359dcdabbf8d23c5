#include "NumberMarkers.h"

#include "TextNarrowing.h"

namespace Runtime {

namespace {

// Removes U+0020 blanks (only those) at both ends.
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

}  // namespace

QString NarrowedCellText(const QString& text) { return trimBlanks(NarrowText(trimBlanks(text).toUpper())); }

NumberMarker ReadNumberMarker(const QString& text)
{
    const QString t = NarrowedCellText(text);
    if (t.isEmpty()) return NumberMarker::Blank;
    if (t == QLatin1String("NP")) return NumberMarker::Np;
    if (t == QLatin1String("-")) return NumberMarker::Dash;
    return NumberMarker::None;
}

QString MarkerShownText(NumberMarker marker)
{
    switch (marker) {
    case NumberMarker::Np: return QStringLiteral("NP");
    case NumberMarker::Dash: return QStringLiteral("－");
    case NumberMarker::None:
    case NumberMarker::Blank: break;
    }
    return {};
}

}  // namespace Runtime
