#pragma once
// The program as it stands once started on a copy of the samples: the survey world, the entry
// windows installed and the main window made. Every real-path test of the entry windows begins here.

#include "MeasurementWindows.h"
#include "SurveyWorld.h"
#include "frmMain.h"

#include <memory>

struct MainWindowWorld {
    MainWindowWorld()
    {
        InstallMeasurementEntry();
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
    }

    SurveyWorld world;  // made first, ended last
    std::unique_ptr<frmMain> main;
};
