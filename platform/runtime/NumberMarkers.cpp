/*
 * Compares a cell's normalised text with one spelling per marker; the dash is matched as ASCII but
 * shown full-width, a form the reader accepts again.
 */
#include "NumberMarkers.h"

#include "TextNarrowing.h"

namespace Runtime {

QString NarrowedCellText(const QString& text) { return TrimBlanks(NarrowText(TrimBlanks(text).toUpper())); }

NumberMarker ReadNumberMarker(const QString& text)
{
    const QString t = NarrowedCellText(text);
    if (t.isEmpty()) return NumberMarker::Blank;
    if (t == QLatin1String("NP")) return NumberMarker::Np;
    if (t == QLatin1String("-")) return NumberMarker::Dash;
    // Not a promise that a number is there: "abc" ends here too.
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
