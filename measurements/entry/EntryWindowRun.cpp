// The entry windows' modal run over the survey window.

#include "EntryWindowRun.h"

#include "EntryBinders.h"
#include "FlexGrid.h"
#include "ModalChild.h"
#include "OpenSurveyState.h"
#include "frm傾斜Experiment.h"
#include "frm歪Experiment.h"

namespace {

int& autoResistInterval()
{
    static int interval = 2000;
    return interval;
}

} // namespace

int AutoResistIntervalMs() { return autoResistInterval(); }

// A negative delay is stored as 0. A strain window already loaded keeps its old interval, because
// it copies the value into its timer while loading.
void SetAutoResistIntervalMs(int milliseconds) { autoResistInterval() = milliseconds < 0 ? 0 : milliseconds; }

std::unique_ptr<frm傾斜Experiment> LoadTiltEntryWindow(QWidget* surveyWindow)
{
    auto window = std::make_unique<frm傾斜Experiment>(surveyWindow);
    BindTiltMeasurement(1, surveyWindow, window.get());
    return window;
}

std::unique_ptr<frm歪Experiment> LoadStrainEntryWindow(QWidget* surveyWindow)
{
    auto window = std::make_unique<frm歪Experiment>(surveyWindow);
    BindStrainMeasurement(1, surveyWindow, window.get());
    return window;
}

int32_t RunEntryWindow(QWidget* surveyWindow, MeasurementEntryWindow* window)
{
    RunModalChild(surveyWindow, window, 40);
    const int32_t answer = window->pbRetuen;
    // Cancel leaves here, before anything is stored or the list is touched.
    if (answer != 1 && answer != 2) return answer;
    // Has to come before the bind below, so that the store already sees a new measurement instead
    // of the opened one.
    if (answer == 2) CurrentMeasurementNo = -1;
    // The cast is unchecked: kind() must agree with the window's real class.
    if (window->kind() == StrainGaugeKind) BindStrainMeasurement(0, surveyWindow, static_cast<frm歪Experiment*>(window));
    else BindTiltMeasurement(0, surveyWindow, static_cast<frm傾斜Experiment*>(window));
    const QString listName = window->kind() == StrainGaugeKind ? QStringLiteral("grid歪試験") : QStringLiteral("grid傾斜試験");
    FlexGrid* list = surveyWindow ? surveyWindow->findChild<FlexGrid*>(listName) : nullptr;
    // The list row equals the measurement number, with row 0 left out. With rows() at 5, numbers 1
    // to 4 are selected; other numbers leave the selection as it is.
    if (list && CurrentMeasurementNo > 0 && CurrentMeasurementNo < list->rows()) list->setRow(CurrentMeasurementNo);
    return answer;
}

int32_t OpenTiltMeasurement(QWidget* surveyWindow)
{
    // The window lives until this function returns, so its fields can still be read after it was
    // hidden; its destructor then saves position and input method.
    auto window = LoadTiltEntryWindow(surveyWindow);
    return RunEntryWindow(surveyWindow, window.get());
}

int32_t OpenStrainMeasurement(QWidget* surveyWindow)
{
    auto window = LoadStrainEntryWindow(surveyWindow);
    return RunEntryWindow(surveyWindow, window.get());
}
