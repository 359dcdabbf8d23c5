#pragma once
// The measurements and depth rows a graph sheet draws, decoded from its selection strings.

#include "SurveyRecords.h"

// Fills sheet.SelectedMeasurements (1 to the measurement count) from 描画測定日 and, when there
// is a measurement, sheet.SelectedDepths (1 to the depth rows of measurement 1) from 描画深度;
// element 0 is no item and stays false. Blanks around a string are ignored, the empty string
// selects every item, and a pair that is no hexadecimal number or names no item selects nothing.
void DecodeSheetSelection(GraphSheetRecord& sheet, const EntryList<MeasurementRecord>& measurements);
