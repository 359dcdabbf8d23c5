#pragma once
// A graph canvas on a picture box: a rectangle of data coordinates (optionally with a base-10
// logarithmic x axis) mapped linearly onto a frame of the picture, with lines, boxes, circles,
// marks and anchored, optionally rotated and underlined texts. Members ending in D take data
// coordinates, members ending in G picture coordinates (twips, y downwards).

#include "CPoint.h"
#include "CRect.h"
#include "CRotator.h"

#include <QString>

#include <cstdint>
#include <memory>

class PictureBox;

class CPicGraph {
public:
    CRect GraphRect;  // the frame in picture coordinates (top < bottom)
    CRect DataRect;   // the data values at the frame's edges (logarithms of x when logarithmic)

    void SetPicBox(PictureBox* qPicBox) { m_picture = qPicBox; }
    void Cls();
    void setFontSize(int16_t size) { m_fontSize = size; }
    int16_t FontSize() const { return m_fontSize; }

    // GraphRect from its upper-left corner and size; call before SetDataRect.
    void SetFrame(const CPoint& OffsetPoint, double FrameWidth, double FrameHeight);
    // 0 to 5 give the greys RGB(50v, 50v, 50v); any other value is a colour as it stands.
    static int32_t cvColor(int32_t vColor);
    void SetDataRect(double qLeft, double qTop, double qRight, double qBottom);
    // Picture units per data unit; 1 for a data range of zero width or height.
    void CompScale();
    void Drawframe(int32_t vDrawStyleConstants, int32_t vLineColor);
    void setLogarithmicX(bool logarithmic) { m_logarithmicX = logarithmic; }

    // Data to picture and back; a MissingValue coordinate stays MissingValue.
    void GraphPoint(const CPoint& vDataPoint, CPoint& rtnPoint) const;
    void PointGraph(const CPoint& vPraphPoint, CPoint& rtnPoint) const;

    void LineD2(double x1, double y1, double x2, double y2, int32_t vLineType, int32_t vLineColor);
    void BoxD(const CPoint& StartPoint, const CPoint& EndPoint, int32_t vLineType, int32_t vLineColor,
              int16_t vLineWidth, bool vCrossFlag);
    void LineD(const CPoint& StartPoint, const CPoint& EndPoint, int32_t vLineType, int32_t vLineColor,
               int16_t vLineWidth);
    void LineG2(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t vLineType, int32_t vLineColor,
                int16_t vLineWidth);
    // A line widened by whole screen pixels when horizontal or vertical; nothing at a missing point.
    void LineG(const CPoint& StartPoint, const CPoint& EndPoint, int32_t vLineType, int32_t vLineColor,
               int16_t vLineWidth);
    void CircleD(const CPoint& vCrnter, double vRadius, int32_t vLineColor, bool vFillFlag);
    void CircleG(const CPoint& vCrnter, double vRadius, int32_t vLineColor, bool vFillFlag);
    void MarkD(const CPoint& vCrnter, int16_t vType, double vRadius, int32_t vLineColor);
    // 0 a dot, 1 a plus, 2 a cross, 3 a downward arrow with its tip at the centre.
    void MarkG(const CPoint& vCrnter, int16_t vType, double vRadius, int32_t vLineColor);
    void TextD(const QString& vStr, const CPoint& vPoint, int32_t vPosType, double vRotate, int16_t TxtSize,
               bool UnderLine, double OffX, double OffY);
    // The text anchored at the point by vPosType (0 to 8: upper-left, top centre, upper-right, left
    // middle, centre, right middle, lower-left, bottom centre, lower-right; others lower-left),
    // turned counter-clockwise about it by vRotate degrees.
    void TextG(const QString& vStr, const CPoint& vPoint, int32_t vPosType, double vRotate, int16_t TxtSize,
               bool UnderLine);

private:
    PictureBox* m_picture = nullptr;
    int16_t m_fontSize = 9;
    bool m_logarithmicX = false;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    std::unique_ptr<CRotator> m_rotator;
};
