#pragma once
// Picking a point of the profile with the mouse and the value label beside it: the nearest
// point to a pixel position, the rule that makes a press pick it, the label's text and side.

#include <QList>
#include <QPointF>
#include <QString>
#include <Qt>
#include <cstdint>

// A press or a drag reaches a point only strictly closer than this many pixels.
inline constexpr double PickRadiusPixels = 5;

struct NearestPoint {
    int index = 0;          // 1-based point number; 0 when there is no point
    double distance = 0;    // in pixels, measured in both directions
};

// The point (of pixel positions 0..n-1, numbered from 1) nearest to the position; the first of
// equally near ones. Points whose position is not finite are never nearest.
NearestPoint FindNearestPoint(const QList<QPointF>& pixelPoints, QPointF position);

// True when the point is within reach of the pointer (strictly below PickRadiusPixels).
bool WithinReach(const NearestPoint& nearest);

// True when a press picks the nearest point: the left button, no modifier key held, the point
// within reach.
bool PressPicksPoint(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const NearestPoint& nearest);

// From this size on the label shows a number with an exponent.
inline constexpr double LabelExponentFrom = 1E+15;

// The value label's text for a row's depth and a point's values (h horizontal, v vertical):
// "(" depth "m , X=" h ")" for type 0, "Y=" for type 1, "XY=" for type 2 and
// "X=" v " , Y=" h for type 3; depth as "###0.0", values as "###0.000", a number of
// LabelExponentFrom or more in size as "0.0E+00" and "0.000E+00".
QString ChartLabelText(int16_t graphType, double depth, double h, double v);

// The label stands on its point's west side for a negative horizontal value, on the east side
// for zero or positive ones (the resultant, never negative, keeps clear of its axis).
enum class LabelSide { East, West };
LabelSide ChartLabelSide(double h);
