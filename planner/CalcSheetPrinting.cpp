/*
 * Prints the chosen measurements page by page and copies a finished PDF to its destination.
 * PrintCalcSheets opens the job, printPages takes each page through form, drawing and PrintOut,
 * and the first non-zero result stops the run. ReplaceFileWithCopy stands apart from the job and
 * builds the new file completely before the target changes.
 */
#include "CalcSheetPrinting.h"

#include "ClassCrDraw.h"
#include "CtrlSub01.h"
#include "UiServices.h"

#include "SystemReason.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <exception>

int CalcSheetPageCount(int depthRows, int rowsPerPage)
{
    const int rows = rowsPerPage < 1 ? 1 : rowsPerPage;
    // The division is done in double and floored so that 0 rows at 40 per page give -1 + 1 = 0
    // pages; integer division would truncate to 0 and give one page. 40 rows give 1 page and 41
    // give 2.
    return static_cast<int>(std::floor(double(depthRows - 1) / rows)) + 1;
}

namespace {

// The drawing failures that a page drawer raises end the job with one box.
int32_t drawPage(const CalcSheetRun& run, ClassCrDraw& draw, const PrintJob& job)
{
    try {
        if (run.drawPage)
            run.drawPage(draw, job);
        return 0;
    } catch (const std::exception& failure) {
        MsgBox(QStringLiteral("Err:PrintCalcSheet(") + QString::fromUtf8(failure.what()) + QStringLiteral(")"),
               vbOKOnly | vbExclamation);
        return ClassCrDraw::CaughtFailureCode;
    }
}

int32_t printPages(ClassCrDraw& draw, const CalcSheetRun& run, const std::vector<int>& measurements,
                   const SurveyRecord& survey)
{
    PrintJob job = run.job;
    for (const int m : measurements) {
        if (!survey.MeasurementList.HasEntry(m))
            continue;
        job.MeasurementNo = static_cast<int16_t>(m);
        const int pages = CalcSheetPageCount(survey.MeasurementList[m].Rows.UpperBound(), run.rowsPerPage);
        for (int p = 1; p <= pages; ++p) {
            // With 40 rows per page, page 3 starts at depth row 81.
            job.FirstDepthRow = static_cast<int16_t>((p - 1) * run.rowsPerPage + 1);
            int32_t r = draw.OutOpenForm(job.SheetCode, QString(), 1, run.printScale, run.offsetX, run.offsetY);
            if (r != 0)
                return r;
            if (r = drawPage(run, draw, job); r != 0)
                return r;
            if (r = draw.PrintOut(); r != 0) {
                draw.ErrorMessage(QStringLiteral("Err:PrintOut("), r);
                return r;
            }
        }
    }
    return 0;
}

} // namespace

bool PrintCalcSheets(ReportControl* control, const CalcSheetRun& run, const std::vector<int>& measurements,
                     const SurveyRecord& survey)
{
    if (!control)
        return true;
    ClassCrDraw draw;
    SetHourglass(11);
    // Failures are carried in r instead of returning early, so that OutAbort and the hourglass
    // reset are still reached.
    int32_t r = draw.OutStart(*control, run.job.OutType, ReportJobName);
    if (r == 0)
        r = printPages(draw, run, measurements, survey);
    if (r == 0)
        r = draw.OutEnd();
    if (r != 0)
        draw.OutAbort(r);
    SetHourglass(0);
    return r != 0;
}

bool ReplaceFileWithCopy(const QString& source, const QString& target, QString* reason)
{
    // The system's reason for the step that failed, in the program's words where it gave one.
    const auto failed = [reason](const QFileDevice& file) {
        if (reason)
            *reason = errno != 0 ? Runtime::SystemReasonText(errno) : file.errorString();
        return false;
    };
    // errno is cleared before the step so that an older error is not reported as its reason.
    errno = 0;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(in);
    QSaveFile out(target);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly))
        return failed(out);
    const QByteArray data = in.readAll();
    // readAll signals no failure in its return value, so a broken read shows up only in the file's
    // error state.
    if (in.error() != QFileDevice::NoError)
        return failed(in);
    errno = 0;
    if (out.write(data) != data.size()) {
        // The reason is taken before cancelWriting, which could alter errno or the file's own
        // error.
        const bool reported = failed(out);
        out.cancelWriting();
        return reported;
    }
    errno = 0;
    return out.commit() || failed(out);
}
