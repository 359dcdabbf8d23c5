#pragma once
// The survey procedures under their names for each instrument kind (the list fillers and the
// names binders are declared with the survey window's places). window is a survey window of the
// kind, dialog a header dialog of the kind.

#include "SurveyWindowPlaces.h"

#include <cstdint>

class QDialog;

// Mode 1 loads, recomputes and fills the window; other modes save the survey with the names of
// the window. Answers false only when the save failed (nothing then changed).
bool OpenSaveTiltSurvey(int32_t mode, QWidget* window);
bool OpenSaveStrainSurvey(int32_t mode, QWidget* window);

// The survey header between CurrentSurvey plus the window's name boxes and the header dialog.
void BindTiltSurveyDetail(int32_t mode, QWidget* window, QDialog* dialog);
void BindStrainSurveyDetail(int32_t mode, QWidget* window, QDialog* dialog);
