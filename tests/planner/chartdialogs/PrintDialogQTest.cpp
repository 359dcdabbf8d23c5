// The measurement-table print dialogs on the recording report control: the print settings
// written into the survey, the pages of each measurement, the ticks, the PDF file dialog and
// copy, failing outputs, the preview and the settings recorded on unload.

#include "ChartDialogWorld.h"
#include "CheckListView.h"
#include "DocumentOpener.h"
#include "FileDialogs.h"
#include "Initialize01.h"
#include "ClassCrDraw.h"
#include "PrintJobControl.h"
#include "PrintTempFiles.h"
#include "ProgramFolders.h"
#include "RecordingReportControl.h"
#include "RegSub.h"
#include "ReportControl.h"
#include "UiServices.h"
#include "WaitMessage.h"
#include "frm傾斜Print.h"
#include "frm歪Print.h"
#include "ui_frm傾斜Print.h"
#include "ui_frm歪Print.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// By default a failed QVERIFY marks the running test as failed but returns only from this helper,
// so the calling test carries on. The data reaches the disk when f is destroyed at the end of the
// function.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The desktop's opener: records the file and, as the report control would have, leaves a PDF.
class PdfOpener final : public DocumentOpener {
public:
    // Construction alone registers the opener and destruction clears the registration, so the
    // object has to live as long as any dialog that may open a PDF.
    PdfOpener() { SetDocumentOpener(this); }
    ~PdfOpener() override { SetDocumentOpener(nullptr); }
    bool open(const QString& filePath) override
    {
        opened << filePath;
        // The PDF is written only when nothing is there yet. A file left over from an earlier run
        // would therefore keep its old content, which is how pdfGoesToTheChosenFile notices
        // whether the dialog removed it before the run.
        if (!QFile::exists(filePath))
            writeFile(filePath, "%PDF-run");
        return true;
    }
    QStringList opened;
};

class RecordingWait final : public WaitMessageView {
public:
    void 表示(bool visible) override { shown << visible; }
    // Keeps the order of show and hide requests, so a test can check both that the message
    // appeared and that it was taken down last.
    QList<bool> shown;
};

// The print dialogs' world: the chart world's survey, a program folder with the table forms,
// the recording control for every job, the wait message, the viewer and the opener recorded.
struct PrintWorld : ChartDialogWorld {
    // The members are built before this body runs, so the temporary folder and the recorders exist
    // by the time the global hooks are pointed at them.
    explicit PrintWorld(int32_t kind) : ChartDialogWorld(kind, 3, 4)
    {
        // ProgramFolder is global. The earlier value is kept so that worlds can nest, as in
        // jobCarriesTheSettings, and be undone in reverse order.
        savedFolder = ProgramFolder;
        ProgramFolder = program.path();
        for (const char* form : {"SheetA4Y_20.crf", "SheetA3T_22.crf", "SheetA4T_21.crf"})
            writeFile(program.filePath(QString::fromLatin1(form)), "form\n");
        SetPrintJobControl(&control);
        WaitMessageWindow = &wait;
        RunReportViewer = [this](const QString& path) {
            viewed << path;
            // The enabled state is sampled while the viewer is running, because the dialog is
            // enabled again by the time the click returns. With no active window nothing is
            // recorded, so a test that reads this list must first wait for its dialog to become
            // active.
            if (auto* dialog = qobject_cast<QWidget*>(QApplication::activeWindow()))
                enabledWhileViewing << dialog->isEnabled();
        };
    }
    // The hooks are cleared here, while the recorders they point to are still alive; members are
    // destroyed only after this body. The hooks go back to null, not to the values of an enclosing
    // world, so an outer world cannot print once an inner one has ended.
    ~PrintWorld()
    {
        SetFileDialogRunner(nullptr);
        SetPrintJobControl(nullptr);
        WaitMessageWindow = nullptr;
        RunReportViewer = nullptr;
        ProgramFolder = savedFolder;
    }
    // The next file dialog answers name and keeps what it was asked.
    void answerFileDialog(const QString& name)
    {
        SetFileDialogRunner([this, name](QWidget*, const FileDialogRequest& r) {
            asked << r;
            return name;
        });
    }
    // Filters the control's log by call name, which lets a test count one kind of call without
    // depending on everything else the job does.
    QStringList calls(const QStringList& names) const { return control.log->only(names); }

    QTemporaryDir program;
    QString savedFolder;
    RecordingReportControl control;
    RecordingWait wait;
    PdfOpener opener;
    QStringList viewed;
    QList<bool> enabledWhileViewing;
    QList<FileDialogRequest> asked;
};

} // namespace

// Qt Test runs the private slots in the order declared here and pairs a slot with its _data
// function by name. Each test builds its PrintWorld before its dialog, so the dialog is destroyed
// first and still finds the survey and the hooks when it unloads.
class PrintDialogQTest : public QObject {
    Q_OBJECT
private slots:
    void storedZeroRowsAndFontSizeAreShownAndStored();
    void rowHeightFollowsPaperAndRows_data();
    void rowHeightFollowsPaperAndRows();
    void paperPickResetsRowsButLoadKeepsThem();
    void jobCarriesTheSettings();
    void pagesPerMeasurement_data();
    void pagesPerMeasurement();
    void onOffAndAllTicks();
    void nothingTickedStartsAndEndsWithoutPages();
    void failingPrintOutShowsOneBoxAndAbandons();
    void drawingFailureShowsOneBoxAndKeepsTheDialog();
    void previewRunsDisabledWithTheWaitMessage();
    void pdfGoesToTheChosenFile();
    void cancelledFileDialogDoesNothing();
    void failedPdfRunLeavesTheChosenFile();
    void uncopyablePdfIsReported();
    void unloadRecordsTheDirectionSwitch();
};

void PrintDialogQTest::storedZeroRowsAndFontSizeAreShownAndStored()
{
    PrintWorld world(1);
    CurrentSurvey.Detail.測定表_用紙Size = 7;  // no paper of ours: A4
    frm傾斜Print dialog;
    auto& ui = dialog.ui();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("傾斜計 測定表印刷"));
    QCOMPARE(ui.txt調査名称->text(), QStringLiteral("テスト調査"));
    // No control is touched in this test: opening the dialog is enough to put the defaults into
    // the fields and also write them back to the survey, as the checks on Detail below show.
    QCOMPARE(ui.txtRows->value(), 30);
    QCOMPARE(ui.txtFontSize->value(), 3.5);
    QCOMPARE(ui.cboSheetSize->currentText(), QStringLiteral("A4版"));
    QCOMPARE(ui.txtRowHeight->text(), QStringLiteral("5.20"));
    const SurveyDetail& d = CurrentSurvey.Detail;
    QCOMPARE(d.測定表_LineN, 30.0);
    QCOMPARE(d.測定表_FontSize, 3.5);
    QCOMPARE(d.測定表_用紙Size, int16_t(0));
    QCOMPARE(CurrentSurvey.Modified, int16_t(0));  // settings change the survey without its flag
    QCOMPARE(ui.lsv測定日->itemCount(), 3);
    // List items count from 1 and columns from 0. The number is padded with blanks to three
    // characters.
    QCOMPARE(ui.lsv測定日->itemText(2, 0), QStringLiteral("  2"));
    QCOMPARE(ui.lsv測定日->itemText(2, 1), QStringLiteral("2021/04/08"));
    for (int item = 1; item <= 3; ++item)
        QVERIFY(ui.lsv測定日->isChecked(item));
}

void PrintDialogQTest::rowHeightFollowsPaperAndRows_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("height");
    // The expected height is a fixed total divided by the rows, rounded to two decimals. The total
    // is 156 for A4 (30 x 5.20) and 364 for A3 (70 x 5.20), so 156 / 40 gives 3.90 and 364 / 99 =
    // 3.677 gives 3.68.
    QTest::newRow("A4 30") << 0 << 30 << "5.20";
    QTest::newRow("A3 70") << 1 << 70 << "5.20";
    QTest::newRow("A4 40") << 0 << 40 << "3.90";
    QTest::newRow("A3 99") << 1 << 99 << "3.68";
    QTest::newRow("A4 10") << 0 << 10 << "15.60";
}

void PrintDialogQTest::rowHeightFollowsPaperAndRows()
{
    QFETCH(int, paper);
    QFETCH(int, rows);
    QFETCH(QString, height);
    PrintWorld world(1);
    frm傾斜Print dialog;
    dialog.ui().cboSheetSize->setCurrentIndex(paper);
    // The rows are set after the paper, so the height under test comes from both values.
    dialog.ui().txtRows->setValue(rows);
    QCOMPARE(dialog.ui().txtRowHeight->text(), height);
    QCOMPARE(CurrentSurvey.Detail.測定表_LineN, double(rows));
    QCOMPARE(CurrentSurvey.Detail.測定表_用紙Size, int16_t(paper));
}

void PrintDialogQTest::paperPickResetsRowsButLoadKeepsThem()
{
    PrintWorld world(1);
    CurrentSurvey.Detail.測定表_用紙Size = 1;
    CurrentSurvey.Detail.測定表_LineN = 45;
    frm傾斜Print dialog;
    auto& ui = dialog.ui();
    QCOMPARE(ui.cboSheetSize->currentIndex(), 1);
    QCOMPARE(ui.txtRows->value(), 45);
    // 364 / 45 = 8.089: the stored row count is kept on load and the height is worked out from it,
    // not reset to the A3 default of 70 rows.
    QCOMPARE(ui.txtRowHeight->text(), QStringLiteral("8.09"));
    ui.cboSheetSize->setCurrentIndex(0);
    // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // test emits it by hand. This signal is what separates a real pick, which resets the rows to
    // the paper's default, from the load, which must keep them.
    emit ui.cboSheetSize->activated(0);
    QCOMPARE(ui.txtRows->value(), 30);
    QCOMPARE(ui.txtRowHeight->text(), QStringLiteral("5.20"));
    ui.cboSheetSize->setCurrentIndex(1);
    emit ui.cboSheetSize->activated(1);
    QCOMPARE(ui.txtRows->value(), 70);
    QCOMPARE(ui.txtRowHeight->text(), QStringLiteral("5.20"));
    QCOMPARE(CurrentSurvey.Detail.測定表_LineN, 70.0);
    QCOMPARE(CurrentSurvey.Detail.測定表_用紙Size, int16_t(1));
}

void PrintDialogQTest::jobCarriesTheSettings()
{
    PrintWorld world(1);
    CurrentSurvey.Detail.測定表_方向図描画Fiag = false;
    frm傾斜Print dialog;
    auto& ui = dialog.ui();
    ui.cboSheetSize->setCurrentIndex(1);
    ui.txtRows->setValue(50);
    // The height has to be set after the rows, because changing the rows recalculates it; 50 rows
    // on A3 would give 364 / 50 = 7.28. The 6.25 found in the job shows that a height entered by
    // hand wins.
    ui.txtRowHeight->setValue(6.25);
    ui.txtFontSize->setValue(2.5);
    ui.chk方向図描画->click();
    QVERIFY(CurrentSurvey.Detail.測定表_方向図描画Fiag);
    QCOMPARE(CurrentSurvey.Detail.測定表_FontSize, 2.5);
    const CalcSheetRun run = dialog.describeRun(OutTypePdf);
    QCOMPARE(run.job.OutType, OutTypePdf);
    QCOMPARE(run.job.SheetCode, 24);
    // The switch travels as a 16-bit flag whose true value is -1, not 1.
    QCOMPARE(run.job.DirectionDiagram, int16_t(-1));
    QCOMPARE(run.job.RowsPerPage, int16_t(50));
    QCOMPARE(run.rowsPerPage, 50);
    QCOMPARE(run.job.RowHeight, 6.25);
    QCOMPARE(run.job.FontSize, 2.5);
    QCOMPARE(run.printScale, int16_t(97));
    QCOMPARE(run.offsetX, 6.0f);
    QCOMPARE(run.offsetY, 9.0f);
    // Adding the fields checks them in one line. They stay zero because describeRun fills in only
    // what the whole run shares; the measurement and first row belong to a single page and are set
    // before drawPage is called, as drawingFailureShowsOneBoxAndKeepsTheDialog does by hand.
    QCOMPARE(run.job.InstrumentKind + run.job.SheetNo + run.job.MeasurementNo + run.job.FirstDepthRow, 0);

    // From here the global hooks belong to the second world. It is destroyed before the first
    // dialog and the first world, which puts the program folder back step by step.
    PrintWorld strainWorld(2);
    frm歪Print strain;
    const CalcSheetRun s = strain.describeRun(OutTypePrinter);
    QCOMPARE(s.job.SheetCode, 23);
    // The strain form has a fixed 40 rows per page, held only in the run for splitting pages. The
    // job's own row count, row height and font size stay zero, as checked below.
    QCOMPARE(s.rowsPerPage, 40);
    QCOMPARE(s.printScale, int16_t(100));
    QCOMPARE(s.offsetX + s.offsetY, 0.0f);
    QCOMPARE(s.job.RowsPerPage + s.job.DirectionDiagram, 0);
    QCOMPARE(s.job.RowHeight + s.job.FontSize, 0.0);
}

void PrintDialogQTest::pagesPerMeasurement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("pages");
    // Pages are counted per measurement, rounded up, and a measurement without rows gives none. At
    // the default 30 rows, 45 rows need 2 pages, 30 need 1 and 0 need 0, together 3.
    QTest::newRow("tilt 45, 30, 0 rows") << 1 << QList<int>{45, 30, 0} << "SheetA4Y_20.crf" << 3;
    // At 40 rows per page, 41 rows spill onto a second page while exactly 40 fill one without
    // adding an empty page: 2 + 1 + 0 = 3.
    QTest::newRow("strain 41, 40, 0 rows") << 2 << QList<int>{41, 40, 0} << "SheetA4T_21.crf" << 3;
    QTest::newRow("strain 81 rows") << 2 << QList<int>{81, 0, 0} << "SheetA4T_21.crf" << 3;
}

void PrintDialogQTest::pagesPerMeasurement()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, rows);
    QFETCH(QString, form);
    QFETCH(int, pages);
    PrintWorld world(kind);
    world.setDepthRows({rows[0], rows[1], rows[2]});
    std::unique_ptr<CalcPrintDialog> dialog;
    if (kind == 1)
        dialog = std::make_unique<frm傾斜Print>();
    else
        dialog = std::make_unique<frm歪Print>();
    // The button is looked up by object name because the pointer is to the common base class,
    // while ui() is reached through the concrete dialogs elsewhere in these tests.
    dialog->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    QCOMPARE(world.ui.boxes.size(), 0);
    const QString formPath = world.program.filePath(form);
    // The form is opened anew for every page, so the expected list is the same call repeated once
    // per page.
    QCOMPARE(world.calls({"openForm"}), QStringList(pages, "openForm(" + formPath + ")"));
    QCOMPARE(world.calls({"printPage"}).size(), pages);
    QCOMPARE(world.calls({"startPrinter", "endPrinter"}).size(), 2);
    QCOMPARE(world.wait.shown, (QList<bool>{true, false}));
    // A null override cursor means that whatever busy cursor the run set has been taken off again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void PrintDialogQTest::onOffAndAllTicks()
{
    PrintWorld world(2);
    frm歪Print dialog;
    CheckListView* list = dialog.ui().lsv測定日;
    // Selection and tick are separate states: the On and Off buttons change the ticks of the
    // selected rows only. topLevelItem counts from 0 while TickedMeasurements counts from 1, so
    // switching off items 0 and 2 leaves measurement 2.
    list->topLevelItem(0)->setSelected(true);
    list->topLevelItem(2)->setSelected(true);
    dialog.ui().cmdSelOff->click();
    QCOMPARE(dialog.TickedMeasurements(), std::vector<int>{2});
    list->clearSelection();
    // Only the third row is selected now, so On adds 3 to the 2 that was still ticked and leaves
    // measurement 1 off.
    list->topLevelItem(2)->setSelected(true);
    dialog.ui().cmdSelOn->click();
    QCOMPARE(dialog.TickedMeasurements(), (std::vector<int>{2, 3}));
    dialog.ui().cmdAll測定日->click();
    QCOMPARE(dialog.TickedMeasurements(), (std::vector<int>{1, 2, 3}));
}

void PrintDialogQTest::nothingTickedStartsAndEndsWithoutPages()
{
    PrintWorld world(1);
    frm傾斜Print dialog;
    for (int item = 1; item <= 3; ++item)
        dialog.ui().lsv測定日->setChecked(item, false);
    dialog.ui().cmdPrint->click();
    // Two calls among these four names, one of them endPrinter, mean the job is opened and closed
    // normally with no form and page in between.
    QCOMPARE(world.calls({"startPrinter", "openForm", "printPage", "endPrinter"}).size(), 2);
    QCOMPARE(world.calls({"endPrinter"}).size(), 1);
}

void PrintDialogQTest::failingPrintOutShowsOneBoxAndAbandons()
{
    PrintWorld world(1);
    // Makes the recording control report a failure for each page, while starting the job still
    // succeeds.
    world.control.printPageResult = -14;
    frm傾斜Print dialog;
    dialog.show();
    dialog.ui().cmdPrint->click();
    QCOMPARE(world.ui.texts(), QStringList{QStringLiteral("Err:PrintOut(ページ終了処理エラー)")});
    // The run stops at the first bad page. The job is then aborted instead of ended; doing both
    // would close it twice.
    QCOMPARE(world.calls({"printPage"}).size(), 1);
    QCOMPARE(world.calls({"abortPrinter"}).size(), 1);
    QVERIFY(world.calls({"endPrinter"}).isEmpty());
    QVERIFY(dialog.isVisible());
}

void PrintDialogQTest::drawingFailureShowsOneBoxAndKeepsTheDialog()
{
    // A measurement the table printer cannot find: the list names one more than the survey holds.
    PrintWorld world(2);
    frm歪Print dialog;
    dialog.show();
    CurrentSurvey.MeasurementList[2].Rows.Reset();
    const CalcSheetRun run = dialog.describeRun(OutTypePrinter);
    PrintJob job = run.job;
    job.MeasurementNo = 9;
    // The page fields are filled in by hand here, since describeRun leaves them at zero.
    job.FirstDepthRow = 1;
    bool raised = false;
    try {
        // Calling drawPage directly shows that it reports the failure by throwing; turning that
        // into a message box is left to PrintCalcSheets.
        ClassCrDraw draw;
        run.drawPage(draw, job);
    } catch (const std::exception&) {
        raised = true;
    }
    QVERIFY(raised);
    // Through the dialog the same failure is one box and an abandoned job.
    CalcSheetRun failing = run;
    // Only the copy's drawPage is replaced, so the lambda can call the original in run without
    // calling itself. It captures run and job by reference, so both must outlive the print call.
    failing.drawPage = [&](ClassCrDraw& draw, const PrintJob&) { run.drawPage(draw, job); };
    // The result is true although the job was abandoned, so a caller must not read it as proof
    // that pages were printed.
    QVERIFY(PrintCalcSheets(PrintJobControl(), failing, dialog.TickedMeasurements(), CurrentSurvey));
    QCOMPARE(world.ui.boxes.size(), 1);
    QVERIFY(world.ui.boxes[0].text.startsWith(QStringLiteral("Err:PrintCalcSheet(")));
    QCOMPARE(world.calls({"abortPrinter"}).size(), 1);
    QVERIFY(dialog.isVisible());
}

void PrintDialogQTest::previewRunsDisabledWithTheWaitMessage()
{
    PrintWorld world(1);
    frm傾斜Print dialog;
    dialog.show();
    // The viewer hook asks for the active window; without this wait it might find none and leave
    // enabledWhileViewing empty.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.ui().cmdPreview->click();
    QCOMPARE(world.viewed, QStringList{PrintTempDocumentPath()});
    QCOMPARE(world.enabledWhileViewing, QList<bool>{false});
    QVERIFY(dialog.isEnabled());
    // Shown for the run; the drawing class hides it before the viewer too.
    QVERIFY(world.wait.shown.size() >= 2 && world.wait.shown.first() && !world.wait.shown.last());
    // The log names differ by output: a preview starts with startDocument, paper with startPrinter
    // and a PDF with startOption.
    QCOMPARE(world.calls({"startDocument"}).size(), 1);
}

void PrintDialogQTest::pdfGoesToTheChosenFile()
{
    PrintWorld world(1);
    const QString target = world.program.filePath(QStringLiteral("表.PDF"));
    writeFile(target, "old");
    // A leftover at the temporary path. If the dialog did not remove it before the run, the opener
    // would leave it alone and the stale bytes would end up in the target.
    writeFile(PrintTempPdfPath(), "%PDF-stale");
    world.answerFileDialog(target);
    frm傾斜Print dialog;
    dialog.show();
    dialog.ui().cmdPDF->click();
    QCOMPARE(world.asked.size(), 1);
    const FileDialogRequest& r = world.asked[0];
    QCOMPARE(r.title, QStringLiteral("PDFファイル出力"));
    QCOMPARE(r.filter, QStringLiteral("PDFファイル(*.PDF)|*.PDF|すべてのﾌｧｲﾙ (*.*)|*.*"));
    QCOMPARE(r.presetName, GetSpecialFolderPath(5) + QStringLiteral("/*.PDF"));
    QVERIFY(r.save && r.confirmOverwrite && !r.fileMustExist);
    QCOMPARE(world.calls({"startOption"}).size(), 1);
    // What gets opened is the temporary PDF, not the chosen file; the target receives its content
    // as a copy afterwards, replacing the old one.
    QCOMPARE(world.opener.opened, QStringList{PrintTempPdfPath()});
    QCOMPARE(readFile(target), QByteArray("%PDF-run"));  // this run's PDF, never the stale one
    QCOMPARE(world.ui.boxes.size(), 0);
    QVERIFY(dialog.isEnabled());
}

void PrintDialogQTest::cancelledFileDialogDoesNothing()
{
    PrintWorld world(2);
    world.answerFileDialog(QString());
    frm歪Print dialog;
    dialog.ui().cmdPDF->click();
    QCOMPARE(world.asked.size(), 1);
    // The file name is asked for before any output starts, so cancelling leaves neither a print
    // call nor a wait message behind.
    QVERIFY(world.control.log->calls.isEmpty());
    QVERIFY(world.wait.shown.isEmpty());
}

void PrintDialogQTest::failedPdfRunLeavesTheChosenFile()
{
    PrintWorld world(2);
    world.control.printPageResult = -14;
    const QString target = world.program.filePath(QStringLiteral("歪.PDF"));
    writeFile(target, "old");
    world.answerFileDialog(target);
    frm歪Print dialog;
    dialog.ui().cmdPDF->click();
    QCOMPARE(world.ui.texts(), QStringList{QStringLiteral("Err:PrintOut(ページ終了処理エラー)")});
    QCOMPARE(world.calls({"abortOption"}).size(), 1);
    // The chosen file is touched only after a run that succeeded, so a failed one must not cost
    // the user the existing PDF.
    QCOMPARE(readFile(target), QByteArray("old"));
}

void PrintDialogQTest::uncopyablePdfIsReported()
{
    PrintWorld world(1);
    // The subfolder is never created, so the run itself succeeds and only the final copy to this
    // path fails.
    const QString target = world.program.filePath(QStringLiteral("無い/表.PDF"));
    world.answerFileDialog(target);
    frm傾斜Print dialog;
    dialog.ui().cmdPDF->click();
    QCOMPARE(world.ui.boxes.size(), 1);
    QCOMPARE(world.ui.boxes[0].text, QStringLiteral("PDFファイルを保存できませんでした！\n") + target +
                                         QStringLiteral("\nファイルまたはフォルダが見つかりません。"));
    QCOMPARE(world.ui.boxes[0].title, QStringLiteral("エラー"));
    QCOMPARE(world.ui.boxes[0].style, vbOKOnly | vbExclamation);
}

void PrintDialogQTest::unloadRecordsTheDirectionSwitch()
{
    PrintWorld world(1);
    {
        frm傾斜Print dialog;
        QVERIFY(!dialog.ui().chk方向図描画->isChecked());
        dialog.ui().chk方向図描画->click();
    }
    QCOMPARE(GetRegistryString(ApplicationTitle, QStringLiteral("傾斜計"), QStringLiteral("計算表_方向図描画"), QString()),
             QStringLiteral("True"));
    // The next dialog loads its switch from the survey, not from the registry, so it opens
    // unticked and overwrites the stored True on unload without a click.
    CurrentSurvey.Detail.測定表_方向図描画Fiag = false;
    { frm傾斜Print dialog; }
    QCOMPARE(GetRegistryString(ApplicationTitle, QStringLiteral("傾斜計"), QStringLiteral("計算表_方向図描画"), QString()),
             QStringLiteral("False"));
    { frm歪Print dialog; }
    // The strain dialog records under its own section, so the two instruments do not overwrite
    // each other's value.
    QCOMPARE(GetRegistryString(ApplicationTitle, QStringLiteral("歪計"), QStringLiteral("計算表_方向図描画"), QString()),
             QStringLiteral("False"));
}

// Supplies a main with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(PrintDialogQTest)
#include "PrintDialogQTest.moc"
