#pragma once
// One survey in memory: header, details, measurements with their depth rows, graph sheets.
// Dates are Doubles counting days from 1899/12/30; MissingValue marks a missing value.

#include "EntryList.h"
#include "GraphSheetRecords.h"
#include "StyleRecords.h"

#include <QString>
#include <array>
#include <cstdint>

// Instrument kinds: 1 borehole inclinometer, 2 pipe strain gauge (X axis only).
inline constexpr int32_t InclinometerKind = 1;
inline constexpr int32_t StrainGaugeKind = 2;

// The survey's header; also the element of the survey list.
struct SurveyHead {
    int32_t 観測ID = 0;  // key of the survey; -1 while not stored yet
    QString 調査名称;
    QString 測点名;
    int16_t ViewNo = 0;

    bool operator==(const SurveyHead&) const = default;
};

// The survey's details and the settings of its printed measurement table.
struct SurveyDetail {
    int32_t 観測ID = 0;
    QString 調査場所;
    double 地盤標高 = 0;
    double 孔口標高 = 0;
    double 孔口高さ = 0;
    double 削孔深度 = 0;
    int32_t 雨量観測所№ = 0;  // key of the rain-gauge station; 0 none
    QString 担当者;
    double 測定開始日 = 0;    // Date
    double 測定終了日 = 0;    // Date
    double 変動量最大値 = 0;
    QString 備考;
    int16_t 測定表_用紙Size = 0;
    bool 測定表_方向図描画Fiag = false;
    double 測定表_LineN = 0;
    double 測定表_FontSize = 0;

    bool operator==(const SurveyDetail&) const = default;
};

// One depth of one measurement; row 1 is the shallowest. For the pipe strain gauge the
// Y fields stay missing and the X fields carry the gauge values.
struct DepthRow {
    int32_t 測定ID = 0;
    int16_t № = 0;
    double 深度 = 0;
    double 指示値X1 = 0;  // first pass
    double 指示値Y1 = 0;
    double 指示値X2 = 0;  // reversed pass
    double 指示値Y2 = 0;
    double 測定値X = 0;
    double 測定値Y = 0;
    double 変動量X = 0;
    double 変動量Y = 0;
    double 変動量XY = 0;
    double 初期値X = 0;
    double 初期値Y = 0;
    double 累計変動量X = 0;
    double 累計変動量Y = 0;
    double 累計変動量XY = 0;
    std::array<LineStyle, 4> Lines{};  // element 0 lives only in memory; 1 to 3 are stored
    std::array<MarkStyle, 4> Marks{};

    bool operator==(const DepthRow&) const = default;
};

// One measurement (one date and time) of the survey.
struct MeasurementRecord {
    int32_t 測定ID = 0;
    int32_t 観測ID = 0;
    double 測定日時 = 0;  // Date
    QString 測定者;
    double 孔内水位 = 0;
    double 変動量 = 0;    // computed
    QString 天候;
    QString 備考;
    // The reference code: 0 first measurement, 1 previous measurement, 2 reference values
    // typed by hand, any other value the 測定日時 of the reference measurement.
    double 初期値測定日時 = 0;
    EntryList<DepthRow> Rows;
    LineStyle Line;
    MarkStyle Mark;

    bool operator==(const MeasurementRecord&) const = default;
};

// One survey of one instrument kind.
struct SurveyRecord {
    int32_t Kind = 0;      // InclinometerKind or StrainGaugeKind
    int16_t Modified = 0;  // 0 unchanged since the last load or save, -1 changed
    SurveyHead Head;
    SurveyDetail Detail;
    EntryList<MeasurementRecord> MeasurementList;
    EntryList<GraphSheetRecord> SheetList;

    bool operator==(const SurveyRecord&) const = default;
};
