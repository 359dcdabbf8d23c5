/*
 * Builds records in memory by running the Init functions first and then overwriting the fields a
 * test cares about, so later defaults cannot replace them. MakeMeasurement turns readings into
 * numbered depth rows, and MakeSurvey appends finished measurements in the order given.
 */
#pragma once
// Small surveys for the computation tests: readings per row, everything else from defaults.

#include "InitializeKR.h"
#include "ValueMarkers.h"

#include <initializer_list>

// Filled by position in braces, so swapping two fields would silently change the tests' input.
struct Readings {
    double depth;
    double x1;
    double x2;
    double y1;
    double y2;
};

inline MeasurementRecord MakeMeasurement(double date, double referenceCode,
                                         std::initializer_list<Readings> rows) {
    MeasurementRecord measurement;
    InitMeasurementRecord(measurement);
    measurement.測定日時 = date;
    measurement.初期値測定日時 = referenceCode;
    for (const Readings& r : rows) {
        DepthRow row;
        InitDepthRow(row);
        // Taken before the append, so the number equals the index the row is about to get.
        row.№ = int16_t(measurement.Rows.UpperBound() + 1);
        row.深度 = r.depth;
        row.指示値X1 = r.x1;
        row.指示値X2 = r.x2;
        row.指示値Y1 = r.y1;
        row.指示値Y2 = r.y2;
        measurement.Rows.Append(row);
    }
    return measurement;
}

inline SurveyRecord MakeSurvey(int32_t kind, std::initializer_list<MeasurementRecord> measurements) {
    SurveyRecord survey;
    InitSurveyRecord(survey);
    survey.Kind = kind;
    for (const MeasurementRecord& m : measurements) survey.MeasurementList.Append(m);
    return survey;
}
