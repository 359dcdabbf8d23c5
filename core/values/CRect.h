#pragma once
// A rectangle of the drawing code (y upwards: in normal form top >= bottom) that clips points,
// circles, ellipses and line segments. An edge holding MissingValue is unset; a new rectangle has
// all four unset and is empty. An empty rectangle clips nothing: every point counts as inside.

#include "CPoint.h"

#include <cstdint>

class CRect {
public:
    double left;
    double top;
    double Right;
    double bottom;

    CRect();  // all edges unset
    CRect(double l, double t, double r, double b) : left(l), top(t), Right(r), bottom(b) {}

    // Copies the four edges of another rectangle.
    void Rect(const CRect& other) { *this = other; }
    // Sets left, top, Right and bottom.
    void Set(double l, double t, double r, double b) { left = l; top = t; Right = r; bottom = b; }
    void Clear();

    double Width() const { return Right - left; }
    double Height() const { return bottom - top; }  // negative in normal form

    // Into normal form: unset left clears all; left/Right and top/bottom swapped when reversed.
    void Optimize();
    // True when left is unset, left >= Right or top <= bottom.
    bool IsRectEmpty() const;
    // Inside with all bounds inclusive; always true for an empty rectangle.
    bool PtInRect(const CPoint& pt) const;
    // 2 wholly inside (or the rectangle is empty), 1 partly, 0 wholly outside.
    int16_t CircleInRect(const CPoint& centre, double radius) const;
    int16_t EllipseInRect(const CPoint& centre, double radiusX, double radiusY) const;
    // Clips the segment p1-p2 in place, first in x, then in y. A segment wholly outside gets both
    // ends cleared; an empty rectangle leaves them. Afterwards p1 is the end with the smaller y
    // (with the smaller x for a horizontal segment).
    void LineAdjust(CPoint& p1, CPoint& p2) const;
};
