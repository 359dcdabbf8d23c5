#pragma once
// Surveys and charts for the depth and direction charts (graph kinds 4 to 6) on the recording
// CAD document. The standard chart stands at (10, 20), 150 x 120 mm, over the sheet of 1 to 13
// March 2021: plot area L 40, R 160, B 30 (date axis below), T 120, 10 mm a day (x = 40 + 10
// (day - 1)); depth axis 0 to 20 m, 4.5 mm a metre (y = 120 - 4.5 depth); change scale
// AxisX_Max 10 over AxisX_Len 5 mm.

#include "ChartFixture.h"

#include <initializer_list>

struct RowValues {
    double depth;
    double dx = 0, dy = 0, dxy = 0;  // changes
    double cx = 0, cy = 0, cxy = 0;  // cumulative changes
};

inline MeasurementRecord DepthMeasurement(double when, std::initializer_list<RowValues> rows) {
    MeasurementRecord m;
    m.測定日時 = when;
    for (const RowValues& v : rows) {
        DepthRow r;
        r.深度 = v.depth;
        r.変動量X = v.dx;
        r.変動量Y = v.dy;
        r.変動量XY = v.dxy;
        r.累計変動量X = v.cx;
        r.累計変動量Y = v.cy;
        r.累計変動量XY = v.cxy;
        m.Rows.Append(r);
    }
    return m;
}

inline GraphChartRecord DepthChart(int32_t kind) {
    GraphChartRecord c = ChartFixture::titledChart(kind, 120, QStringLiteral("題"));
    c.AxisY.Max = 20;
    c.AxisY.Step = 5;
    c.AxisX.Max = 10;
    c.AxisX.Step = 5;
    c.AxisX.Len = 5;
    c.Series[1] = SeriesStyle{true, 1, 1, 255, QString(), 0, 0};
    c.Series[2] = SeriesStyle{true, 2, 1, 0xFF0000, QString(), 0, 0};
    c.Series[3] = SeriesStyle{true, 4, 1, 0x00FF00, QString(), 0, 0};
    return c;
}

// The calls of the CAD log with that operation name, as logged.
inline QStringList CallsNamed(const QStringList& calls, const QString& name) {
    return calls.filter(QRegularExpression(QStringLiteral("^") + name + QStringLiteral("\\(")));
}

// True when no logged call carries a number that is not finite.
inline bool AllFinite(const QStringList& calls) {
    for (const QString& c : calls)
        if (c.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || c.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            return false;
    return true;
}
