// Filling an entry window from a measurement and storing it back.

#include "EntryBinders.h"

#include "CtrlSub01.h"
#include "CtrlSub02.h"
#include "DatePicker.h"
#include "DateSerial.h"
#include "EntryGridExchange.h"
#include "FlexGrid.h"
#include "InitializeKR.h"
#include "KeyedStatusBar.h"
#include "NumberBox.h"
#include "OpenSurveyState.h"
#include "ReferenceCombo.h"
#include "StringSub01.h"
#include "SurveyWindowPlaces.h"
#include "ValueMarkers.h"
#include "frm傾斜Experiment.h"
#include "frm歪Experiment.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The box is found by object name and read through its "text" property, so its widget class does
// not matter. Without a window or such a box the text is empty.
QString surveyText(QWidget* surveyWindow, const char* name)
{
    QObject* box = surveyWindow ? surveyWindow->findChild<QObject*>(QString::fromUtf8(name)) : nullptr;
    return box ? box->property("text").toString() : QString();
}

QString measurementPanel()
{
    if (CurrentMeasurementNo == -1) return QStringLiteral("測定No:New");
    return QStringLiteral("測定No:") + FormatFixedWidth(CurrentMeasurementNo, QStringLiteral("###0"));
}

// A null record means a new measurement: today's date and empty boxes, so nothing stays from the
// measurement shown before.
void fillTexts(MeasurementEntryWindow* w, const MeasurementRecord* m)
{
    if (!m) {
        w->date試験日->setValue(DatePicker::toSerial(QDate::currentDate()));
        for (QLineEdit* box : std::initializer_list<QLineEdit*>{w->txt開始時間, w->txt測定者, w->txt天候,
                                                                  w->txt孔内水位, w->txt備考})
            box->clear();
        return;
    }
    // A stored measurement without a date shows today, as the date binder does.
    const QString day = FormatByCode(FormatValue::date(m->測定日時), -17);
    // Going through the day's text drops the time of day, which has its own box, and turns a date
    // that cannot be read back into an invalid QDate, caught on the next line.
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy/MM/dd"));
    w->date試験日->setValue(DatePicker::toSerial(date.isValid() ? date : QDate::currentDate()));
    w->txt開始時間->setText(FormatByCode(FormatValue::date(m->測定日時), -12));
    w->txt測定者->setText(m->測定者);
    w->txt天候->setText(m->天候);
    w->txt備考->setText(m->備考);
    w->txt孔内水位->setText(FormatByCode(m->孔内水位, -8));
}

// Header texts come first, then the combo's items, and only then the selection and the grid,
// because a date code can only be selected once its item exists.
void fillWindow(QWidget* surveyWindow, MeasurementEntryWindow* w)
{
    const bool strain = w->kind() == StrainGaugeKind;
    if (strain) SetStatusPanelValue(w->sbStatusBar, QStringLiteral("調査ID"), CurrentSurveyId);
    else w->sbStatusBar->setPanelText(QStringLiteral("調査ID"),
                                      QStringLiteral("調査ID:") + FormatFixedWidth(CurrentSurveyId, QStringLiteral("###0")));
    w->sbStatusBar->setPanelText(QStringLiteral("測定No"), measurementPanel());
    w->lbl調査名称->setText(surveyText(surveyWindow, "txt調査名称"));
    w->lbl測点名->setText(surveyText(surveyWindow, "txt測点名"));

    const auto& list = CurrentSurvey.MeasurementList;
    // A number that is no longer in the list is treated like -1, so the list is not read at a
    // missing entry.
    const bool isNew = CurrentMeasurementNo == -1 || !list.HasEntry(CurrentMeasurementNo);
    const MeasurementRecord* m = isNew ? nullptr : &list[CurrentMeasurementNo];
    // The reference is applied once, explicitly, after the grid is filled: setting a combo to
    // the index it already has tells nobody.
    const QSignalBlocker quiet(w->cbo初期日時);
    FillReferenceCombo(w->kind(), w->cbo初期日時);
    // A copy, so showing the code cannot alter the stored measurement.
    double code = m ? m->初期値測定日時 : 0;
    if (strain) {
        w->cbo初期日時->setCurrentIndex(-1);
        fillTexts(w, m);
        if (m) BindReferenceCombo(1, w->cbo初期日時, code);
        else w->cbo初期日時->setCurrentIndex(0);
        FillStrainGrid(w->cells(), CurrentSurvey, CurrentMeasurementNo);
    } else {
        fillTexts(w, m);
        FillTiltGrid(w->cells(), CurrentSurvey, CurrentMeasurementNo);
        if (m) BindReferenceCombo(1, w->cbo初期日時, code);
        else w->cbo初期日時->setCurrentIndex(0);
        // Comes last, when the grid and the combo both hold this measurement. The combo's signals
        // are still blocked here, until the function returns.
        w->applyReferenceAndRecalc();
    }
    // Row 0 is the title row, so the cursor starts on the first depth row.
    w->grid()->setCurrent(1, 0);
}

// Writes the window's boxes, reference choice and grid into the current measurement, then
// refreshes the survey window's list, which has to wait until the record is complete.
void storeWindow(QWidget* surveyWindow, MeasurementEntryWindow* w)
{
    auto& list = CurrentSurvey.MeasurementList;
    if (CurrentMeasurementNo == -1 || !list.HasEntry(CurrentMeasurementNo)) {
        MeasurementRecord fresh;
        InitMeasurementRecord(fresh);
        // The new index becomes the current number, so storing the same window again overwrites
        // this measurement instead of appending a second one.
        CurrentMeasurementNo = int16_t(list.Append(fresh));
    }
    // Taken only after the append, since a growing list may move its entries.
    MeasurementRecord& m = list[CurrentMeasurementNo];
    const double time = TextToTime(w->txt開始時間->text());
    // Before 1899/12/30 a Date counts its days back while its time still runs forward.
    m.測定日時 = Runtime::CombineDateTime(std::floor(w->date試験日->value()),
                                         IsMissing(time) ? 0 : time - std::floor(time));
    m.測定者 = w->txt測定者->text();
    m.天候 = w->txt天候->text();
    m.備考 = w->txt備考->text();
    BindFormattedNumber(0, m.孔内水位, w->txt孔内水位);  // the text the box shows once left
    BindReferenceCombo(0, w->cbo初期日時, m.初期値測定日時);
    const bool strain = w->kind() == StrainGaugeKind;
    if (strain) BindStrainDepthGrid(0, m.Rows, w->cells());
    else BindTiltDepthGrid(0, m.Rows, w->cells());
    // Without a survey window the measurement is already stored; only the list refresh is left
    // out.
    if (!surveyWindow) return;
    if (strain) FillStrainMeasurementList(surveyWindow->findChild<FlexGrid*>(QStringLiteral("grid歪試験")), surveyWindow);
    else FillTiltMeasurementList(surveyWindow->findChild<FlexGrid*>(QStringLiteral("grid傾斜試験")), surveyWindow);
}

} // namespace

// Only mode 1 reads from the survey into the window; any other value writes, so a wrong mode
// overwrites the stored measurement.
void BindTiltMeasurement(int32_t mode, QWidget* surveyWindow, frm傾斜Experiment* window)
{
    if (mode == 1) fillWindow(surveyWindow, window);
    else storeWindow(surveyWindow, window);
}

void BindStrainMeasurement(int32_t mode, QWidget* surveyWindow, frm歪Experiment* window)
{
    if (mode == 1) fillWindow(surveyWindow, window);
    else storeWindow(surveyWindow, window);
}

// These forwarders let callers work with the forward declarations in the header, without including
// the window classes.
void SetupTiltGrid(frm傾斜Experiment* window) { window->setupGrid(); }
void SetupStrainGrid(frm歪Experiment* window) { window->setupGrid(); }
void ApplyTiltEditMode(frm傾斜Experiment* window) { window->applyEditMode(); }
void ApplyStrainEditMode(frm歪Experiment* window) { window->applyEditMode(); }
