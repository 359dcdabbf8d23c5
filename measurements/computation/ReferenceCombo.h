#pragma once
// The reference choice of the entry windows: "初回測定日", "前回測定日", "入力", then the
// dates of the stored measurements.

#include "SurveyRecords.h"

#include <cstdint>

class QComboBox;

// Refills the combo; for kind 1 or 2 it lists the measurements 1..N of `survey` as
// "yyyy/mm/dd", with " hh:mm" after it when the date has a time of day.
void FillReferenceCombo(const SurveyRecord& survey, int32_t kind, QComboBox* combo);
// The same for the open survey.
void FillReferenceCombo(int32_t kind, QComboBox* combo);

// Mode 1 shows the reference code in the combo; any other mode reads the combo's choice
// back into the code.
void BindReferenceCombo(int32_t mode, QComboBox* combo, double& code);
