// The graph canvas on a picture box: mapping from data to twips, lines, boxes, marks and texts.

#include "CPicGraph.h"

#include "MathSub01.h"
#include "PictureBox.h"
#include "Rounding.h"
#include "ValueMarkers.h"

#include <cmath>

namespace {

// Goes straight into ForeColor and, for underlines, through cvColor, where grey index 0 is black
// too, so text and underline match.
constexpr int32_t Black = 0;

// Returns the turned point by value; TextG uses it for the text start and both underline ends, so
// all three turn about the same anchor.
CPoint rotated(double x, double y, const CPoint& centre, double degrees)
{
    CPoint result;
    RotatePoint(result, CPoint(x, y), centre, degrees);
    return result;
}

} // namespace

void CPicGraph::Cls()
{
    if (m_picture) m_picture->Cls();
}

void CPicGraph::SetFrame(const CPoint& OffsetPoint, double FrameWidth, double FrameHeight)
{
    // The scales are not renewed here: until SetDataRect or CompScale runs, points are still
    // mapped with those of the previous frame.
    GraphRect.Set(OffsetPoint.x, OffsetPoint.y, OffsetPoint.x + FrameWidth, OffsetPoint.y + FrameHeight);
}

int32_t CPicGraph::cvColor(int32_t vColor)
{
    if (vColor >= 0 && vColor <= 5) {
        // Index 3 gives 150 in each channel, that is 9868950. The colour values 1 to 5 themselves,
        // nearly black reds, cannot be reached this way.
        const int32_t grey = 50 * vColor;
        return grey + 256 * grey + 65536 * grey;
    }
    return vColor;
}

void CPicGraph::SetDataRect(double qLeft, double qTop, double qRight, double qBottom)
{
    // The edges are converted once, here, while GraphPoint and PointGraph test the flag at each
    // call. Set the flag first, or logarithms get mapped against plain edges. With it on, an x
    // range of 1 to 1000 is kept as 0 to 3.
    if (m_logarithmicX) {
        qLeft = SafeLog10(qLeft);
        qRight = SafeLog10(qRight);
    }
    DataRect.Set(qLeft, qTop, qRight, qBottom);
    CompScale();
}

void CPicGraph::CompScale()
{
    // A frame 6000 twips wide over a data width of 3 gives 2000 twips per unit. The fallback of 1
    // avoids a division by zero and leaves PointGraph, which divides by the scale, a usable value.
    m_scaleX = DataRect.Width() == 0 ? 1.0 : GraphRect.Width() / DataRect.Width();
    m_scaleY = DataRect.Height() == 0 ? 1.0 : GraphRect.Height() / DataRect.Height();
}

void CPicGraph::Drawframe(int32_t vDrawStyleConstants, int32_t vLineColor)
{
    const CPoint upperLeft(GraphRect.left, GraphRect.top);
    const CPoint upperRight(GraphRect.Right, GraphRect.top);
    const CPoint lowerRight(GraphRect.Right, GraphRect.bottom);
    const CPoint lowerLeft(GraphRect.left, GraphRect.bottom);
    // Runs clockwise around the frame, each side starting where the last one ended.
    LineG(upperLeft, upperRight, vDrawStyleConstants, vLineColor, 1);
    LineG(upperRight, lowerRight, vDrawStyleConstants, vLineColor, 1);
    LineG(lowerRight, lowerLeft, vDrawStyleConstants, vLineColor, 1);
    LineG(lowerLeft, upperLeft, vDrawStyleConstants, vLineColor, 1);
}

void CPicGraph::GraphPoint(const CPoint& vDataPoint, CPoint& rtnPoint) const
{
    const double x = m_logarithmicX ? SafeLog10(vDataPoint.x) : vDataPoint.x;
    // With a logarithmic axis starting at 0, a scale of 2000 and a frame edge at 500, x = 100
    // becomes 2 and lands at 4500.
    const double gx = (x - DataRect.left) * m_scaleX + GraphRect.left;
    const double gy = (vDataPoint.y - DataRect.top) * m_scaleY + GraphRect.top;
    // Missing values are tested per coordinate on the input, so one missing coordinate leaves the
    // other mapped. Both results are ready before rtnPoint is written, so the same object may
    // serve as input and output.
    rtnPoint.x = IsMissing(vDataPoint.x) ? MissingValue : gx;
    rtnPoint.y = IsMissing(vDataPoint.y) ? MissingValue : gy;
}

void CPicGraph::PointGraph(const CPoint& vPraphPoint, CPoint& rtnPoint) const
{
    const double x = (vPraphPoint.x - GraphRect.left) / m_scaleX + DataRect.left;
    const double y = (vPraphPoint.y - GraphRect.top) / m_scaleY + DataRect.top;
    // The power of ten undoes the logarithm last: 4500 in the example of GraphPoint gives 2 and
    // then 100.
    rtnPoint.x = IsMissing(vPraphPoint.x) ? MissingValue : (m_logarithmicX ? std::pow(10.0, x) : x);
    rtnPoint.y = IsMissing(vPraphPoint.y) ? MissingValue : y;
}

void CPicGraph::LineD2(double x1, double y1, double x2, double y2, int32_t vLineType, int32_t vLineColor)
{
    LineD(CPoint(x1, y1), CPoint(x2, y2), vLineType, vLineColor, 1);
}

void CPicGraph::BoxD(const CPoint& StartPoint, const CPoint& EndPoint, int32_t vLineType, int32_t vLineColor,
                     int16_t vLineWidth, bool vCrossFlag)
{
    CPoint g1;
    CPoint g2;
    GraphPoint(StartPoint, g1);
    GraphPoint(EndPoint, g2);
    // The corners are combined from two mapped points, so opposite corners in either order will
    // do, and the sides share exactly equal coordinates, which LineG needs to widen them.
    const CPoint c0(g1.x, g1.y);
    const CPoint c1(g2.x, g1.y);
    const CPoint c2(g2.x, g2.y);
    const CPoint c3(g1.x, g2.y);
    LineG(c0, c1, vLineType, vLineColor, vLineWidth);
    LineG(c1, c2, vLineType, vLineColor, vLineWidth);
    LineG(c2, c3, vLineType, vLineColor, vLineWidth);
    LineG(c3, c0, vLineType, vLineColor, vLineWidth);
    if (vCrossFlag) {
        // Slanting diagonals come out as single lines whatever vLineWidth is, since LineG widens
        // only horizontal and vertical ones.
        LineG(c0, c2, vLineType, vLineColor, vLineWidth);
        LineG(c1, c3, vLineType, vLineColor, vLineWidth);
    }
}

void CPicGraph::LineD(const CPoint& StartPoint, const CPoint& EndPoint, int32_t vLineType, int32_t vLineColor,
                      int16_t vLineWidth)
{
    CPoint g1;
    CPoint g2;
    GraphPoint(StartPoint, g1);
    GraphPoint(EndPoint, g2);
    LineG(g1, g2, vLineType, vLineColor, vLineWidth);
}

void CPicGraph::LineG2(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t vLineType, int32_t vLineColor,
                       int16_t vLineWidth)
{
    LineG(CPoint(x1, y1), CPoint(x2, y2), vLineType, vLineColor, vLineWidth);
}

void CPicGraph::LineG(const CPoint& StartPoint, const CPoint& EndPoint, int32_t vLineType, int32_t vLineColor,
                      int16_t vLineWidth)
{
    if (!m_picture || StartPoint.IsCleared() || EndPoint.IsCleared()) return;
    m_picture->DrawStyle = vLineType;
    const int32_t c = cvColor(vLineColor);
    const int w = vLineWidth;
    if (w == 1) {
        m_picture->Line(StartPoint.x, StartPoint.y, EndPoint.x, EndPoint.y, c);
        return;
    }
    // The offsets run from 1 - f to w - f pixels: width 3 gives 0, 1 and 2, width 4 gives -1 to 2.
    // The surplus thus lies to the right or below. At 15 twips per pixel, width 3 shifts by 0, 15
    // and 30.
    const int f = static_cast<int>(std::floor(w / 2.0));
    // The comparison is exact: ends that differ by a fraction of a twip count as slanting and get
    // a single line.
    if (StartPoint.x == EndPoint.x) {
        for (int i = 1; i <= w; ++i) {
            const double d = Runtime::CLngRound((i - f) * m_picture->TwipsPerPixelX());
            m_picture->Line(StartPoint.x + d, StartPoint.y, EndPoint.x + d, EndPoint.y, c);
        }
    } else if (StartPoint.y == EndPoint.y) {
        for (int i = 1; i <= w; ++i) {
            const double d = Runtime::CLngRound((i - f) * m_picture->TwipsPerPixelY());
            m_picture->Line(StartPoint.x, StartPoint.y + d, EndPoint.x, EndPoint.y + d, c);
        }
    } else {
        m_picture->Line(StartPoint.x, StartPoint.y, EndPoint.x, EndPoint.y, c);
    }
}

void CPicGraph::CircleD(const CPoint& vCrnter, double vRadius, int32_t vLineColor, bool vFillFlag)
{
    CPoint centre;
    GraphPoint(vCrnter, centre);
    // Only the centre is mapped; the radius stays in picture units, so the circle keeps its size
    // and shape on any data scale.
    CircleG(centre, vRadius, vLineColor, vFillFlag);
}

void CPicGraph::CircleG(const CPoint& vCrnter, double vRadius, int32_t vLineColor, bool vFillFlag)
{
    if (!m_picture || vCrnter.IsCleared()) return;
    const int32_t c = cvColor(vLineColor);
    if (vFillFlag) {
        m_picture->FillColor = c;
        m_picture->FillStyle = 0;
    } else {
        // Style 1 leaves the circle hollow. It is set explicitly because the picture box would
        // otherwise still hold the solid style of an earlier filled circle.
        m_picture->FillStyle = 1;
    }
    m_picture->Circle(vCrnter.x, vCrnter.y, vRadius);
}

void CPicGraph::MarkD(const CPoint& vCrnter, int16_t vType, double vRadius, int32_t vLineColor)
{
    CPoint centre;
    GraphPoint(vCrnter, centre);
    // As with CircleD, the radius is passed on unscaled, so marks keep their size when the data
    // range changes.
    MarkG(centre, vType, vRadius, vLineColor);
}

void CPicGraph::MarkG(const CPoint& vCrnter, int16_t vType, double vRadius, int32_t vLineColor)
{
    if (vCrnter.IsCleared()) return;
    const double cx = vCrnter.x;
    const double cy = vCrnter.y;
    const double r = vRadius;
    // All strokes go through LineG with style 0 and width 1, which also covers the case of no
    // picture box.
    const auto line = [&](double x1, double y1, double x2, double y2) {
        LineG(CPoint(x1, y1), CPoint(x2, y2), 0, vLineColor, 1);
    };
    switch (vType) {
    case 0:
        // The dot ignores the radius: two strokes reaching 1 twip from the centre each way.
        line(cx - 1, cy - 1, cx + 1, cy + 1);
        line(cx - 1, cy + 1, cx + 1, cy - 1);
        break;
    case 1:
        line(cx, cy - r, cx, cy + r);
        line(cx - r, cy, cx + r, cy);
        break;
    case 2:
        line(cx - r, cy - r, cx + r, cy + r);
        line(cx - r, cy + r, cx + r, cy - r);
        break;
    case 3:
        // y grows downwards, so the shaft rises from the centre by r. For r = 100 the barbs end 20
        // to either side and 30 above the tip.
        line(cx, cy, cx, cy - r);
        line(cx, cy, cx - 0.2 * r, cy - 0.3 * r);
        line(cx, cy, cx + 0.2 * r, cy - 0.3 * r);
        break;
    default:
        break;
    }
}

void CPicGraph::TextD(const QString& vStr, const CPoint& vPoint, int32_t vPosType, double vRotate, int16_t TxtSize,
                      bool UnderLine, double OffX, double OffY)
{
    CPoint point;
    GraphPoint(vPoint, point);
    // The offsets are added after the mapping, so they are picture units, and the shifted point is
    // also the one the text turns about.
    point.x += OffX;
    point.y += OffY;
    TextG(vStr, point, vPosType, vRotate, TxtSize, UnderLine);
}

void CPicGraph::TextG(const QString& vStr, const CPoint& vPoint, int32_t vPosType, double vRotate, int16_t TxtSize,
                      bool UnderLine)
{
    if (!m_picture) return;
    // Has to come before the measuring, since width and height depend on the font size.
    m_picture->FontSize = TxtSize;
    const double w = m_picture->TextWidth(vStr);
    const double h = m_picture->TextHeight(vStr);
    double x = vPoint.x;
    double y = vPoint.y;
    // Moves x and y from the anchor to the upper-left corner of the unturned text. A text of 600
    // by 200 centred (4) on 1000, 1000 starts at 700, 900. Position 6, lower-left, is handled by
    // the default.
    switch (vPosType) {
    case 0: break;
    case 1: x -= w / 2; break;
    case 2: x -= w; break;
    case 3: y -= h / 2; break;
    case 4: x -= w / 2; y -= h / 2; break;
    case 5: x -= w; y -= h / 2; break;
    case 7: x -= w / 2; y -= h; break;
    case 8: x -= w; y -= h; break;
    default: y -= h; break;
    }
    // Printing begins at the current position, so the corner itself must first be carried round
    // the anchor; turning the letters alone would pull the text off its anchor.
    const CPoint start = rotated(x, y, vPoint, vRotate);
    m_picture->CurrentX = start.x;
    m_picture->CurrentY = start.y;
    m_picture->ForeColor = Black;
    if (vRotate != 0) {
        // Created with the first turned text and then reused; the device is handed over each time
        // because SetPicBox may have changed the picture box since.
        if (!m_rotator) m_rotator = std::make_unique<CRotator>();
        m_rotator->Device(m_picture);
        m_rotator->setAngle(Runtime::CIntRound(vRotate));
        m_rotator->Label(vStr);
    } else {
        m_picture->Print(vStr, 0);
    }
    if (UnderLine) {
        // The underline is the lower edge of the unturned text box, turned like the start: in the
        // centred example it runs from 700, 1100 to 1300, 1100 before turning.
        const CPoint from = rotated(x, y + h, vPoint, vRotate);
        const CPoint to = rotated(x + w, y + h, vPoint, vRotate);
        LineG(from, to, 0, Black, 1);
    }
}
