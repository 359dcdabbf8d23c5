/*
 * Asks for a file and hours, reads the file whole, and sends each accepted line through the strain
 * entry window as a newly appended measurement. The work runs on the shared CurrentSurvey and
 * CurrentMeasurementNo. One line is finished before the next is judged, so a line repeated in the
 * file counts as a duplicate once the first has been kept.
 */
#include "LoggerImport.h"

#include "EntryWindowRun.h"
#include "FileFailureText.h"
#include "FlexGrid.h"
#include "LoggerCsvLine.h"
#include "ModalChild.h"
#include "OpenSurveyState.h"
#include "SurveyWindowPlaces.h"
#include "TakenFileNames.h"
#include "UiServices.h"
#include "frmDataImport.h"
#include "frm歪Experiment.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// The entry window for the measurement just appended at `added`, confirmed by its timer; what it
// answers decides whether the raw measurement stays.
void PassThroughEntryWindow(QWidget* surveyWindow, int added) {
    // Set before the window is loaded, because the window loads the measurement this number names.
    CurrentMeasurementNo = int16_t(added);
    int32_t answer = 0;
    {
        // The block ends the window's life before the list is changed below.
        std::unique_ptr<frm歪Experiment> window = LoadStrainEntryWindow(surveyWindow);
        if (window->tmrAutoResist) window->tmrAutoResist->start();
        answer = RunEntryWindow(surveyWindow, window.get());
    }
    if (answer == 1) return;
    // Cancel: the line leaves nothing behind. Shift: the stored copy moves into its place.
    auto& list = CurrentSurvey.MeasurementList;
    // With 5 measurements before, the raw one is 6 and a copy stored by Shift is 7; removing 6
    // brings the copy down to 6.
    if (list.HasEntry(added)) list.Remove(added);
    // Removing the last entry would otherwise leave the current number past the end of the list.
    if (CurrentMeasurementNo > list.UpperBound()) CurrentMeasurementNo = int16_t(list.UpperBound());
    if (answer != 2) return;
    CurrentMeasurementNo = int16_t(std::min(added, list.UpperBound()));
    FlexGrid* grid = surveyWindow ? surveyWindow->findChild<FlexGrid*>(QStringLiteral("grid歪試験")) : nullptr;
    if (!grid) return;
    FillStrainMeasurementList(grid, surveyWindow);
    if (CurrentMeasurementNo > 0 && CurrentMeasurementNo < grid->rows()) grid->setRow(CurrentMeasurementNo);
}

}  // namespace

bool ReadLoggerFile(const QString& path, QByteArray& content) {
    content.clear();
    // A name typed in another letter case is the file's own name, as on the desktop.
    const QString held = Runtime::FileHoldingName(path);
    if (held.isEmpty() || !QFileInfo(held).isFile()) return false;
    QFile file(held);
    if (!file.open(QIODevice::ReadOnly)) return false;
    content = file.readAll();
    // An error part way through reading also gives false, though content may then hold the part
    // that was read.
    return file.error() == QFileDevice::NoError;
}

void ImportLoggerCsv(QWidget* surveyWindow) {
    QString path;
    HourFilter hours{};
    {
        // The answers are copied out before the dialog is destroyed at the end of this block.
        frmDataImport dialog(surveyWindow);
        RunModalChild(surveyWindow, &dialog, 40);
        if (dialog.pbRetuen != 1) return;
        path = dialog.path();
        hours = dialog.hours();
    }
    QByteArray content;
    if (!ReadLoggerFile(path, content)) {
        MsgBox(Runtime::FileFailureText(QStringLiteral("ファイルが有りません！"), path), vbOKOnly, QStringLiteral("エラー"));
        return;
    }
    for (const QString& line : SplitLoggerLines(content)) {
        LoggerLine read;
        switch (JudgeLoggerLine(line, hours, CurrentSurvey, read)) {
        // continue goes on to the next line of the file, while the break of Take leaves only the
        // switch and reaches the call below.
        case LoggerLineVerdict::Refused: Beep(); continue;
        case LoggerLineVerdict::HourNotTaken:
        case LoggerLineVerdict::Duplicate: continue;
        case LoggerLineVerdict::Take: break;
        }
        PassThroughEntryWindow(surveyWindow, CurrentSurvey.MeasurementList.Append(MakeImportedMeasurement(read)));
    }
}
