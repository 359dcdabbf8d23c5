// Arcs and ellipses walked over their visible parts only.

#include "FigureWalk.h"

#include <algorithm>
#include <cmath>

namespace FigureWalk {

namespace {

constexpr double Turn = 2 * 3.14159265358979323846;

// Adds every angle a + k turns that lies strictly inside (from, to).
void addTurns(std::vector<double>& out, double a, double from, double to) {
    // The smallest k that brings a + k turns up to from: for a = -π/2 and from = 0 the quotient is
    // 0.25, so k starts at 1 and gives 3π/2. The range is at most one turn long, so the three
    // tries cover it even when the division rounds.
    const double first = std::ceil((from - a) / Turn);
    for (double k = first; k <= first + 2; ++k) {
        const double v = a + k * Turn;
        if (v > from && v < to) out.push_back(v);
    }
}

bool inside(const CRect& r, const CPoint& p) {
    return r.left <= p.x && p.x <= r.Right && r.bottom <= p.y && p.y <= r.top;
}

}  // namespace

CPoint PointAt(const CPoint& centre, double rx, double ry, double angle) {
    return CPoint(centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle));
}

std::vector<std::pair<double, double>> VisibleRanges(const CPoint& centre, double rx, double ry, double from,
                                                     double to, const CRect& clip) {
    std::vector<std::pair<double, double>> ranges;
    // The negated comparisons also turn away NaN bounds, which a plain reversed test would let
    // through.
    if (!(from < to) || !(clip.left <= clip.Right) || !(clip.bottom <= clip.top)) return ranges;
    // Where the ellipse crosses the lines of the four edges.
    std::vector<double> cuts{from, to};
    for (double x : {clip.left, clip.Right}) {
        // A zero radius yields 2, which the next test rejects, so a flat ellipse never divides by
        // zero.
        const double t = rx != 0 ? (x - centre.x) / rx : 2;
        if (std::abs(t) > 1) continue;
        const double a = std::acos(t);
        addTurns(cuts, a, from, to);
        // The cosine is the same at a and -a, so each vertical line is met at two angles.
        addTurns(cuts, -a, from, to);
    }
    for (double y : {clip.bottom, clip.top}) {
        const double t = ry != 0 ? (y - centre.y) / ry : 2;
        if (std::abs(t) > 1) continue;
        const double b = std::asin(t);
        addTurns(cuts, b, from, to);
        // The sine is the same at b and at half a turn minus b.
        addTurns(cuts, Turn / 2 - b, from, to);
    }
    // Between two neighbouring sorted cuts the ellipse crosses no edge line, so testing one
    // midpoint settles the whole piece.
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 1; i < cuts.size(); ++i) {
        const double u = cuts[i - 1], v = cuts[i];
        if (!(v > u) || !inside(clip, PointAt(centre, rx, ry, (u + v) / 2))) continue;
        // Exact equality works because both ends are the same element of cuts. It joins pieces
        // parted only by an edge line's extension or a touch.
        if (!ranges.empty() && ranges.back().second == u)
            ranges.back().second = v;
        else
            ranges.emplace_back(u, v);
    }
    return ranges;
}

void WalkVisible(const CPoint& centre, double rx, double ry, double from, double to, double step,
                 const CRect& clip, const std::function<void(const CPoint&, const CPoint&)>& sink) {
    const auto ranges = VisibleRanges(centre, rx, ry, from, to, clip);
    double visible = 0;
    for (const auto& [u, v] : ranges) visible += v - u;
    if (!(visible > 0)) return;
    // One segment per range is held back because the rounding up below can add one to each. With
    // one range and visible / step = 6000, pieces is 4095 and the total stays within 4096.
    const double pieces = std::min(MaxSegments - double(ranges.size()), visible / step);
    const double even = visible / std::max(pieces, 1.0);
    for (const auto& [u, v] : ranges) {
        const int n = int(std::clamp(std::ceil((v - u) / even), 1.0, MaxSegments));
        CPoint previous = PointAt(centre, rx, ry, u);
        for (int i = 1; i <= n; ++i) {
            // The last point uses v itself, so rounding cannot leave the chain short of the
            // range's end.
            const CPoint point = PointAt(centre, rx, ry, i == n ? v : u + (v - u) * i / n);
            sink(previous, point);
            previous = point;
        }
    }
}

}  // namespace FigureWalk
