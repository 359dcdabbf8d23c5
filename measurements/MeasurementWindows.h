#pragma once
// Registers the windows of the measurement work flow that the main window opens, and fills the
// places through which the survey windows reach the other areas.

// Call once from the program's start.
void RegisterMeasurementWindows();

// One installer per area, each in its own folder; RegisterMeasurementWindows calls them all.
void InstallSurveyWindows();     // surveys/: site lists and digit settings as work windows
void InstallMeasurementEntry();  // entry/: new and edit measurement
void InstallProfileChart();      // profilechart/: the entry window's data graph
void InstallLoggerImport();      // import/: the strain window's import
void InstallPrintDialogs();      // surveys/: 測定表印刷 and 計算表印刷
void InstallGraphPlanner();      // surveys/: 図面印刷
