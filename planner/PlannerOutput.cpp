// The planner's output job of one sheet and its graph settings dialog run.

#include "PlannerOutput.h"

#include "BindChartSettings.h"
#include "ClassCrDraw.h"
#include "CtrlSub01.h"
#include "ModalChild.h"
#include "OpenSurveyState.h"
#include "PrintJob.h"
#include "PrintJobControl.h"
#include "PrintSheet03.h"
#include "UiServices.h"
#include "frmGraphSetting.h"

#include <QWidget>

#include <exception>

bool OutputGraphSheet(int32_t outType, int32_t paperType, int16_t sheetNo)
{
    PrintJob job{};
    job.OutType = outType;
    ClassCrDraw draw;
    SetHourglass(11);
    ReportControl* control = PrintJobControl();
    // Without a report control the job starts out failed, so the steps below are skipped and the
    // end of the function abandons it.
    int32_t r = control ? draw.OutStart(*control, job.OutType, ReportJobName)
                        : ClassCrDraw::CaughtFailureCode;
    // r carries the first failure through the function: a step runs only while r is still 0.
    if (r == 0) {
        job.InstrumentKind = PlannerKind;
        job.SheetNo = sheetNo;
        r = draw.OutOpenForm(paperType, QString(), 1, 100, 0, 0);
    }
    if (r == 0) {
        try {
            PrintGraphSheet(draw, job);
            r = draw.PrintOut();
            if (r != 0) draw.ErrorMessage(QStringLiteral("Err:PrintOut("), r);
            else r = draw.OutEnd();
        } catch (const std::exception& failure) {
            MsgBox(QStringLiteral("Err:PrintGraphSheet(") + QString::fromUtf8(failure.what()) + u')', vbExclamation);
            // The exception becomes a failure code, so that a drawing error ends in OutAbort and
            // resets the hourglass like any other failure.
            r = ClassCrDraw::CaughtFailureCode;
        }
    }
    if (r == 0) {
        SetHourglass(0);
        return false;
    }
    draw.OutAbort(r);
    SetHourglass(0);
    return true;
}

void RunChartSettings(QWidget* planner, int16_t chartNo, GraphChartRecord& chart)
{
    // The dialog's buttons only hide it, so its controls still hold the user's entries when they
    // are read back after the run.
    frmGraphSetting dialog(planner);
    BindChartSettings(1, chartNo, chart, planner, &dialog);
    RunModalChild(planner, &dialog, 40);
    if (dialog.pbRetuen == 1) BindChartSettings(0, chartNo, chart, planner, &dialog);
}
