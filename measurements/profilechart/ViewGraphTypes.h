#pragma once
// The four graph types of the profile correction chart, which rows it draws and which values of
// a row each type plots: a point's horizontal and vertical value.

#include "SurveyRecords.h"

#include <QList>
#include <QPointF>
#include <cstdint>

enum ViewGraphType : int16_t {
    XProfileGraph = 0,     // "X軸変動図": 累計変動量X against depth
    YProfileGraph = 1,     // "Y軸変動図": 累計変動量Y against depth
    ResultantGraph = 2,    // "合成変動図": resultant of both cumulative changes against depth
    DirectionGraph = 3,    // "方向図": 累計変動量Y across, 累計変動量X down
};

// The numbers of the rows the chart draws, in row order: the rows that have a depth (HasDepth).
// Point k of the chart (from 1) is row k-th of this list; a row without a depth, such as the
// entry grid's empty spare row, is neither drawn nor picked.
QList<int> DrawnRows(const EntryList<DepthRow>& rows);

// The point of a row in the graph type (horizontal, vertical), each value where the chart places
// it (PlacedOnChart). Missing values are plotted as the tiny numbers they are, that is at 0; the
// resultant is computed from the row's cumulative changes.
QPointF ProfilePoint(const DepthRow& row, int16_t graphType);

// The points of the drawn rows in row order.
QList<QPointF> ProfilePoints(const EntryList<DepthRow>& rows, int16_t graphType);

// True for the types whose correction buttons (scale, tilt) are shown.
inline bool HasCorrectionButtons(int16_t graphType) { return graphType < ResultantGraph; }
