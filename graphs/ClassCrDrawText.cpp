// ClassCrDraw: text primitives. A text is a text box on the report form or a text entity in
// the CAD drawing; its colour is the line colour.

#include "ClassCrDraw.h"

#include "Rounding.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <QStringView>

#include <cmath>

namespace {

constexpr double Pi = 3.1415926536;

int32_t round32(double v) { return Runtime::CLngRound(v); }

QString horizontalLetter(int32_t align) {
    switch (align) {
    case 0: return QStringLiteral("L");
    case 1: return QStringLiteral("R");
    case 2: return QStringLiteral("C");
    default: return QString();
    }
}

QString verticalLetter(int32_t align) {
    switch (align) {
    case 0: return QStringLiteral("U");
    case 1: return QStringLiteral("D");
    case 2: return QStringLiteral("C");
    default: return QString();
    }
}

// The characters of a text, a surrogate pair kept as one character.
QStringList characters(const QString& text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                          text.at(i + 1).isLowSurrogate();
        out << text.mid(i, pair ? 2 : 1);
        if (pair) ++i;
    }
    return out;
}

// Half-character steps a character takes: 1 for a single byte of the Japanese code page.
int halfSteps(const QString& ch) { return AnsiByteLength(ch) == 1 ? 1 : 2; }

// Angle reduced to (0, 360]: 0 becomes 360.
double reducedAngle(double angle) {
    const double a = std::fmod(angle, 360.0);
    return a <= 0 ? a + 360 : a;
}

// The form's text direction for an angle in (0, 360].
int32_t directionCode(double a) {
    if (a <= 45 || a > 315) return 0;
    if (a <= 135) return 3;
    if (a <= 225) return 1;
    return 2;
}

// Characters a vertical column writes turned by 270 degrees, and the half-width ones that
// also take only half a step.
bool turnedInColumn(const QString& ch) {
    static const QString turned = QStringLiteral("→～（）ー");
    return ch.size() == 1 && turned.contains(ch);
}
bool halfStepInColumn(const QString& ch) {
    return ch == QLatin1String(")") || ch == QLatin1String("(") || ch == QLatin1String("-");
}
// Small kana: set a little right of and above an upright character's place.
bool smallKana(const QString& ch) {
    static const QString kana = QStringLiteral("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ");
    return ch.size() == 1 && kana.contains(ch);
}

}  // namespace

double ClassCrDraw::drText(double vX, double vY, const QString& vStr, int32_t vAlignX,
                           int32_t vAlignY, int32_t vColor, int32_t vFillPattern,
                           int32_t vFillColor, bool v透過Flag, bool v枠Flag) {
    if (IsMissing(vX) || IsMissing(vY) || !std::isfinite(vX) || !std::isfinite(vY)) return 0;
    const double w = GetTextWidht(vStr);
    SetFillPattern(vFillPattern, vFillColor);
    ApplyLineColor(vColor);
    if (m_usesControl) {
        ReportForm& f = form();
        f.setTextDirection(0);
        f.setTransparent(v透過Flag ? -1 : 0);
        f.setFrame(v枠Flag ? -1 : 0);
        SetLine(1, 1, -1);
    } else {
        cad().SetTextAngle(0);
    }
    wText(vX, vY, vStr, vAlignX, vAlignY);
    return w / 100;
}

double ClassCrDraw::wText(double vX, double vY, const QString& vStr, int32_t vAlignX,
                          int32_t vAlignY) {
    if (!std::isfinite(vX) || !std::isfinite(vY)) return 0;
    const double w = GetTextWidht(vStr);
    const double h = m_fontHeight;
    CPoint p = ConvertPoint(CPoint(vX, vY));
    p.XY(p.x + m_offsetX, p.y + m_offsetY);
    if (m_usesControl) {
        SetLine(1, 1, -1);
        const double left = p.x - (vAlignX == 2 ? w / 2 : 0) - (vAlignX == 1 ? w : 0);
        const double top = p.y + (vAlignY == 2 ? h / 2 : 0) + (vAlignY == 1 ? h : 0);
        OutTextBox(round32(left * 100), round32((m_sheetHeight - top) * 100), round32(w * 100),
                   round32(h * 100), vStr);
    } else {
        cad().SetTextAlign((horizontalLetter(vAlignX) + verticalLetter(vAlignY)).left(2));
        cad().AddText(p.x * 100, p.y * 100, vStr);
    }
    return 0;
}

void ClassCrDraw::OutTextBox(int32_t x, int32_t y, int32_t width, int32_t height,
                             const QString& text) {
    form().textBox(ClampCoord(x), ClampCoord(y), ClampCoord(width), ClampCoord(height), text);
}

void ClassCrDraw::drTextH(double vX, double vY, const QString& vStr, int32_t vAlignX,
                          int32_t vAlignY, double vGap, int32_t vColor) {
    if (IsMissing(vX) || IsMissing(vY)) return;
    const QStringList chars = characters(vStr);
    const int b = AnsiByteLength(vStr);
    const double fw = m_fontWidth;
    // The text runs from the first character's left edge to the last one's right edge: the
    // gap follows every half step but those of the last character, so a full-width last
    // character does not add half a gap beyond the text's end.
    const int lastSteps = chars.isEmpty() ? 1 : halfSteps(chars.last());
    const double length = ((b - lastSteps) * vGap + b * fw) / 2;
    const double x0 = vX - (vAlignX == 2 ? length / 2 : 0) - (vAlignX == 1 ? length : 0);
    int k = 0;
    for (const QString& ch : chars) {
        drText(x0 + (fw + vGap) * k / 2, vY, ch, 0, vAlignY, vColor, -1, -1, false, false);
        k += halfSteps(ch);
    }
}

void ClassCrDraw::drTextV(double vX, double vY, const QString& vStr, int32_t vAlignX,
                          int32_t vAlignY, double vGap, int32_t vColor) {
    // A missing point draws nothing, also for the characters placed off the column's x.
    if (IsMissing(vX) || IsMissing(vY)) return;
    const QStringList chars = characters(vStr);
    const int n = int(chars.size());
    const double fw = m_fontWidth;
    const double length = (n - 1) * vGap + n * fw;
    const double s = Origin == 0 ? 1 : -1;  // a step down the page in the caller's y
    const double y0 = vY - s * (vAlignY == 1 ? length : vAlignY == 2 ? length / 2 : 0);
    const double xc = vX - (vAlignX == 2 ? fw / 2 : 0) - (vAlignX == 1 ? fw : 0);
    int k = 0;
    for (const QString& ch : chars) {
        const double y = y0 + s * (fw + vGap) * k / 2;
        k += 2;
        if (turnedInColumn(ch)) {
            drTextA000(xc + fw, y, ch, 270, vColor);
        } else if (smallKana(ch)) {
            drText(vX + fw / 7, y - s * fw / 4, ch, vAlignX, 0, vColor, -1, -1, false, false);
        } else if (halfStepInColumn(ch)) {
            drTextA000(xc + fw, y, ch, 270, vColor);
            k -= 1;
        } else {
            drText(vX, y, ch, vAlignX, 0, vColor, -1, -1, false, false);
        }
    }
}

void ClassCrDraw::drTextA000(double vX, double vY, const QString& vStr, double vAngle,
                             int32_t vColor) {
    if (IsMissing(vX) || IsMissing(vY) || !std::isfinite(vAngle)) return;
    const double a = reducedAngle(vAngle);
    ApplyLineColor(vColor);
    if (m_usesControl) {
        form().setTextDirection(directionCode(a));
    } else {
        cad().SetTextAlign(QStringLiteral("LU"));
        cad().SetTextAngle(a);
    }
    wText(vX, vY, vStr, 0, 0);
}

void ClassCrDraw::drTextA(double vX, double vY, const QString& vStr, double vAngle,
                          int32_t vColor) {
    if (IsMissing(vX) || IsMissing(vY) || !std::isfinite(vAngle)) return;
    const double a = reducedAngle(vAngle);
    ApplyLineColor(vColor);
    if (!m_usesControl) {
        cad().SetTextAlign(QStringLiteral("LU"));
        cad().SetTextAngle(a);
        wText(vX, vY, vStr, 0, 0);
        return;
    }
    form().setTextDirection(directionCode(a));
    const double theta = a * Pi / 180;
    const double fw = m_fontWidth;
    int k = 0;
    for (const QString& ch : characters(vStr)) {
        wText(vX + k * fw / 2 * std::cos(theta), vY - k * fw / 2 * std::sin(theta), ch, 0, 0);
        k += halfSteps(ch);
    }
}
