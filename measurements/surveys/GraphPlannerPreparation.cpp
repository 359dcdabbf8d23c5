// The graph planner's preparation from the survey windows, its copy back and its modal run.

#include "GraphPlannerPreparation.h"

#include "CheckListView.h"
#include "CtrlSub01.h"
#include "DateSerial.h"
#include "ModalChild.h"
#include "OpenSurveyState.h"
#include "StringSub01.h"
#include "SurveyWindowPlaces.h"
#include "frmPlanGraph.h"
#include "KeyedStatusBar.h"
#include <QLabel>

#include <QDate>
#include <QLineEdit>

namespace {

// Kind 1 is the inclinometer; the helpers below treat every other value as the strain gauge.
constexpr int32_t TiltKind = 1;

QString itemNumber(int n)
{
    return FormatFixedWidth(n, QStringLiteral("##0"));
}

void fillMeasurementList(CheckListView* list)
{
    list->removeAllItems();
    const EntryList<MeasurementRecord>& measurements = CurrentSurvey.MeasurementList;
    // Measurements count from 1, so an upper bound of 0 skips the loop and leaves the list empty.
    for (int j = 1; j <= measurements.UpperBound(); ++j) {
        const MeasurementRecord& m = measurements[j];
        const int item = list->addItem(itemNumber(j));
        list->setItemText(item, 1, FormatFixedWidth(FormatValue::date(m.測定日時), QStringLiteral("yyyy/mm/dd")));
        list->setItemText(item, 2, FormatByCode(m.変動量, -9));
        list->setItemText(item, 3, FormatByCode(m.孔内水位, -8));
    }
}

// Depths from measurement 1, changes from the same row of the last measurement (the resultant
// for the inclinometer, X for the strain gauge); a row the last one lacks shows a blank change.
void fillDepthList(CheckListView* list, int32_t kind)
{
    list->removeAllItems();
    const EntryList<MeasurementRecord>& measurements = CurrentSurvey.MeasurementList;
    // With no measurement there is neither a first nor a last one to index below, so the list
    // stays empty.
    if (measurements.UpperBound() < 1) return;
    const EntryList<DepthRow>& depths = measurements[1].Rows;
    const EntryList<DepthRow>& last = measurements[measurements.UpperBound()].Rows;
    for (int k = 1; k <= depths.UpperBound(); ++k) {
        const int item = list->addItem(itemNumber(k));
        list->setItemText(item, 1, FormatByCode(depths[k].深度, -8));
        QString change;
        // Rows are matched by index, not by depth value. The last measurement may have fewer rows
        // than the first, so the entry is tested before it is read.
        if (last.HasEntry(k)) change = FormatByCode(kind == TiltKind ? last[k].変動量XY : last[k].変動量X, -9);
        list->setItemText(item, 2, change);
    }
}

// Both modes refresh the title, place name, key, counts and dates; only the direction in which the
// sheets travel depends on the mode.
void prepare(int32_t mode, int32_t kind, QWidget* surveyWindow, frmPlanGraph* planner)
{
    // The name field is looked up by its object name, so a null window or one without that field
    // gives an empty label instead of a null access.
    const QLineEdit* name = surveyWindow ? surveyWindow->findChild<QLineEdit*>(QStringLiteral("txt調査名称")) : nullptr;
    planner->lbl観測地域()->setText(name ? name->text() : QString());
    SetStatusPanelValue(planner->sbStatusBar(), QStringLiteral("調査ID"), CurrentSurveyId);
    PlannerKind = kind;
    planner->setWindowTitle(kind == TiltKind ? QStringLiteral("傾斜計グラフ") : QStringLiteral("歪計グラフ"));
    const EntryList<MeasurementRecord>& measurements = CurrentSurvey.MeasurementList;
    const int n = measurements.UpperBound();
    PlannerMeasurementCount = int16_t(n);
    // The depth count comes from the first measurement, the same one fillDepthList takes its rows
    // from. With three measurements the dates are those of entries 1 and 3.
    if (n > 0) {
        PlannerDepthCount = int16_t(measurements[1].Rows.UpperBound());
        PlannerFirstDate = measurements[1].測定日時;
        PlannerLastDate = measurements[n].測定日時;
    } else {
        // An empty survey still needs a start and an end date, so both become today.
        const double today = Runtime::TodayDate();
        PlannerDepthCount = 0;
        PlannerFirstDate = today;
        PlannerLastDate = today;
    }

    if (mode == 1) {
        if (kind == TiltKind) BindTiltSurveyNames(0, surveyWindow);
        else BindStrainSurveyNames(0, surveyWindow);
        // The planner works on PlannerSheets, so the survey's own sheets stay as they were until
        // the copy back.
        PlannerSheets = CurrentSurvey.SheetList;
        fillMeasurementList(planner->lsv測定日());
        fillDepthList(planner->lsv測定深度(), kind);
        // Runs last, once the kind, counts, dates, sheets and both lists are in place.
        planner->Initialize();
    } else {
        // Replaces the survey's whole sheet list, so sheets missing from PlannerSheets disappear
        // from the survey too.
        CurrentSurvey.SheetList = PlannerSheets;
    }
}

} // namespace

void PrepareTiltGraphPlanner(int32_t mode, QWidget* surveyWindow, frmPlanGraph* planner)
{
    prepare(mode, 1, surveyWindow, planner);
}

void PrepareStrainGraphPlanner(int32_t mode, QWidget* surveyWindow, frmPlanGraph* planner)
{
    prepare(mode, 2, surveyWindow, planner);
}

void RunGraphPlanner(QWidget* surveyWindow, int32_t kind)
{
    // Both functions have the same signature, so the one picked here serves the preparation and
    // the copy back.
    const auto preparation = kind == TiltKind ? PrepareTiltGraphPlanner : PrepareStrainGraphPlanner;
    frmPlanGraph planner(surveyWindow);
    preparation(1, surveyWindow, &planner);
    RunModalChild(surveyWindow, &planner, 40);
    // Any answer other than 1 leaves the survey's sheets untouched. The planner is a local object
    // and still exists here, which the call needs because it writes to the planner's label and
    // status bar again.
    if (planner.pbRetuen == 1) preparation(0, surveyWindow, &planner);
}
