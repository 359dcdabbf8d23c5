#pragma once
// The exchange between one measurement of CurrentSurvey and an entry window, and the named
// procedures of the two windows.

#include <cstdint>

class QWidget;
class frm傾斜Experiment;
class frm歪Experiment;

// Mode 1 fills the window from measurement CurrentMeasurementNo (defaults for -1, a new one);
// any other mode stores the window into it (appending a new measurement for -1 and setting
// CurrentMeasurementNo to its index) and refills the survey window's measurement list.
void BindTiltMeasurement(int32_t mode, QWidget* surveyWindow, frm傾斜Experiment* window);
void BindStrainMeasurement(int32_t mode, QWidget* surveyWindow, frm歪Experiment* window);

// The grid cleared to its columns (load) and the input or select mode applied.
void SetupTiltGrid(frm傾斜Experiment* window);
void SetupStrainGrid(frm歪Experiment* window);
void ApplyTiltEditMode(frm傾斜Experiment* window);
void ApplyStrainEditMode(frm歪Experiment* window);
