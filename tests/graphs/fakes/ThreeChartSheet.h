#pragma once
// An A3 landscape graph sheet of three charts, as a planner would compose it: the rainfall at the
// bottom left (30, 20, 180 x 120), the water level above it (30, 160, 180 x 110) and the
// cumulative change profiles on the right (240, 20, 160 x 250), each framed and titled with a
// date axis. Shared by the PDF test and the benchmark, which adjust the fields they need.

#include "GraphSheetRecords.h"

#include <QString>

inline GraphChartRecord FramedChart(int32_t kind, double x, double y, double w, double h, const QString& title) {
    GraphChartRecord c;
    c.GraphType = kind;
    c.OffsetX = x;
    c.OffsetY = y;
    c.SizeX = w;
    c.SizeY = h;
    c.FrameFlag = true;
    c.TitleFlag = true;
    c.Title = title;
    c.TitleSize = 4;
    c.DateType = 1;
    return c;
}

inline SeriesStyle SolidSeries(int32_t color, int32_t type = 1) {
    return SeriesStyle{true, type, 1, color, QString(), 0, color};
}

// Rainfall: daily axis 0 to 100 by 20 (grid 1/2), bars blue, cumulative green dashed at factor
// 20, effective red over 7 days at 0.8. Water level: 0 to 6 m by 1, red line with ● marks.
// Profiles: depth 0 to 25 m by 5, changes ±20 by 10 over 8 mm, Ｘ blue and Ｙ red, zero lines.
inline GraphSheetRecord ThreeChartA3Sheet(double first, double last) {
    GraphSheetRecord sheet;
    sheet.Title = QStringLiteral("A3 試験図面");
    sheet.SheetType = 1;
    sheet.開始日時 = first;
    sheet.終了日時 = last;

    GraphChartRecord rain = FramedChart(2, 30, 20, 180, 120, QStringLiteral("日雨量"));
    rain.AxisY = AxisSetting{0, 100, 20, 2, 0, 0, 0};
    rain.Series[1].LineColor = 0xFF0000;
    rain.Series[2] = SolidSeries(0x008000, 2);
    rain.Series[3] = SolidSeries(0x0000FF);
    rain.累積雨量軸 = 4;
    rain.逓減係数 = 0.8;
    rain.影響日数 = 7;
    sheet.Charts.Append(rain);

    GraphChartRecord water = FramedChart(1, 30, 160, 180, 110, QStringLiteral("孔内水位"));
    water.AxisY = AxisSetting{0, 6, 1, 0, 0, 0, 0};
    water.Series[1] = SeriesStyle{true, 1, 1, 0xFF0000, QStringLiteral("●"), 2, 0xFF0000};
    sheet.Charts.Append(water);

    GraphChartRecord profile = FramedChart(3, 240, 20, 160, 250, QStringLiteral("累計変動図"));
    profile.AxisY = AxisSetting{0, 25, 5, 0, 0, 0, 0};
    profile.AxisX = AxisSetting{0, 20, 10, 0, 8, 0, 0};
    profile.Series[1] = SolidSeries(0x0000FF);
    profile.Series[2] = SolidSeries(0xFF0000);
    profile.ZeroLine = true;
    sheet.Charts.Append(profile);
    return sheet;
}
