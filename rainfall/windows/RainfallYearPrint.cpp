/*
 * Builds the print request for one year and runs it as a chain of steps: start, form, page, end.
 * Each step runs only while the result code is 0, and any other code leads to OutAbort. The
 * hourglass is switched off on both ways out.
 */
#include "RainfallYearPrint.h"

#include "ClassCrDraw.h"
#include "CtrlSub01.h"
#include "PrintHourglass.h"
#include "PrintJobControl.h"
#include "PrintSheet01.h"
#include "StringSub01.h"
#include "UiServices.h"

#include <QDebug>

namespace {

void hourglassOn() {
    if (PrintHourglassPointer)
        PrintHourglassPointer(11);
    else
        SetHourglass(11);
}

// The sheet and its page; a drawing call that raises a failure ends the page with its message.
int32_t drawPage(ClassCrDraw& draw, const PrintJob& job) {
    try {
        PrintRainfallYearSheet(draw, job);
    } catch (const std::exception& failure) {
        qWarning().noquote() << "annual rainfall sheet:" << failure.what();
        MsgBox(QString::fromUtf8(failure.what()), vbOKOnly | vbExclamation);
        // Turns the exception into a result code, so PrintRainfallYear aborts the job as after any
        // failed step.
        return ClassCrDraw::CaughtFailureCode;
    }
    const int32_t r = draw.PrintOut();
    if (r != 0) draw.ErrorMessage(QStringLiteral("Err:PrintOut("), r);
    return r;
}

}  // namespace

PrintJob RainfallYearPrintJob(int32_t outType, const QString& yearText) {
    PrintJob job{};
    job.OutType = outType;
    job.SheetCode = RainfallSheetSlot;
    // The year "2023" becomes "2023/1/1"; the sheet uses only the year of this date.
    job.StartDate = TextToDate(yearText + QStringLiteral("/1/1"));
    return job;
}

bool PrintRainfallYear(const PrintJob& job) {
    // Checked before the hourglass goes on, so this early return has nothing to switch off.
    ReportControl* control = PrintJobControl();
    if (!control) {
        qWarning() << "annual rainfall sheet: no report control";
        return true;
    }
    ClassCrDraw draw;
    hourglassOn();
    int32_t r = draw.OutStart(*control, job.OutType, ReportJobName);
    if (r == 0) r = draw.OutOpenForm(job.SheetCode, QString(), 1, 100, 0, 0);
    if (r == 0) {
        r = drawPage(draw, job);
        if (r == 0) r = draw.OutEnd();
    }
    if (r == 0) {
        PrintHourglassOff();
        return false;
    }
    draw.OutAbort(r);
    PrintHourglassOff();
    return true;
}
