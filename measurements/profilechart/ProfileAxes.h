#pragma once
// The axis ranges of the profile correction chart for a graph type, from the survey's largest
// change S (変動量最大値) and drilled depth (削孔深度), or from the plotted values where those
// are missing or not above 0. No range has zero width.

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

// The value rounded up to a multiple of the round step ComputeAxisStep gives for 0..value in
// five divisions; 1 for 0, a negative, missing or non-finite value.
double RoundUpForAxis(double value);

// Types 0 to 2: depth downwards from 0 to the drilled depth; horizontal -S..S (0..S for the
// resultant). Type 3: both axes -S..S, both reversed. With S missing or not above 0 the value
// axes reach the largest magnitude among the points' values rounded up; with the drilled depth
// missing or not above 0 the depth axis reaches the deepest point rounded up.
ViewGraphAxes ComputeViewGraphAxes(int16_t graphType, const SurveyDetail& detail, const QList<QPointF>& points);
