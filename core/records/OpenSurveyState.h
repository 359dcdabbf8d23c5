#pragma once
// The program-wide state of the measurement work flow: the open survey, the measurement
// shown in the entry window, the rows handed to the profile chart, and what the graph
// planner works on.

#include "SurveyRecords.h"

#include <cstdint>

inline SurveyRecord CurrentSurvey;       // the open survey
inline int32_t CurrentSurveyId = 0;      // its key: -1 a new survey, 0 none chosen
inline int16_t CurrentMeasurementNo = 0; // list index shown in the entry window; -1 a new one
inline EntryList<DepthRow> ChartDepthRows;  // rows handed to the profile chart and back

inline EntryList<GraphSheetRecord> PlannerSheets;  // the planner's working copy of the sheets
inline int32_t PlannerKind = 0;                  // InstrumentKind of those sheets
inline int16_t PlannerMeasurementCount = 0;      // measurements of the open survey
inline int16_t PlannerDepthCount = 0;            // depth rows of measurement 1
inline double PlannerFirstDate = 0;              // 測定日時 of measurement 1
inline double PlannerLastDate = 0;               // 測定日時 of the last measurement
