#pragma once
// The places of the survey windows that other areas of the measurement work flow fill: the
// measurement entry, the print dialogs, the graph planner and the logger import. Each place
// runs its child modally over the survey window (dimmed at 40) and stores what it answers.
// While a place is empty its buttons and menu items stay disabled.

#include <cstdint>
#include <functional>

class FlexGrid;
class QWidget;

struct SurveyWindowPlaces {
    // New or edit measurement (CurrentMeasurementNo, -1 for new) of the survey window given.
    std::function<void(QWidget* surveyWindow)> OpenTiltMeasurement;
    std::function<void(QWidget* surveyWindow)> OpenStrainMeasurement;
    // 測定表印刷 / 計算表印刷: the print dialog of the instrument kind (1 or 2).
    std::function<void(QWidget* surveyWindow, int32_t kind)> PrintMeasurementTables;
    // 図面印刷: the planner, prepared before its run and copied back after OK.
    std::function<void(QWidget* surveyWindow, int32_t kind)> PlanGraphSheets;
    // インポート (strain window only): the logger CSV import.
    std::function<void(QWidget* surveyWindow)> ImportLoggerCsv;
};

// The one set of places of the program.
SurveyWindowPlaces& SurveyPlaces();

// Survey-window procedures the fillers call back (window is a loaded survey window of the kind).
// Rewrites the measurement list from CurrentSurvey and sets the enabled state of its commands.
void FillTiltMeasurementList(FlexGrid* grid, QWidget* window);
void FillStrainMeasurementList(FlexGrid* grid, QWidget* window);
// Mode 1: status panel, names and list from CurrentSurvey; other modes: names read back.
void BindTiltSurveyNames(int32_t mode, QWidget* window);
void BindStrainSurveyNames(int32_t mode, QWidget* window);
