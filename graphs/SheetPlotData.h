#pragma once
// A graph sheet made ready for plotting against a survey: its selections decoded, a copy of
// every measurement, the dates of the selected ones and line tables as large as the survey.

#include "DateAxis.h"
#include "SurveyRecords.h"

// Decodes the sheet's selections for the survey's measurements; fills measurements with a copy
// of every measurement (1 to n) and dates with the 測定日時 of each selected one (0 for the
// others); grows the sheet's MeasurementLines to 0..n and DepthLines to the depth rows of
// measurement 1 when they are smaller (new entries all-zero; larger tables keep size and
// entries). Answers n, the survey's measurement count.
int PrepareSheetPlotData(const SurveyRecord& survey, GraphSheetRecord& sheet, EntryList<MeasurementRecord>& measurements,
                         PlotDateList& dates);
// The same for the open survey, CurrentSurvey.
int PrepareSheetPlotData(GraphSheetRecord& sheet, EntryList<MeasurementRecord>& measurements, PlotDateList& dates);
