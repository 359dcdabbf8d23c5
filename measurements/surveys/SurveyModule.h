#pragma once
// The procedures of the survey windows, once for both instrument kinds; Module傾斜.h and
// Module歪.h give them their names per kind.

#include "SurveyRecords.h"

#include <cstdint>

class FlexGrid;
class SurveyDetailDialog;
class SurveyWindow;

// Mode 1: loads survey CurrentSurveyId of the kind into CurrentSurvey (a new survey's defaults
// for -1), recomputes it and fills the window. Other modes: the names typed in the window reach
// CurrentSurvey and the whole survey is saved under CurrentSurveyId. Answers false only when
// the save failed; survey, id and file are then as they were.
bool OpenSaveSurvey(int32_t kind, int32_t mode, SurveyWindow* window);

// Both modes: the status panel "調査ID" shows CurrentSurveyId. Mode 1 writes the names into
// the window and refills the list; other modes read the names back into CurrentSurvey.
void BindSurveyNames(int32_t mode, SurveyWindow* window);

// Rewrites the list from CurrentSurvey (row i: measurement i) and enables the commands that
// need a measurement only when there is one, and the commands of an empty place never.
void FillMeasurementList(FlexGrid* grid, SurveyWindow* window);

// Mode 1 writes the survey header (names as they stand in the survey window) into the header
// dialog; other modes read it back into CurrentSurvey and the window's name boxes.
void BindSurveyDetail(int32_t mode, SurveyWindow* window, SurveyDetailDialog* dialog);

// Removes measurement k (1 to n) from the survey, the later ones moving down one place, and
// marks the survey changed. Any other k changes nothing and answers false.
bool DeleteMeasurement(SurveyRecord& survey, int32_t k);
