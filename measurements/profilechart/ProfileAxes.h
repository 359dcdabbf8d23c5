#pragma once
// The axis ranges of the profile correction chart for a graph type, from the survey's largest
// change S (変動量最大値) and drilled depth (削孔深度), widened where a plotted value lies beyond
// them, and the place on the chart of any value. No range has zero width.

#include "SurveyRecords.h"

#include <QList>
#include <QPointF>
#include <cstdint>

struct ChartAxisRange {
    double minimum = 0;
    double maximum = 1;
    bool reversed = false;
    bool operator==(const ChartAxisRange&) const = default;
};

struct ViewGraphAxes {
    ChartAxisRange horizontal;  // the axis "X"
    ChartAxisRange vertical;    // the axis "Y"
    bool operator==(const ViewGraphAxes&) const = default;
};

// The largest magnitude the chart places a value at: every range, step and pixel the axes work
// out from values up to it stays a finite number.
inline constexpr double ChartReach = 1E+300;
// Magnitudes below this give an axis no width worth showing: they count as 0 for the ranges, and
// so do the value markers, which are smaller still.
inline constexpr double ChartFinest = 1E-10;

// Where the chart places a value: the value itself within ±ChartReach, the nearer end of that
// reach beyond it (infinities included), 0 for NaN, which names no place.
double PlacedOnChart(double value);

// The value rounded up to a multiple of the round step ComputeAxisStep gives for 0..value in
// five divisions; 1 for a value below ChartFinest, a missing or a non-finite value.
double RoundUpForAxis(double value);

// The upper end of an axis that starts at 0 (or of a symmetric one, its half-width): the survey's
// own limit (S or the drilled depth) when it is usable (finite and not below ChartFinest, so not
// missing) and no value goes beyond it, otherwise the largest value rounded up. Both are taken
// where the chart places them.
double CoveringLimit(double ownLimit, double largest);

// Types 0 to 2: depth downwards from 0 to the drilled depth; horizontal -S..S (0..S for the
// resultant). Type 3: both axes -S..S, both reversed. A range reaches further, to a round value,
// when a point lies beyond it or S or the drilled depth is missing or not above 0, so that every
// point of `points` (where the chart places it) lies inside the ranges; the depth axis reaches
// above 0 only for points there, and the resultant's axis starts at 0 (its S taken from the
// values' magnitudes, a resultant being never negative). NaN values are left out.
ViewGraphAxes ComputeViewGraphAxes(int16_t graphType, const SurveyDetail& detail, const QList<QPointF>& points);
