/*
 * Puts the records of a survey back to their defaults in place, from a single axis up to the whole
 * survey. The routines for larger records call those for the parts they contain. Lists are not
 * walked: they are reset to a lone element 0 that holds the default record of their type, so
 * calling InitSurveyRecord on a survey in use drops its measurements and sheets.
 */
#include "InitializeKR.h"

#include "ValueMarkers.h"

void InitAxisSetting(AxisSetting& axis) {
    axis.Min = MissingValue;
    axis.Max = MissingValue;
    axis.Step = MissingValue;
    // Grid gets a real choice, 0 for no minor divisions, while the other values are marked as
    // missing.
    axis.Grid = 0;
    axis.Len = MissingValue;
}

void InitLineStyle(LineStyle& line) {
    line.LineType = 0;
    line.LineWidth = 0;
    line.LineColor = 0;
}

void InitMarkStyle(MarkStyle& mark) {
    mark.MarkChar.clear();
    mark.MarkSize = 0;
    mark.MarkColor = 0;
}

void InitGraphLineRecord(GraphLineRecord& line) {
    line.SheetID = 0;
    line.DataType = 0;
    line.DataNo = 0;
    InitLineStyle(line.Line);
    InitMarkStyle(line.Mark);
}

void InitSeriesStyle(SeriesStyle& series) {
    // The series has a complete line and mark style but is not drawn until Flag is set.
    series.Flag = false;
    series.LineType = 1;
    series.LineWidth = 1.0;
    series.LineColor = 0;
    series.Mark = QStringLiteral("●");
    series.MarkSize = 0.2;
    series.MarkColor = 0;
}

void InitGraphChartRecord(GraphChartRecord& chart) {
    chart.Title.clear();
    chart.TitleSize = 5;
    chart.GraphType = 0;
    chart.OffsetX = 0;
    chart.OffsetY = 0;
    chart.SizeX = 200;
    chart.SizeY = 150;
    chart.FrameFlag = false;
    chart.TitleFlag = false;
    chart.DateType = 0;
    InitAxisSetting(chart.AxisY);
    InitAxisSetting(chart.AxisX);
    // Covers element 0 as well, although only 1 to 3 are stored.
    for (auto& series : chart.Series) InitSeriesStyle(series);
    chart.累積雨量軸 = 3;
    chart.逓減係数 = MissingValue;
    chart.影響日数 = 0;
    chart.ZeroLine = false;
    chart.Overwrite = false;
    chart.ScaleType = 0;
}

void InitGraphSheetRecord(GraphSheetRecord& sheet) {
    sheet.SheetID = 0;
    sheet.観測Type = 0;
    sheet.観測ID = 0;
    sheet.Title.clear();
    sheet.SheetType = 1;  // A3 landscape
    sheet.開始日時 = MissingValue;
    sheet.終了日時 = MissingValue;
    // DefaultRecord starts from zeros, so fields the routine leaves alone, such as SheetID, are 0
    // here. Charts added later with Resize are not copies of this element: they start with SizeX
    // 0, not 200.
    sheet.Charts.Reset(DefaultRecord<GraphChartRecord>(InitGraphChartRecord));
    const auto line = DefaultRecord<GraphLineRecord>(InitGraphLineRecord);
    sheet.MeasurementLines.Reset(line);
    sheet.DepthLines.Reset(line);
}

void InitSurveyHead(SurveyHead& head) {
    head.観測ID = 0;
    head.調査名称.clear();
    head.測点名.clear();
    head.ViewNo = 0;
}

void InitSurveyDetail(SurveyDetail& detail) {
    detail.観測ID = 0;
    detail.調査場所.clear();
    detail.地盤標高 = MissingValue;
    detail.孔口標高 = MissingValue;
    detail.孔口高さ = MissingValue;
    detail.削孔深度 = MissingValue;
    detail.雨量観測所№ = 0;
    detail.担当者.clear();
    detail.測定開始日 = MissingValue;
    detail.測定終了日 = MissingValue;
    detail.変動量最大値 = MissingValue;
    detail.備考.clear();
    detail.測定表_用紙Size = 0;
    detail.測定表_方向図描画Fiag = true;
    detail.測定表_LineN = 30;
    detail.測定表_FontSize = 3.5;
}

void InitDepthRow(DepthRow& row) {
    row.測定ID = 0;
    row.№ = 0;
    // Walks pointers to the fields, so a new measured value in DepthRow must be added to this list
    // to start as missing.
    for (double* value : {&row.深度, &row.指示値X1, &row.指示値Y1, &row.指示値X2, &row.指示値Y2,
                          &row.測定値X, &row.測定値Y, &row.変動量X, &row.変動量Y, &row.変動量XY,
                          &row.初期値X, &row.初期値Y, &row.累計変動量X, &row.累計変動量Y,
                          &row.累計変動量XY})
        *value = MissingValue;
}

void InitMeasurementRecord(MeasurementRecord& measurement) {
    measurement.測定ID = 0;
    measurement.観測ID = 0;
    measurement.測定日時 = MissingValue;
    measurement.測定者.clear();
    measurement.孔内水位 = MissingValue;
    measurement.変動量 = MissingValue;
    measurement.天候.clear();
    measurement.備考.clear();
    measurement.初期値測定日時 = MissingValue;  // resolves to the first measurement
    measurement.Rows.Reset(DefaultRecord<DepthRow>(InitDepthRow));
}

void InitSurveyRecord(SurveyRecord& survey) {
    survey.Modified = 0;
    InitSurveyHead(survey.Head);
    InitSurveyDetail(survey.Detail);
    // Building the default record runs InitMeasurementRecord, which in turn resets that record's
    // own depth rows.
    survey.MeasurementList.Reset(DefaultRecord<MeasurementRecord>(InitMeasurementRecord));
    survey.SheetList.Reset(DefaultRecord<GraphSheetRecord>(InitGraphSheetRecord));
}
