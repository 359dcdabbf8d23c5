/*
 * Gives the shared survey procedures a name per instrument kind and narrows the plain widget
 * pointers to the survey types. Only open and save pass the kind on; the others forward without
 * it, since the window knows its own kind.
 */
#include "SurveyProcedures.h"

#include "SurveyDetailDialog.h"
#include "SurveyModule.h"
#include "SurveyRecords.h"
#include "SurveyWindow.h"

namespace {
// A widget of another class gives null: the binders then return at once, while the list filler
// still writes the grid but leaves the commands alone.
SurveyWindow* window_(QWidget* w) { return dynamic_cast<SurveyWindow*>(w); }
SurveyDetailDialog* dialog_(QDialog* d) { return dynamic_cast<SurveyDetailDialog*>(d); }
} // namespace

// clang-format off
bool OpenSaveTiltSurvey(int32_t mode, QWidget* w) { return OpenSaveSurvey(InclinometerKind, mode, window_(w)); }
bool OpenSaveStrainSurvey(int32_t mode, QWidget* w) { return OpenSaveSurvey(StrainGaugeKind, mode, window_(w)); }
void BindTiltSurveyNames(int32_t mode, QWidget* w) { BindSurveyNames(mode, window_(w)); }
void BindStrainSurveyNames(int32_t mode, QWidget* w) { BindSurveyNames(mode, window_(w)); }
void FillTiltMeasurementList(FlexGrid* grid, QWidget* w) { FillMeasurementList(grid, window_(w)); }
void FillStrainMeasurementList(FlexGrid* grid, QWidget* w) { FillMeasurementList(grid, window_(w)); }
void BindTiltSurveyDetail(int32_t mode, QWidget* w, QDialog* d) { BindSurveyDetail(mode, window_(w), dialog_(d)); }
void BindStrainSurveyDetail(int32_t mode, QWidget* w, QDialog* d) { BindSurveyDetail(mode, window_(w), dialog_(d)); }
// clang-format on
