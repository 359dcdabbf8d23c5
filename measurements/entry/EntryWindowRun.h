#pragma once
// Opening the entry windows for CurrentMeasurementNo of CurrentSurvey over a survey window, and
// the pieces of that sequence the logger import uses to fill a strain window and let it close
// itself.

#include <cstdint>
#include <memory>

class MeasurementEntryWindow;
class QWidget;
class frm傾斜Experiment;
class frm歪Experiment;

// The auto-OK delay of the strain window, ms (2,000); read when a window is created.
int AutoResistIntervalMs();
void SetAutoResistIntervalMs(int milliseconds);

// Creates and loads the window and fills it (mode 1) for CurrentMeasurementNo (-1: new).
std::unique_ptr<frm傾斜Experiment> LoadTiltEntryWindow(QWidget* surveyWindow);
std::unique_ptr<frm歪Experiment> LoadStrainEntryWindow(QWidget* surveyWindow);

// Runs a filled window modally over the survey window (dimmed to 40) and answers its pbRetuen.
// On 1 or 2 the window is stored into CurrentSurvey (2: as a new measurement, the opened one
// unchanged), the survey window's list refilled and the measurement's row selected.
int32_t RunEntryWindow(QWidget* surveyWindow, MeasurementEntryWindow* window);

// New (CurrentMeasurementNo -1) or edit measurement: load, fill, run, store, unload.
int32_t OpenTiltMeasurement(QWidget* surveyWindow);
int32_t OpenStrainMeasurement(QWidget* surveyWindow);
