/*
 * Sorts the indexes of all places by top edge, then repeatedly takes the first one left, gathers
 * its line from the rest and appends that line sorted by left edge.
 */
#include "VisualTabOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// Top and height, an empty place counting one pixel high.
int topOf(const QRect& r) { return r.top(); }
// Without the minimum of 1, a place of height 0 could never overlap another, not even one at its
// own top.
int heightOf(const QRect& r) { return std::max(1, r.height()); }

bool sharesLine(const QRect& first, const QRect& other)
{
    const int overlap = std::min(topOf(first) + heightOf(first), topOf(other) + heightOf(other)) -
                        std::max(topOf(first), topOf(other));
    // With two heights of 20, tops 0 and 10 overlap by 10 and share a line; tops 0 and 12 overlap
    // by 8 and do not.
    return overlap > 0 && 2 * overlap >= std::min(heightOf(first), heightOf(other));
}

} // namespace

QList<int> VisualTabOrder(const QList<QRect>& places)
{
    QList<int> pending(places.size());
    std::iota(pending.begin(), pending.end(), 0);
    const auto topThenLeft = [&places](int a, int b) {
        const QRect& ra = places[a];
        const QRect& rb = places[b];
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    };
    const auto leftThenTop = [&places](int a, int b) {
        const QRect& ra = places[a];
        const QRect& rb = places[b];
        return ra.left() != rb.left() ? ra.left() < rb.left() : ra.top() < rb.top();
    };
    std::stable_sort(pending.begin(), pending.end(), topThenLeft);

    QList<int> order;
    while (!pending.isEmpty()) {
        const QRect first = places[pending.front()];
        QList<int> line{pending.front()};
        QList<int> rest;
        // Each place is compared with the line's first place only, so a line cannot creep
        // downwards through its members; rest keeps the top order for the next round.
        for (qsizetype k = 1; k < pending.size(); ++k)
            (sharesLine(first, places[pending[k]]) ? line : rest).append(pending[k]);
        std::stable_sort(line.begin(), line.end(), leftThenTop);
        order += line;
        pending = rest;
    }
    return order;
}
