/*
 * Turns a measurement's reference code into a list index. The fixed codes are tested before the
 * code is taken as a date, and the first measurement with the same date and time to the second
 * wins.
 */
#include "ReferenceChoice.h"

#include "OpenSurveyState.h"
#include "ValueMarkers.h"

#include <cmath>

bool SameDateTime(double a, double b) {
    if (IsMissing(a) || IsMissing(b)) return false;
    // Beyond any calendar date (a damaged value) whole seconds no longer fit: compare as stored.
    constexpr double kLastCalendarDay = 2958466;  // 10000/01/01
    if (!(std::fabs(a) < kLastCalendarDay && std::fabs(b) < kLastCalendarDay)) return a == b;
    return std::llround(a * 86400.0) == std::llround(b * 86400.0);
}

int16_t FindReferenceMeasurement(const SurveyRecord& survey, int index, double code) {
    const int count = survey.MeasurementList.UpperBound();
    if (index == 1) return NoReference;
    if (code == ReferenceFirst) return 1;
    // With 4 measurements stored, a new one refers to 4, while stored measurement 4 refers to 3.
    if (code == ReferencePrevious) return int16_t(index == UnstoredMeasurement ? count : index - 1);
    if (code == ReferenceTyped) return TypedReference;
    for (int j = 1; j <= count; ++j)
        if (SameDateTime(survey.MeasurementList[j].測定日時, code)) return int16_t(j);
    return 1;
}

int16_t FindReferenceMeasurement(int index, double code) {
    return FindReferenceMeasurement(CurrentSurvey, index, code);
}
