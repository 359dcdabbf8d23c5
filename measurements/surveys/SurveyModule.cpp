/*
 * Moves the open survey between the data file, the global CurrentSurvey and the controls of the
 * survey window and header dialog. The mode sets the direction: 1 goes from record to controls,
 * any other value from controls to record. Loading runs as load, recompute, show, so the list
 * displays recomputed values. Each list refill with a window also sets which commands are enabled;
 * DeleteMeasurement changes only the record, so its caller refills the list.
 */
#include "SurveyModule.h"

#include "ColorCombo.h"
#include "DateSerial.h"
#include "CtrlSub01.h"
#include "CtrlSub02.h"
#include "FlexGrid.h"
#include "KeyedStatusBar.h"
#include "ListGridSetup.h"
#include "LeadingNumber.h"
#include "ModifierButton.h"
#include "OpenSurveyState.h"
#include "PatternFormatter.h"
#include "Recalculation.h"
#include "StringSub01.h"
#include "SurveyDataAccess.h"
#include "SurveyDetailDialog.h"
#include "SurveyHeaderRules.h"
#include "SurveyWindow.h"
#include "SurveyWindowPlaces.h"
#include "ValueMarkers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace {

// General alignment: numbers to the right, texts ("NP", "－") to the left.
void writeGeneral(FlexGrid* grid, int row, int col, const QString& text)
{
    grid->setTextMatrix(row, col, text);
    grid->setCellAlignment(row, col,
                           Qt::AlignVCenter | (Runtime::IsNumberText(text) ? Qt::AlignRight : Qt::AlignLeft));
}

// A measurement's date and time, empty only when it has none: 1899/12/30 00:00 and the days
// before it, which an import may bring, are dates too.
QString measurementDateText(double date)
{
    // The range is tested before formatting, so a number that is no valid date leaves the cell
    // empty.
    if (IsMissing(date) || !Runtime::IsDateRepresentable(date)) return QString();
    return Runtime::FormatWithPattern(date, QStringLiteral("yyyy/mm/dd hh:nn"));
}

void writeRow(FlexGrid* grid, int i, const MeasurementRecord& m)
{
    // The number in column 0 is the measurement's index in the list;
    // SurveyWindow::selectedMeasurement reads it back from this cell to find the record to edit or
    // delete.
    writeGeneral(grid, i, 0, QString::number(i));
    grid->setTextMatrix(i, 1, measurementDateText(m.測定日時));
    grid->setTextMatrix(i, 2, m.測定者);
    writeGeneral(grid, i, 3, ValueToText(m.孔内水位));
    writeGeneral(grid, i, 4, ValueToText(m.変動量));
    grid->setTextMatrix(i, 5, m.備考);
}

// An unassigned std::function converts to false. Every kind but StrainGaugeKind takes the tilt
// place, the same choice SurveyWindow makes when it opens the entry.
bool measurementPlaceFilled(int32_t kind)
{
    const SurveyWindowPlaces& places = SurveyPlaces();
    return kind == StrainGaugeKind ? bool(places.OpenStrainMeasurement) : bool(places.OpenTiltMeasurement);
}

// Null is accepted because the inclinometer window has no import item. Two overloads are needed:
// QWidget and QAction share no base class with setEnabled.
void setEnabled(QWidget* control, bool on)
{
    if (control) control->setEnabled(on);
}

void setEnabled(QAction* item, bool on)
{
    if (item) item->setEnabled(on);
}

} // namespace

bool OpenSaveSurvey(int32_t kind, int32_t mode, SurveyWindow* window)
{
    WaitCursor wait;
    if (mode == 1) {
        LoadSaveSurvey(kind, LoadSurveyOp, CurrentSurveyId, CurrentSurvey);
        RecalcAllMeasurements(CurrentSurvey);
        BindSurveyNames(1, window);
        return true;
    }
    // With a null window this does nothing, and the survey is saved with the names it already
    // holds.
    BindSurveyNames(0, window);
    return SaveSurvey(kind, CurrentSurveyId, CurrentSurvey);
}

void BindSurveyNames(int32_t mode, SurveyWindow* window)
{
    if (!window) return;
    const SurveyWindowControls& c = window->controls();
    SetStatusPanelValue(c.sbStatusBar, QStringLiteral("調査ID"), CurrentSurveyId);
    BindText(mode, CurrentSurvey.Head.調査名称, c.txt調査名称);
    BindText(mode, CurrentSurvey.Head.測点名, c.txt測点名);
    if (mode == 1) FillMeasurementList(c.grid, window);
}

void FillMeasurementList(FlexGrid* grid, SurveyWindow* window)
{
    if (grid) {
        // Goes down to the title row first, so the old data rows are dropped before the list is
        // sized again. Three measurements then give 4 rows: 0 for the titles, 1 to 3 for the data.
        grid->setRows(1);
        const EntryList<MeasurementRecord>& list = CurrentSurvey.MeasurementList;
        grid->setRows(list.UpperBound() + 1);
        for (int i = 1; i <= list.UpperBound(); ++i) writeRow(grid, i, list[i]);
    }
    if (!window) return;
    const SurveyWindowControls& c = window->controls();
    const int32_t kind = window->instrumentKind();
    const SurveyWindowPlaces& places = SurveyPlaces();
    const bool e = !CurrentSurvey.MeasurementList.IsEmpty();
    const bool entry = measurementPlaceFilled(kind);
    setEnabled(c.cmdEditExperiment, e && entry);
    setEnabled(c.cmdPrint, e && bool(places.PrintMeasurementTables));
    setEnabled(c.cmdGraph, e && bool(places.PlanGraphSheets));
    // The menu item copies the state of its button, so the button must be set first.
    setEnabled(c.mnuDataEdit, c.cmdEditExperiment->isEnabled());
    setEnabled(c.mnuDataDelete, e);
    setEnabled(c.mnuPrint01, c.cmdPrint->isEnabled());
    setEnabled(c.mnuPrint02, c.cmdGraph->isEnabled());
    setEnabled(c.cmdNewExperiment, entry);
    setEnabled(c.mnuDataNew, entry);
    setEnabled(c.cmdDetail, true);
    setEnabled(c.mnuEditDetail, true);
    setEnabled(c.mnuImport, bool(places.ImportLoggerCsv));
}

void BindSurveyDetail(int32_t mode, SurveyWindow* window, SurveyDetailDialog* dialog)
{
    if (!window || !dialog) return;
    const SurveyWindowControls& w = window->controls();
    const SurveyDetailControls& d = dialog->controls();
    SurveyDetail& detail = CurrentSurvey.Detail;
    SetStatusPanelValue(d.sbStatusBar, QStringLiteral("調査ID"), CurrentSurveyId);
    // The names pass from box to box, so a name typed in the survey window but not yet read into
    // CurrentSurvey still shows in the dialog.
    BindControlText(mode, w.txt調査名称, d.txt調査名称);
    BindControlText(mode, w.txt測点名, d.txt測点名);
    BindText(mode, detail.担当者, d.txt担当者);
    BindText(mode, detail.調査場所, d.txt調査場所);
    BindFormattedNumber(mode, detail.地盤標高, d.txt地盤標高, -8);
    BindFormattedNumber(mode, detail.孔口標高, d.txt孔口標高, -8);
    BindFormattedNumber(mode, detail.孔口高さ, d.txt孔口高さ, -8);
    BindFormattedNumber(mode, detail.削孔深度, d.txt削孔深度, -8);
    BindDateValue(mode, detail.測定開始日, d.date測定開始日);
    BindDateValue(mode, detail.測定終了日, d.date測定終了日);
    BindFormattedNumber(mode, detail.変動量最大値, d.txt変動量最大値, -6);
    if (mode == 1) {
        const QString prefix = StationItemPrefix(detail.雨量観測所№);
        SelectComboByText(d.cbo雨量観測所, prefix, int16_t(prefix.size()));
    } else if (d.cbo雨量観測所->isEnabled()) {
        // A station choice that could not be filled (no rainfall file) keeps the stored station.
        detail.雨量観測所№ = StationKeyOfItem(d.cbo雨量観測所->currentText());
    }
    // The names above went only between boxes, so reading back must also store them in the record.
    if (mode != 1) {
        BindText(0, CurrentSurvey.Head.調査名称, d.txt調査名称);
        BindText(0, CurrentSurvey.Head.測点名, d.txt測点名);
    }
}

bool DeleteMeasurement(SurveyRecord& survey, int32_t k)
{
    if (!survey.MeasurementList.HasEntry(k)) return false;
    // Later numbers shift: after removing 2 of 4, the old 3 and 4 are 2 and 3, so numbers kept
    // from before the call no longer fit.
    survey.MeasurementList.Remove(k);
    survey.Modified = -1;
    return true;
}
