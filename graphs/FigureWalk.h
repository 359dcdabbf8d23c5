#pragma once
// Arcs and ellipses drawn as chains of segments when the figure is far larger than a sheet:
// only the parts near a clip rectangle are walked, in a bounded number of segments.

#include "CPoint.h"
#include "CRect.h"

#include <functional>
#include <utility>
#include <vector>

namespace FigureWalk {

// More segments than this for one figure are never drawn: a sheet cannot show them.
inline constexpr double MaxSegments = 4096;

// The point of the axis-aligned ellipse at the angle (radians, counter-clockwise).
CPoint PointAt(const CPoint& centre, double rx, double ry, double angle);

// The angle ranges within [from, to] (to - from at most one turn) where the ellipse lies inside
// the rectangle, borders included, in increasing order. A non-normal rectangle gives none.
std::vector<std::pair<double, double>> VisibleRanges(const CPoint& centre, double rx, double ry, double from,
                                                     double to, const CRect& clip);

// Sends the chain of the ellipse from `from` to `to` to the sink, only over its visible ranges,
// each range split evenly into segments no longer than `step` while the whole stays within
// MaxSegments (the step grows when it would not).
void WalkVisible(const CPoint& centre, double rx, double ry, double from, double to, double step,
                 const CRect& clip, const std::function<void(const CPoint&, const CPoint&)>& sink);

}  // namespace FigureWalk
