/*
 * Tests points and ellipses against a rectangle and clips lines to it, with y upwards, so top is
 * the larger value. An empty rectangle means no limit: points count as inside and lines stay
 * unchanged. Callers with edges in unknown order should run Optimize first, since reversed edges
 * count as empty.
 */
#include "CRect.h"

#include "ValueMarkers.h"

#include <utility>

CRect::CRect() { Clear(); }

void CRect::Clear() { left = top = Right = bottom = MissingValue; }

void CRect::Optimize() {
    // Only left is tested as the marker for the whole rectangle.
    if (IsMissing(left)) {
        Clear();
        return;
    }
    if (left > Right) std::swap(left, Right);
    if (bottom > top) std::swap(top, bottom);
}

bool CRect::IsRectEmpty() const { return IsMissing(left) || left >= Right || !(top > bottom); }

bool CRect::PtInRect(const CPoint& pt) const {
    if (IsRectEmpty()) return true;
    return left <= pt.x && pt.x <= Right && bottom <= pt.y && pt.y <= top;
}

int16_t CRect::CircleInRect(const CPoint& centre, double radius) const {
    return EllipseInRect(centre, radius, radius);
}

// Answers 2 when the bounding box is wholly inside, 0 when it is wholly outside and 1 otherwise.
// The 1 is cautious: with edges 0 to 10, a circle at (11, 11) of radius 1.2 gets 1 although it
// misses the corner.
int16_t CRect::EllipseInRect(const CPoint& centre, double radiusX, double radiusY) const {
    const double cx = centre.x, cy = centre.y;
    const CPoint corners[] = {{cx - radiusX, cy - radiusY}, {cx - radiusX, cy + radiusY},
                              {cx + radiusX, cy + radiusY}, {cx + radiusX, cy - radiusY}};
    int inside = 0;
    for (const CPoint& c : corners) inside += PtInRect(c) ? 1 : 0;
    if (inside == 4) return 2;
    if (cx + radiusX < left || cx - radiusX > Right || cy + radiusY < bottom || cy - radiusY > top) return 0;
    return 1;
}

// Clips in x, then clips the result in y. The ends may come back exchanged, as p1 receives the one
// with the smaller y.
void CRect::LineAdjust(CPoint& p1, CPoint& p2) const {
    if (IsRectEmpty()) return;
    // Stage x: A is the end with the smaller x.
    CPoint a = p1.x <= p2.x ? p1 : p2;
    CPoint b = p1.x <= p2.x ? p2 : p1;
    if (!(a.x <= Right && left <= b.x)) {
        p1.Clear();
        p2.Clear();
        return;
    }
    // With left = 0, the line (-5, 0) to (5, 10) now starts at (0, 5). The condition implies a.x <
    // b.x, so the divisor is not zero.
    if (a.x < left && left <= b.x) a = CPoint(left, a.y + (b.y - a.y) * (left - a.x) / (b.x - a.x));
    if (a.x <= Right && Right < b.x) b = CPoint(Right, a.y + (b.y - a.y) * (Right - a.x) / (b.x - a.x));
    p1 = a;
    p2 = b;
    // Stage y: A is the end with the smaller y.
    a = p1.y <= p2.y ? p1 : p2;
    b = p1.y <= p2.y ? p2 : p1;
    // A line passing beyond a corner survives the x stage and is rejected here.
    if (!(a.y <= top && bottom <= b.y)) {
        p1.Clear();
        p2.Clear();
        return;
    }
    if (a.y < bottom && bottom <= b.y) a = CPoint(a.x + (b.x - a.x) * (bottom - a.y) / (b.y - a.y), bottom);
    if (a.y <= top && top < b.y) b = CPoint(a.x + (b.x - a.x) * (top - a.y) / (b.y - a.y), top);
    p1 = a;
    p2 = b;
}
