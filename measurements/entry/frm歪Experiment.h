#pragma once
// The measurement entry window of the pipe strain-gauge survey; its behaviour is the shared entry window's.

#include "MeasurementEntryWindow.h"

class frm歪Experiment : public MeasurementEntryWindow {
public:
    // Creates and loads the window (position, input method, grid and layout for
    // CurrentMeasurementNo of CurrentSurvey).
    explicit frm歪Experiment(QWidget* parent = nullptr);
};
