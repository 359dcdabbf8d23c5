// ClassCrDraw: line and figure primitives.

#include "ClassCrDraw.h"

#include "FigureWalk.h"
#include "PrintJob.h"
#include "QuSub01.h"
#include "Rounding.h"
#include "ValueMarkers.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwoPi = 6.2831853072;
constexpr double Pi = 3.1415926536;

int32_t round32(double v) { return Runtime::CLngRound(v); }

bool anyMissing(const CPoint& a, const CPoint& b) {
    return IsMissing(a.x) || IsMissing(a.y) || IsMissing(b.x) || IsMissing(b.y);
}

// True when every value is a finite number: an infinite or undefined one draws nothing.
template <class... T>
bool finite(T... values) {
    return (std::isfinite(values) && ...);
}

// The largest coordinate (mm) the report control takes.
constexpr double ControlLimit = 29999;

// The rectangle of what the report control can take, in the frame of the sent coordinates.
const CRect& controlRange() {
    static const CRect range(-ControlLimit, ControlLimit, ControlLimit, -ControlLimit);
    return range;
}

// An angle reduced to the open turn (-360, 360), its sign kept; smaller ones stay as they are.
double reduced(double degrees) { return std::fmod(degrees, 360.0); }

}  // namespace

// ---- Lines ------------------------------------------------------------------------------

void ClassCrDraw::drLine(double vX1, double vY1, double vX2, double vY2, int32_t vLineStyle,
                         int32_t vLineWidth, int32_t vLineColor) {
    UseLine(vLineStyle, vLineWidth, vLineColor);
    wLine(CPoint(vX1, vY1), CPoint(vX2, vY2));
    m_current = CPoint(vX2, vY2);
}

void ClassCrDraw::drMove(double vX, double vY) { m_current = CPoint(vX, vY); }

void ClassCrDraw::drLineTo(double vX, double vY, int32_t vLineStyle, int32_t vLineWidth,
                           int32_t vLineColor) {
    UseLine(vLineStyle, vLineWidth, vLineColor);
    wLine(m_current, CPoint(vX, vY));
    m_current = CPoint(vX, vY);
}

void ClassCrDraw::drLineToRel(double vX, double vY, int32_t vLineStyle, int32_t vLineWidth,
                              int32_t vLineColor) {
    UseLine(vLineStyle, vLineWidth, vLineColor);
    const CPoint target(m_current.x + vX, m_current.y + vY);
    wLine(m_current, target);
    m_current = target;
}

void ClassCrDraw::drBoxLine(double vX, double vY, double vW, double vH, int32_t vLineStyle,
                            int32_t vLineWidth, int32_t vLineColor) {
    drLine(vX, vY, vX, vY + vH, vLineStyle, vLineWidth, vLineColor);
    drLine(vX, vY + vH, vX + vW, vY + vH, vLineStyle, vLineWidth, vLineColor);
    drLine(vX + vW, vY + vH, vX + vW, vY, vLineStyle, vLineWidth, vLineColor);
    drLine(vX + vW, vY, vX, vY, vLineStyle, vLineWidth, vLineColor);
}

void ClassCrDraw::wLine(const CPoint& vP1, const CPoint& vP2) {
    wLine0(ConvertPoint(vP1), ConvertPoint(vP2));
}

// One segment in the internal frame: clipped to the draw area, moved by the offsets, sent.
// A segment reaching beyond the control's range is cut at its border, not bent by clamping.
void ClassCrDraw::wLine0(const CPoint& vP1, const CPoint& vP2) {
    if (anyMissing(vP1, vP2) || !finite(vP1.x, vP1.y, vP2.x, vP2.y)) return;
    CPoint p1 = vP1;
    CPoint p2 = vP2;
    m_drawArea.LineAdjust(p1, p2);
    if (IsMissing(p1.x) && IsMissing(p2.x)) return;
    p1.XY(p1.x + m_offsetX, p1.y + m_offsetY);
    p2.XY(p2.x + m_offsetX, p2.y + m_offsetY);
    if (m_usesControl && !(std::max({std::abs(p1.x), std::abs(p2.x), std::abs(m_sheetHeight - p1.y),
                                     std::abs(m_sheetHeight - p2.y)}) <= ControlLimit)) {
        CPoint s1(p1.x, m_sheetHeight - p1.y);
        CPoint s2(p2.x, m_sheetHeight - p2.y);
        const CPoint first = s1;
        controlRange().LineAdjust(s1, s2);
        if (IsMissing(s1.x) && IsMissing(s2.x)) return;
        // The cut keeps the segment's direction.
        if (std::hypot(s2.x - first.x, s2.y - first.y) < std::hypot(s1.x - first.x, s1.y - first.y)) std::swap(s1, s2);
        p1.XY(s1.x, m_sheetHeight - s1.y);
        p2.XY(s2.x, m_sheetHeight - s2.y);
    }
    if (m_usesControl)
        OutLine(p1.x * 100, (m_sheetHeight - p1.y) * 100, p2.x * 100, (m_sheetHeight - p2.y) * 100);
    else
        cad().AddLine(p1.x * 100, p1.y * 100, p2.x * 100, p2.y * 100);
}

void ClassCrDraw::OutLine(double x1, double y1, double x2, double y2) {
    form().line(ClampCoord(Runtime::RoundHalfEven(x1)), ClampCoord(Runtime::RoundHalfEven(y1)),
                ClampCoord(Runtime::RoundHalfEven(x2)), ClampCoord(Runtime::RoundHalfEven(y2)));
}

// ---- Arcs -------------------------------------------------------------------------------

void ClassCrDraw::drArc(double vX, double vY, double vR, double vAngleS, double vAngleE,
                        int32_t vLineStyle, int32_t vLineWidth, int32_t vLineColor) {
    UseLine(vLineStyle, vLineWidth, vLineColor);
    wArc(CPoint(vX, vY), vR, vAngleS, vAngleE);
}

// Angles in degrees, counter-clockwise from the x axis of the internal frame (y upward).
// Angles are taken within a turn; an arc of more than a turn is the whole circle.
void ClassCrDraw::wArc(const CPoint& vP, double vR, double vAngleS, double vAngleE) {
    if (IsMissing(vP.x) || IsMissing(vP.y)) return;
    if (!finite(vP.x, vP.y, vR, vAngleS, vAngleE)) return;
    const CPoint c = ConvertPoint(vP);
    const CPoint q(c.x + m_offsetX, c.y + m_offsetY);
    // A PDF job draws arcs as chains of segments; so does any job for an arc reaching beyond
    // what the report control takes.
    if (m_usesControl && (m_outType == OutTypePdf || exceedsControl(c, vR, vR))) {
        // The end lies at most one turn after the start: an end below the start moves up by
        // whole turns, one further away than a turn stops after one.
        const double sweep = vAngleS > vAngleE
                                 ? std::fmod(reduced(vAngleE) - reduced(vAngleS) + 720, 360.0)
                                 : std::min(vAngleE - vAngleS, 360.0);
        const double start = reduced(vAngleS);
        const double s = Runtime::RoundHalfEven(-start * 100) / 100 * Pi / 180;
        const double e = Runtime::RoundHalfEven(-(start + sweep) * 100) / 100 * Pi / 180;
        const double step = ArcStep(vR, 0);
        // The angles s, s - step, s - 2 step, ... while not below e - step / 2, counted by
        // index so that the chain always ends.
        const double points = std::floor((s - e + step / 2) / step) + 1;
        if (!(points <= FigureWalk::MaxSegments + 1) || exceedsControl(c, vR, vR)) {
            walkClipped(c, vR, vR, -s, -e, step);
            return;
        }
        CPoint previous;
        for (double i = 0; i < points; ++i) {
            const double theta = s - i * step;
            const CPoint point(c.x + vR * std::cos(theta), c.y - vR * std::sin(theta));
            if (i > 0) wLine0(previous, point);
            previous = point;
        }
    } else if (m_usesControl) {
        ReportForm& f = form();
        f.setFrame(-1);
        f.arc(0, round32(q.x * 100), round32((m_sheetHeight - q.y) * 100), round32(vR * 100),
              round32(vR * 100), round32(-reduced(vAngleS) * 100), round32(-reduced(vAngleE) * 100));
        f.setFrame(0);
    } else {
        double sweep = std::fmod(reduced(vAngleE) - reduced(vAngleS) + 720, 360.0);  // 0 < sweep <= 360
        if (sweep <= 0) sweep += 360;
        cad().AddArc(q.x * 100, q.y * 100, vR * 100, vAngleS, sweep);
    }
}

// ---- Circles and ellipses ---------------------------------------------------------------

void ClassCrDraw::drCircle(double vX, double vY, double vR, int32_t vLineStyle,
                           int16_t vLineWidth, int32_t vLineColor, int32_t vFillPattern,
                           int32_t vFillColor) {
    UseLine(vLineStyle, vLineWidth, vLineColor);
    SetFillPattern(vFillPattern, vFillColor);
    OutCircle(CPoint(vX, vY), vR);
}

void ClassCrDraw::drEllipse(double vX, double vY, double vRX, double vRY, int32_t vLineStyle,
                            int16_t vLineWidth, int32_t vLineColor, int32_t vFillPattern,
                            int32_t vFillColor) {
    UseLine(vLineStyle, vLineWidth, vLineColor);
    SetFillPattern(vFillPattern, vFillColor);
    OutEllipse(CPoint(vX, vY), vRX, vRY);
}

// A figure crossing the draw area goes as a closed chain of clipped segments. The chain
// always ends on its first point, also when the step does not divide the full turn.
void ClassCrDraw::outSegmentChain(const CPoint& centre, double rx, double ry, double step) {
    if (!(TwoPi / step <= FigureWalk::MaxSegments) || exceedsControl(centre, rx, ry)) {
        walkClipped(centre, rx, ry, 0, TwoPi, step);
        return;
    }
    const CPoint start(centre.x + rx, centre.y);
    CPoint previous = start;
    double theta = step;
    for (; theta <= TwoPi + 1e-9; theta += step) {
        const CPoint point(centre.x + rx * std::cos(theta), centre.y + ry * std::sin(theta));
        wLine0(previous, point);
        previous = point;
    }
    if (theta - step < TwoPi - 1e-9) wLine0(previous, start);
}

void ClassCrDraw::OutCircle(const CPoint& vP, double vR) {
    if (!finite(vP.x, vP.y, vR)) return;
    const CPoint c = ConvertPoint(vP);
    const int16_t k = m_drawArea.CircleInRect(c, vR);
    const CPoint q(c.x + m_offsetX, c.y + m_offsetY);
    if (k == 2 && m_usesControl && exceedsControl(c, vR, vR)) {
        outSegmentChain(c, vR, vR, ArcStep(vR, 0));
    } else if (k == 2) {
        if (m_usesControl) {
            form().setFrame(-1);
            OutEllipseShape(q.x * 100, (m_sheetHeight - q.y) * 100, vR * 100, vR * 100);
            form().setFrame(0);
        } else {
            cad().AddCircle(q.x * 100, q.y * 100, vR * 100);
        }
    } else if (k == 1) {
        outSegmentChain(c, vR, vR, ArcStep(vR, 0));
    }
}

void ClassCrDraw::OutEllipse(const CPoint& vP, double vRX, double vRY) {
    if (!finite(vP.x, vP.y, vRX, vRY)) return;
    const CPoint c = ConvertPoint(vP);
    const int16_t k = m_drawArea.EllipseInRect(c, vRX, vRY);
    const CPoint q(c.x + m_offsetX, c.y + m_offsetY);
    if (k == 2 && m_usesControl && !exceedsControl(c, vRX, vRY)) {
        form().setFrame(-1);
        OutEllipseShape(q.x * 100, (m_sheetHeight - q.y) * 100, vRX * 100, vRY * 100);
        form().setFrame(0);
    } else if (k == 1 || k == 2) {
        outSegmentChain(c, vRX, vRY, ArcStep(vRX, vRY));
    }
}

// True when a figure about the centre (internal frame) reaches beyond what the control takes.
bool ClassCrDraw::exceedsControl(const CPoint& centre, double rx, double ry) const {
    if (!m_usesControl) return false;
    const double x = centre.x + m_offsetX;
    const double y = m_sheetHeight - (centre.y + m_offsetY);
    return !(std::abs(x) + std::abs(rx) <= ControlLimit && std::abs(y) + std::abs(ry) <= ControlLimit);
}

// The parts of a huge figure near the draw area, or near the sheet when no area is set.
void ClassCrDraw::walkClipped(const CPoint& centre, double rx, double ry, double from, double to,
                              double step) {
    constexpr double margin = 10;
    CRect clip = m_drawArea;
    if (clip.IsRectEmpty())
        clip = CRect(-m_offsetX, m_sheetHeight - m_offsetY, m_sheetWidth - m_offsetX, -m_offsetY);
    clip = CRect(clip.left - margin, clip.top + margin, clip.Right + margin, clip.bottom - margin);
    FigureWalk::WalkVisible(centre, rx, ry, from, to, step, clip,
                            [this](const CPoint& a, const CPoint& b) { wLine0(a, b); });
}

void ClassCrDraw::OutEllipseShape(double x, double y, double rx, double ry) {
    form().ellipse(ClampCoord(Runtime::RoundHalfEven(x)), ClampCoord(Runtime::RoundHalfEven(y)),
                   ClampCoord(Runtime::RoundHalfEven(rx)), ClampCoord(Runtime::RoundHalfEven(ry)));
}

// ---- Mark, picture, grid ----------------------------------------------------------------

// Raw form coordinates: hundredths of a millimetre, y downward; no Origin, no offsets.
void ClassCrDraw::drMark(double vX1, double vY1, int16_t vType, double vRadius,
                         int16_t vLineWidth, int32_t vLineColor) {
    if (IsMissing(vX1) || IsMissing(vY1) || !finite(vX1, vY1, vRadius)) return;
    const int32_t x = round32(vX1 * 100);
    const int32_t y = round32(vY1 * 100);
    const int32_t r = round32(vRadius * 100);
    if (vLineWidth != -1 || vLineColor != -1) SetLine(m_lineType, vLineWidth, vLineColor);
    if (vType != 3) return;
    ReportForm& f = form();
    f.line(x, y, x, y - r);
    f.line(x, y, round32(x - 0.1 * r), round32(y - 0.3 * r));
    f.line(x, y, round32(x + 0.1 * r), round32(y - 0.3 * r));
}

void ClassCrDraw::drImage(double vX, double vY, double vWidth, double vHeight,
                          const QString& vFileName) {
    if (IsMissing(vX) || IsMissing(vY) || IsMissing(vWidth) || IsMissing(vHeight)) return;
    if (!finite(vX, vY, vWidth, vHeight)) return;
    if (!QFileInfo(vFileName).isFile() || !m_usesControl) return;
    form().picture(round32(vX * 100), round32(vY * 100), round32(vWidth * 100),
                   round32(vHeight * 100), vFileName);
}

// A millimetre grid every 10 mm over the whole page; every 100 mm a wide magenta line.
void ClassCrDraw::dr方眼() {
    if (!m_usesControl) {
        cad().SetLayerGroup(15);
        cad().SetLayerGroupName(QStringLiteral("基準線"));
        cad().SetLayer(14);
        cad().SetLayerName(QStringLiteral("方眼"));
    }
    const auto style = [this](double v, int32_t& width, int32_t& colour) {
        if (Runtime::CLngRound(v) % 100 == 0) {
            width = m_usesControl ? 3 : 1;
            colour = RGB(255, 200, 255);
        } else {
            width = 1;
            colour = RGB(255, 200, 200);
        }
    };
    int32_t w = 0;
    int32_t c = 0;
    for (int i = 0; i * 10.0 <= m_sheetWidth; ++i) {
        const double x = i * 10.0;
        style(x, w, c);
        drLine(x, 0, x, m_sheetHeight, 1, w, c);
    }
    for (int i = 0; i * 10.0 <= m_sheetHeight; ++i) {
        const double y = i * 10.0;
        style(y, w, c);
        drLine(0, y, m_sheetWidth, y, 1, w, c);
    }
    if (!m_usesControl) {
        cad().SetLayer(0);
        cad().SetLayerGroup(0);
    }
}
