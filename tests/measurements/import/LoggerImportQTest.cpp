// The logger import over the strain survey window, on temporary CSV files with a short auto-OK:
// the dialog as it opens, the hour filter, duplicates, refused lines, Cancel and Shift at the
// entry window, missing files, and the first import into an empty survey.

#include "ImportWorld.h"

#include "LoggerImport.h"
#include "StringSub01.h"
#include "ValueMarkers.h"
#include "FileDialogs.h"
#include "ui_frmDataImport.h"
#include "ui_frm歪Input.h"

#include "TestPictures.h"

#include <QCheckBox>
#include <QDir>

namespace {

// Ticks exactly the hours given, types the path and presses OK.
ImportChildren::DialogStep Answer(const QString& path, QList<int> hours = {12}) {
    // Path and hours are captured by value because the step runs later, when the import opens its
    // dialog and this function has long returned.
    return [path, hours](frmDataImport* dialog) {
        // All 24 boxes are set, not just the wanted ones, because the dialog opens with 12 already
        // ticked and would otherwise keep it.
        for (int h = 0; h < 24; ++h) dialog->chkInpHour(h)->setChecked(hours.contains(h));
        dialog->ui().txtPath->setText(path);
        dialog->ui().cmdOK->click();
    };
}

double Date(const char* text) {
    return TextToDate(QString::fromLatin1(text));
}

}  // namespace

// A test calls openSurvey first, which fills `before`, then creates ImportChildren so that the
// dialogs have someone to answer them, and then runs ImportLoggerCsv on the window. The results
// are read from CurrentSurvey and from the window's list.
class LoggerImportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frm歪Input> window;
    // The folder lives as long as the test object, so all tests write into the same one and each
    // uses its own file name.
    QTemporaryDir files;
    int before = 0;  // measurements of the open survey before the import

    // Opens the strain survey window on the sample survey, or on a new one.
    void openSurvey(bool sample) {
        // A head begins with the survey's key followed by a colon, and the first section is that
        // key.
        const QStringList heads = SurveyWorld::storedHeads(StrainGaugeKind);
        QVERIFY(!heads.isEmpty());
        // The id has to be set before OpenSaveSurvey is called; -1 stands for a new survey without
        // measurements.
        CurrentSurveyId = sample ? heads[0].section(u':', 0, 0).toInt() : -1;
        window = std::make_unique<frm歪Input>();
        QVERIFY(OpenSaveSurvey(StrainGaugeKind, 1, window.get()));
        // Measurements are numbered from 1, so the upper bound is also their count, and the first
        // imported one is before + 1.
        before = CurrentSurvey.MeasurementList.UpperBound();
    }
    // Row 0 of the list is its heading, so row n shows measurement n and rows() is the count plus
    // one.
    FlexGrid* list() const { return window->ui().grid歪試験; }
    const MeasurementRecord& measurement(int i) const { return CurrentSurvey.MeasurementList[i]; }

private slots:
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        // Each entry window confirms itself after this interval. 20 ms keeps the tests short and
        // far below the 5 seconds ImportChildren waits for an answer.
        SetAutoResistIntervalMs(20);
    }
    void cleanup() {
        // The window is closed before the world it was opened in is taken down.
        window.reset();
        world.reset();
        // The interval is a global setting, so it is put back for whatever runs next.
        SetAutoResistIntervalMs(2000);
    }

    void theDialogOpensWithTwelveOClockOnly() {
        openSurvey(true);
        frmDataImport dialog(window.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("測定データインポート"));
        for (int h = 0; h < 24; ++h) QCOMPARE(dialog.chkInpHour(h)->isChecked(), h == 12);
        // One-digit hours are padded with a blank to the width of two digits.
        QCOMPARE(dialog.chkInpHour(0)->text(), QStringLiteral(" 0時"));
        QCOMPARE(dialog.chkInpHour(23)->text(), QStringLiteral("23時"));
        // Six columns of four: hour 5 is in the second column, second row.
        QCOMPARE(dialog.chkInpHour(5)->x(), dialog.chkInpHour(4)->x());
        QVERIFY(dialog.chkInpHour(5)->y() > dialog.chkInpHour(4)->y());
        // Hour 3 closes the first column and hour 4 opens the second: 4 / 4 is column 1 and 4 % 4
        // is row 0, level with hour 0.
        QVERIFY(dialog.chkInpHour(4)->x() > dialog.chkInpHour(3)->x());
        QCOMPARE(dialog.chkInpHour(4)->y(), dialog.chkInpHour(0)->y());
        QCOMPARE(dialog.ui().Frame1->title(), QStringLiteral("入力条件"));
        QCOMPARE(dialog.ui().cmdOK->toolTip(), QStringLiteral("入力情報をデータベースに書き込みます。"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!SaveTestPicture(&dialog, QStringLiteral("import"), QStringLiteral("dataimport")).isEmpty());
    }

    void theFileDialogFillsThePathAndACancelKeepsIt() {
        openSurvey(true);
        frmDataImport dialog(window.get());
        FileDialogRequest asked;
        QString answer = QStringLiteral("/data/logger/a.CSV");
        // The runner holds references to `asked` and `answer`, so clearing `answer` below changes
        // what the next click gets.
        SetFileDialogRunner([&](QWidget*, const FileDialogRequest& r) {
            asked = r;
            return answer;
        });
        dialog.ui().cmdSelFile->click();
        QCOMPARE(dialog.ui().txtPath->text(), QStringLiteral("/data/logger/a.CSV"));
        QCOMPARE(asked.filter, QStringLiteral("CSVﾌｧｲﾙ(*.CSV)|*.CSV|ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QCOMPARE(asked.presetName, world->folder.documents() + QStringLiteral("/*.csv"));
        // An empty name is how the file dialog reports Cancel; the path chosen earlier has to
        // survive it.
        answer.clear();
        dialog.ui().cmdSelFile->click();
        QCOMPARE(dialog.ui().txtPath->text(), QStringLiteral("/data/logger/a.CSV"));
        // The runner refers to locals of this test and must be removed before they go out of
        // scope.
        SetFileDialogRunner(nullptr);
    }

    void onlyTheTickedHoursAreImportedAfterTheSurveysMeasurements() {
        openSurvey(true);
        QStringList lines;
        // This gives 48 lines whose base is their hour, so a line taken at the wrong hour would
        // show in its readings as well as in its date.
        for (int day = 1; day <= 2; ++day)
            for (int h = 0; h < 24; ++h) lines << LoggerText(QStringLiteral("2030/06/%1 %2:00").arg(day).arg(h), h);
        ImportChildren children(Answer(WriteLoggerFile(files, "hours.csv", lines)));
        RecordingUi ui;
        ImportLoggerCsv(window.get());
        // One import dialog and one entry window for each of the two noon lines.
        QCOMPARE(children.opened.size(), 3);
        QCOMPARE(children.opened[0], QStringLiteral("frmDataImport"));
        // The entry windows belong to the survey window, not to the import dialog.
        QCOMPARE(children.owners, (QList<QWidget*>{window.get(), window.get(), window.get()}));
        QCOMPARE(children.timersRunning, (QList<bool>{true, true}));
        QCOMPARE(ui.beeps, 0);
        QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), before + 2);
        QCOMPARE(measurement(before + 1).測定日時, Date("2030/06/01 12:00"));
        QCOMPARE(measurement(before + 2).測定日時, Date("2030/06/02 12:00"));
        // Shown with the depths of measurement 1; the readings of gauges 1.. in order.
        const auto& rows = measurement(before + 2).Rows;
        // The imported measurement takes over the row count of measurement 1, which need not be
        // 27; the loop therefore stops at the smaller of the two.
        QCOMPARE(rows.UpperBound(), measurement(1).Rows.UpperBound());
        for (int k = 1; k <= std::min(27, rows.UpperBound()); ++k) {
            QCOMPARE(rows[k].深度, measurement(1).Rows[k].深度);
            QCOMPARE(rows[k].指示値X1, 12 + k / 100.0);
        }
        // The modified flag is a 16-bit integer with -1 for true, and the cast gives QCOMPARE two
        // operands of one type.
        QCOMPARE(CurrentSurvey.Modified, int16_t(-1));
        // The heading row plus the earlier measurements plus the two new ones.
        QCOMPARE(list()->rows(), before + 3);
        QCOMPARE(list()->row(), before + 2);
    }

    void duplicatesInTheFileAndInTheSurveyAreSkipped() {
        openSurvey(true);
        const QString existing = DateTimeToText(measurement(1).測定日時);
        QVERIFY(!existing.isEmpty());
        const QStringList lines = {LoggerText(QStringLiteral("2030/06/01 12:00"), 1),
                                   LoggerText(QStringLiteral("2030/06/01 12:00"), 2),
                                   LoggerText(existing, 3)};
        // The hour of the existing measurement is cut from its text: in "2030/06/01 12:00"
        // position 11 begins the "12". It has to be ticked, or the third line would be dropped by
        // the hour filter and prove nothing about duplicates.
        ImportChildren children(Answer(WriteLoggerFile(files, "dup.csv", lines), {existing.mid(11, 2).toInt(), 12}));
        RecordingUi ui;
        ImportLoggerCsv(window.get());
        QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), before + 1);
        // 1.01 is gauge 1 of the first line, so the first of two equal dates wins; the second
        // would have left 2.01.
        QCOMPARE(measurement(before + 1).Rows[1].指示値X1, 1.01);
        QCOMPARE(ui.beeps, 0);
    }

    void refusedLinesBeepOnceEachAndTheNextLinesAreRead() {
        openSurvey(true);
        QStringList title{QStringLiteral("日時")};
        // With 30 channel names the title has the full 31 fields, so its unreadable date is the
        // sole reason to refuse it.
        for (int k = 1; k <= 30; ++k) title << QStringLiteral("CH%1").arg(k);
        QString thirty = LoggerText(QStringLiteral("2030/06/01 0:00"), 5);
        // Cutting at the last comma removes the closing "x" and leaves 30 fields. Date and hour
        // are fine, so only the count can refuse this line.
        thirty.truncate(thirty.lastIndexOf(u','));
        const QStringList lines = {title.join(u','), thirty, QString(), LoggerText(QStringLiteral("\"2030/06/01 12:00\""), 7),
                                   LoggerText(QStringLiteral("2030/06/02 0:00"), 8)};
        // Hour 0 ticked: the title line (an unreadable date) is refused all the same.
        ImportChildren children(Answer(WriteLoggerFile(files, "bad.csv", lines), {0, 12}));
        RecordingUi ui;
        ImportLoggerCsv(window.get());
        // The title, the line of 30 fields and the empty line give one beep each.
        QCOMPARE(ui.beeps, 3);
        QCOMPARE(ui.boxes.size(), 0);
        QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), before + 2);
        QCOMPARE(measurement(before + 1).測定日時, Date("2030/06/01 12:00"));
        QCOMPARE(measurement(before + 2).測定日時, Date("2030/06/02 0:00"));
    }

    void cancelAndShiftAtTheEntryWindowLeaveNoRawMeasurement() {
        openSurvey(true);
        const QStringList lines = {LoggerText(QStringLiteral("2030/06/01 12:00"), 1),
                                   LoggerText(QStringLiteral("2030/06/02 12:00"), 2),
                                   LoggerText(QStringLiteral("2030/06/03 12:00"), 3)};
        ImportChildren children(Answer(WriteLoggerFile(files, "answers.csv", lines)));
        // The answers are used up in the order of the lines: the first is cancelled, the second
        // confirmed with Shift held, the third confirmed plainly.
        children.entryAnswers = {ImportChildren::EntryAnswer::Cancel, ImportChildren::EntryAnswer::ShiftAutoOK,
                                 ImportChildren::EntryAnswer::AutoOK};
        RecordingUi ui;
        ImportLoggerCsv(window.get());
        // A cancelled entry does not end the import: the dialog is followed by all three entry
        // windows.
        QCOMPARE(children.opened.size(), 4);
        QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), before + 2);
        // The cancelled measurement leaves no gap, so the second line of the file takes the number
        // before + 1.
        QCOMPARE(measurement(before + 1).測定日時, Date("2030/06/02 12:00"));
        QCOMPARE(measurement(before + 2).測定日時, Date("2030/06/03 12:00"));
        // The Shift copy is the stored, computed one: its depths are measurement 1's.
        QCOMPARE(measurement(before + 1).Rows[2].深度, measurement(1).Rows[2].深度);
        // Base 2 plus 1/100 for gauge 1 shows that the readings came from the second line, not
        // from the cancelled one.
        QCOMPARE(measurement(before + 1).Rows[1].指示値X1, 2.01);
        QCOMPARE(list()->rows(), before + 3);
        QCOMPARE(list()->row(), before + 2);
    }

    void theShiftCopyIsSelectedInTheList() {
        openSurvey(true);
        ImportChildren children(Answer(WriteLoggerFile(files, "shift.csv", {LoggerText("2030/06/01 12:00", 4)})));
        children.entryAnswers = {ImportChildren::EntryAnswer::ShiftAutoOK};
        ImportLoggerCsv(window.get());
        QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), before + 1);
        // The current number has to point at the stored copy, in step with the row selected in the
        // list.
        QCOMPARE(CurrentMeasurementNo, int16_t(before + 1));
        QCOMPARE(list()->rows(), before + 2);
        QCOMPARE(list()->row(), before + 1);
    }

    void filesThatCannotBeReadImportNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty path") << QString();
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/logger.csv");
        // A folder exists as a path but cannot be read as a file, and it has to end in the same
        // message as a missing one.
        QTest::newRow("a folder") << QStringLiteral("/tmp");
    }
    void filesThatCannotBeReadImportNothing() {
        QFETCH(QString, path);
        openSurvey(true);
        // A full copy is taken so that the whole survey can be compared afterwards, not just its
        // number of measurements.
        const SurveyRecord survey = CurrentSurvey;
        ImportChildren children(Answer(path));
        RecordingUi ui;
        ImportLoggerCsv(window.get());
        QCOMPARE(ui.boxes.size(), 1);
        // The path follows on a second line only when there is one; an empty path leaves the bare
        // message without a line break.
        QCOMPARE(ui.boxes[0].text, path.isEmpty() ? QStringLiteral("ファイルが有りません！")
                                                  : QStringLiteral("ファイルが有りません！\n") + path);
        QCOMPARE(ui.boxes[0].title, QStringLiteral("エラー"));
        QCOMPARE(ui.boxes[0].style, int(vbOKOnly));
        // The import stops at the message, before any entry window opens.
        QCOMPARE(children.opened, QStringList{QStringLiteral("frmDataImport")});
        QCOMPARE(CurrentSurvey, survey);
    }

    void theDialogsCancelChangesNothing() {
        openSurvey(true);
        const SurveyRecord survey = CurrentSurvey;
        // The file is valid and its line falls on the hour ticked by default, so only Cancel can
        // be the reason that nothing is imported.
        const QString path = WriteLoggerFile(files, "unused.csv", {LoggerText("2030/06/01 12:00", 1)});
        ImportChildren children([path](frmDataImport* dialog) {
            dialog->ui().txtPath->setText(path);
            dialog->ui().cmdCancel->click();
        });
        RecordingUi ui;
        ImportLoggerCsv(window.get());
        QCOMPARE(children.opened.size(), 1);
        QCOMPARE(ui.boxes.size(), 0);
        QCOMPARE(ui.beeps, 0);
        QCOMPARE(CurrentSurvey, survey);
    }

    void aFirstImportGivesTwentySevenRowsAtDepthZero() {
        openSurvey(false);
        QCOMPARE(before, 0);
        // A lone LF and a last line without an end.
        const QString path = WriteLoggerFile(files, "first.csv", {LoggerText("2030/06/01 12:00", 10)}, "\n");
        {
            // The file is opened again to append the second line without an end, which
            // WriteLoggerFile would have added.
            QFile f(path);
            QVERIFY(f.open(QIODevice::Append));
            f.write(LoggerText("2030/06/02 12:00", 20).toUtf8());
        }
        ImportChildren children(Answer(path));
        ImportLoggerCsv(window.get());
        QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), 2);
        for (int m = 1; m <= 2; ++m) {
            const auto& rows = measurement(m).Rows;
            // A new survey has no measurement 1 to take rows and depths from, so the 27 gauges of
            // the logger line decide the count.
            QCOMPARE(rows.UpperBound(), 27);
            for (int k = 1; k <= 27; ++k) {
                QCOMPARE(rows[k].深度, 0.0);
                // Measurement 1 has base 10 and measurement 2 base 20; gauge 5 of the second, for
                // example, is 20.05.
                QCOMPARE(rows[k].指示値X1, m * 10 + k / 100.0);
            }
        }
        QCOMPARE(list()->rows(), 3);
    }
};

// The macro supplies main with a GUI application and runs the private slots, with init and cleanup
// around each test and once more for each row of a _data function.
QTEST_MAIN(LoggerImportTest)
#include "LoggerImportQTest.moc"
