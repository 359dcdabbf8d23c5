// The import through the program's own path: the main window on a copy of the samples, the strain
// site list, the survey window's "インポート" with the file dialog answering a temporary CSV file,
// the entry windows confirming themselves, and the data file read back after the survey's OK.

#include "ImportWorld.h"
#include "ValueMarkers.h"

#include "DateSerial.h"
#include "FileDialogs.h"
#include "StringSub01.h"
#include "MeasurementWindows.h"
#include "ModifierButton.h"
#include "frmMain.h"
#include "frm歪List.h"
#include "ui_frmDataImport.h"
#include "ui_frmMain.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"

#include "TestPictures.h"
#include "TypedText.h"

#include <QCheckBox>

class ImportRealPathTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;
    QTemporaryDir files;

    // The key of the one strain survey of the samples.
    static int32_t strainSurveyId() {
        const QStringList heads = SurveyWorld::storedHeads(StrainGaugeKind);
        return heads.size() == 1 ? heads[0].section(u':', 0, 0).toInt() : 0;
    }

    // The import dialog answered as it opens: the file from the file dialog, then OK.
    static void chooseTheFileAndImport(frmDataImport* dialog) {
        dialog->ui().cmdSelFile->click();
        dialog->ui().cmdOK->click();
    }

    // From the main window: the strain site list, the survey window on its first survey and its
    // "インポート"; `onDialog` answers the import dialog, whose file dialog answers `csv`, and each
    // of `entries` entry windows confirms itself by its timer. The survey window closes with OK.
    void importThroughTheSurveyWindow(ScriptedChildren& script, const QString& csv,
                                      std::function<void(frmDataImport*)> onDialog, int entries,
                                      QStringList* listedDates = nullptr) {
        SetFileDialogRunner([csv](QWidget*, const FileDialogRequest&) { return csv; });
        script
            .then(OpenFirstSurveyByMenu<frm歪List>())
            .then([listedDates](QDialog* child) {
                auto* window = as<frm歪Input>(child);
                QVERIFY(window);
                QVERIFY(window->ui().mnuImport->isEnabled());
                window->ui().mnuImport->trigger();
                FlexGrid* list = window->findChild<FlexGrid*>(QStringLiteral("grid歪試験"));
                QVERIFY(list);
                for (int row = 1; listedDates && row < list->rows(); ++row) *listedDates << list->textMatrix(row, 1);
                list->setTopRow(std::max(1, list->rows() - 4));
                SaveTestPicture(window, QStringLiteral("import"), QStringLiteral("import-survey-window"));
                window->ui().cmdOK->click();
            })
            .then([onDialog](QDialog* child) {
                auto* dialog = as<frmDataImport>(child);
                QVERIFY(dialog);
                onDialog(dialog);
            });
        for (int i = 0; i < entries; ++i)
            script.then([i](QDialog* child) {
                auto* entry = as<frm歪Experiment>(child);
                QVERIFY(entry);
                SaveTestPicture(entry, QStringLiteral("import"), QStringLiteral("import-entry-%1").arg(i));
                QTRY_COMPARE_WITH_TIMEOUT(entry->pbRetuen, 1, 5000);
            });
        main->ui().cmdMenu_2->click();
    }

private slots:
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        InstallMeasurementEntry();
        InstallLoggerImport();
        SetAutoResistIntervalMs(20);
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
    }
    void cleanup() {
        main.reset();
        world.reset();
        SetAutoResistIntervalMs(2000);
        SetFileDialogRunner(nullptr);
    }

    void theSurveyWindowsImportStoresComputedMeasurements() {
        const int32_t id = strainSurveyId();
        QVERIFY(id != 0);
        const int before = SurveyWorld::storedSurvey(StrainGaugeKind, id).MeasurementList.UpperBound();
        const QString csv = WriteLoggerFile(files, "logger.CSV",
                                            {LoggerText("2031/01/05 11:00", 1), LoggerText("2031/01/05 12:00", 2),
                                             LoggerText("2031/01/06 12:00", 3)});

        ScriptedChildren script;
        RecordingUi ui;
        importThroughTheSurveyWindow(script, csv, chooseTheFileAndImport, 2);
        QCOMPARE(script.opened, (QStringList{"frm歪List", "frm歪Input", "frmDataImport", "frm歪Experiment",
                                             "frm歪Experiment"}));
        QCOMPARE(script.unanswered, 0);
        QCOMPARE(ui.beeps, 0);

        const SurveyRecord stored = SurveyWorld::storedSurvey(StrainGaugeKind, id);
        QCOMPARE(stored.MeasurementList.UpperBound(), before + 2);
        for (int m : {1, 2}) {
            const MeasurementRecord& added = stored.MeasurementList[before + m];
            QCOMPARE(added.測定日時, TextToDate(QStringLiteral("2031/01/0%1 12:00").arg(4 + m)));
            // Computed: each measured value is its first-pass reading (no second pass).
            const auto& rows = added.Rows;
            QCOMPARE(rows.UpperBound(), stored.MeasurementList[1].Rows.UpperBound());
            for (int k = 1; k <= std::min(27, rows.UpperBound()); ++k) {
                QCOMPARE(rows[k].指示値X1, (m + 1) + k / 100.0);
                QCOMPARE(rows[k].測定値X, rows[k].指示値X1);
            }
        }
    }

    // Dates at and before 1899/12/30 00:00 are dates like any other: the lines are imported with
    // them and the file holds them; only a first field that reads as no date is refused.
    void linesDatedUpToDayZeroAreImportedWithTheirDates() {
        const int32_t id = strainSurveyId();
        QVERIFY(id != 0);
        const int before = SurveyWorld::storedSurvey(StrainGaugeKind, id).MeasurementList.UpperBound();
        const QString csv = WriteLoggerFile(files, "old.csv",
                                            {LoggerText("日時", 0), LoggerText("1899/12/29 06:00", 1),
                                             LoggerText("1800/01/01 18:30", 2), LoggerText("0:00", 3),
                                             LoggerText("1899/12/30 00:00", 4)});

        ScriptedChildren script;
        RecordingUi ui;
        QStringList listed;  // the survey window's dates after the import
        importThroughTheSurveyWindow(
            script, csv,
            [](frmDataImport* dialog) {
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                QTest::mouseClick(dialog->ui().cmdSelFile, Qt::LeftButton);
                for (QCheckBox* hour : {dialog->ui().chkInpHour_0, dialog->ui().chkInpHour_6, dialog->ui().chkInpHour_18})
                    QTest::mouseClick(hour, Qt::LeftButton);
                SaveTestPicture(dialog, QStringLiteral("import"), QStringLiteral("import-old-dates"));
                QTest::mouseClick(dialog->ui().cmdOK, Qt::LeftButton);
            },
            3, &listed);
        QCOMPARE(script.opened, (QStringList{"frm歪List", "frm歪Input", "frmDataImport", "frm歪Experiment",
                                             "frm歪Experiment", "frm歪Experiment"}));
        QCOMPARE(script.unanswered, 0);
        QCOMPARE(ui.beeps, 1);  // the title line; "1899/12/30 00:00" repeats "0:00" and is skipped
        QCOMPARE(listed.size(), before + 3);
        QCOMPARE(listed.mid(before), (QStringList{"1899/12/29 06:00", "1800/01/01 18:30", "1899/12/30 00:00"}));

        const SurveyRecord stored = SurveyWorld::storedSurvey(StrainGaugeKind, id);
        QCOMPARE(stored.MeasurementList.UpperBound(), before + 3);
        const struct {
            double date;
            double base;
        } expected[] = {{-1.25, 1},
                        {Runtime::CombineDateTime(Runtime::DateSerial(1800, 1, 1), Runtime::TimeSerial(18, 30, 0)), 2},
                        {0.0, 3}};
        for (const auto& e : expected) {
            const MeasurementRecord* found = nullptr;
            for (const MeasurementRecord& m : stored.MeasurementList.Entries())
                if (m.測定日時 == e.date) found = &m;
            QVERIFY2(found, qPrintable(QString::number(e.date, 'f', 6)));
            QCOMPARE(found->Rows[1].指示値X1, e.base + 0.01);
            QCOMPARE(found->Rows[1].測定値X, e.base + 0.01);
        }
    }

    // A file name typed into the dialog in another letter case names the file, as on the desktop and as 参照 takes
    // it; a name that only looks alike (full-width letters) names none: the box names the typed path and nothing is
    // imported.
    void aTypedNameInAnotherLetterCaseNamesTheFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("imported");
        QTest::newRow("name upper case, extension lower case") << QStringLiteral("LOGGER.csv") << 2;
        QTest::newRow("mixed case") << QStringLiteral("Logger.Csv") << 2;
        QTest::newRow("as written") << QStringLiteral("logger.CSV") << 2;
        QTest::newRow("full-width look-alike") << QStringLiteral("ｌｏｇｇｅｒ.CSV") << 0;
    }
    void aTypedNameInAnotherLetterCaseNamesTheFile() {
        QFETCH(QString, typed);
        QFETCH(int, imported);
        const int32_t id = strainSurveyId();
        QVERIFY(id != 0);
        const int before = SurveyWorld::storedSurvey(StrainGaugeKind, id).MeasurementList.UpperBound();
        QVERIFY(!WriteLoggerFile(files, "logger.CSV",
                                 {LoggerText("2031/01/05 12:00", 1), LoggerText("2031/01/06 12:00", 2)})
                     .isEmpty());
        const QString path = files.path() + u'/' + typed;

        ScriptedChildren script;
        RecordingUi ui;
        importThroughTheSurveyWindow(
            script, QString(),
            [path](frmDataImport* dialog) {
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                QTest::mouseClick(dialog->ui().txtPath, Qt::LeftButton);
                typeText(dialog->ui().txtPath, path);
                QCOMPARE(dialog->ui().txtPath->text(), path);
                QTest::mouseClick(dialog->ui().cmdOK, Qt::LeftButton);
            },
            imported);
        QCOMPARE(script.opened.size(), 3 + imported);
        QCOMPARE(ui.texts(), imported ? QStringList() : QStringList{QStringLiteral("ファイルが有りません！\n") + path});
        const SurveyRecord stored = SurveyWorld::storedSurvey(StrainGaugeKind, id);
        QCOMPARE(stored.MeasurementList.UpperBound(), before + imported);
        if (imported)
            QCOMPARE(stored.MeasurementList[before + 2].Rows[1].指示値X1, 2 + 1 / 100.0);
    }

    void readingsBeyondTheRangeOfADoubleAreImportedAsMissing() {
        const int32_t id = strainSurveyId();
        QVERIFY(id != 0);
        const int before = SurveyWorld::storedSurvey(StrainGaugeKind, id).MeasurementList.UpperBound();
        QStringList fields = LoggerText("2031/01/05 12:00", 1).split(u',');
        fields[1] = QStringLiteral("1e400");
        fields[2] = QString(400, u'9');
        fields[3] = QStringLiteral("1e-400");
        fields[4] = QStringLiteral("１２．５");
        const QString csv = WriteLoggerFile(files, "range.CSV", {fields.join(u',')});

        ScriptedChildren script;
        RecordingUi ui;
        importThroughTheSurveyWindow(script, csv, chooseTheFileAndImport, 1);
        QCOMPARE(script.opened.size(), 4);
        QCOMPARE(ui.beeps, 0);

        const SurveyRecord stored = SurveyWorld::storedSurvey(StrainGaugeKind, id);
        QCOMPARE(stored.MeasurementList.UpperBound(), before + 1);
        const auto& rows = stored.MeasurementList[before + 1].Rows;
        QVERIFY(rows.UpperBound() >= 5);
        QVERIFY(IsMissing(rows[1].指示値X1));  // never the reading 0
        QVERIFY(IsMissing(rows[2].指示値X1));
        QCOMPARE(rows[3].指示値X1, 0.0);        // too small for a double: zero
        QCOMPARE(rows[4].指示値X1, 12.5);
        QCOMPARE(rows[5].指示値X1, 1 + 5 / 100.0);
    }
};

QTEST_MAIN(ImportRealPathTest)
#include "ImportRealPathQTest.moc"
