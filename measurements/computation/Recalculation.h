#pragma once
// Recomputation of measured values, changes, cumulative changes and resultants from the
// readings, and the way back from corrected cumulative changes to readings.

#include "SurveyRecords.h"

#include <cstdint>

// Recomputes measurement `index` (1..N) of `survey` for instrument kind `kind`: brings its
// rows to the row count and depths of measurement 1 and rebuilds every computed field.
void RecalcMeasurement(SurveyRecord& survey, int index, int32_t kind);
// Recomputes every measurement of `survey` in list order, then raises 削孔深度 to the deepest
// depth of measurement 1 when it is smaller or missing. The modified flag is not changed.
void RecalcAllMeasurements(SurveyRecord& survey);

// The same on the open survey.
void RecalcMeasurement(int index, int32_t kind);
void RecalcAllMeasurements();

// Rebuilds changes, measured values and readings (rows 1..UpperBound) from the cumulative
// changes and reference values. A row whose change, reference value or rebuilt measured
// value is missing keeps its readings and values, since no reading can be rebuilt for it.
void BackCalcFromCumulative(EntryList<DepthRow>& rows);
