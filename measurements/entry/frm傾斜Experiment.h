#pragma once
// The measurement entry window of the inclinometer survey; its behaviour is the shared entry window's.

#include "MeasurementEntryWindow.h"

class frm傾斜Experiment : public MeasurementEntryWindow {
public:
    // Creates and loads the window (position, input method, grid and layout for
    // CurrentMeasurementNo of CurrentSurvey).
    explicit frm傾斜Experiment(QWidget* parent = nullptr);
};
