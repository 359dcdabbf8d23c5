#pragma once
// Where the profile chart's drawn points lie against its plot area, in viewport pixels.

#include "ProfileChartView.h"

#include <QChart>
#include <QStringList>

#include <cmath>

// The chart's plot area in its viewport's pixels.
inline QRectF PlotAreaOf(ProfileChartView* view) {
    QChart* chart = view->chart();
    return view->viewportTransform().mapRect(chart->mapRectToScene(chart->plotArea()));
}

// The drawn points that lie outside the plot area (a quarter pixel of rounding allowed) or at no
// finite pixel, as "point: x, y" texts.
inline QStringList PointsOutside(ProfileChartView* view) {
    const QRectF area = PlotAreaOf(view).adjusted(-0.25, -0.25, 0.25, 0.25);
    QStringList outside;
    for (int k = 1; k <= view->pointCount(); ++k) {
        const QPointF at = view->pixelOf(k);
        if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || !area.contains(at))
            outside << QStringLiteral("%1: %2, %3").arg(k).arg(at.x()).arg(at.y());
    }
    return outside;
}
