// The import through the program's own path: the main window on a copy of the samples, the strain
// site list, the survey window's "インポート" with the file dialog answering a temporary CSV file,
// the entry windows confirming themselves, and the data file read back after the survey's OK.

#include "ImportWorld.h"
#include "ValueMarkers.h"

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

class ImportRealPathTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;
    QTemporaryDir files;

    // The sample strain survey's window from its list, its import command and the import dialog
    // answered with the file the file dialog gives; the entry windows follow.
    static ScriptedChildren& importThroughTheSurveyWindow(ScriptedChildren& script) {
        return script
            .then([](QDialog* child) {
                auto* list = as<frm歪List>(child);
                QVERIFY(list);
                list->ui().grid観測地域->setRow(1);
                list->ui().mnuInputData->trigger();
                list->ui().cmdCancel->click();
            })
            .then([](QDialog* child) {
                auto* window = as<frm歪Input>(child);
                QVERIFY(window);
                QVERIFY(window->ui().mnuImport->isEnabled());
                window->ui().mnuImport->trigger();
                window->ui().cmdOK->click();
            })
            .then([](QDialog* child) {
                auto* dialog = as<frmDataImport>(child);
                QVERIFY(dialog);
                dialog->ui().cmdSelFile->click();
                dialog->ui().cmdOK->click();
            });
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
        const QStringList heads = SurveyWorld::storedHeads(StrainGaugeKind);
        QCOMPARE(heads.size(), 1);
        const int32_t id = heads[0].section(u':', 0, 0).toInt();
        const int before = SurveyWorld::storedSurvey(StrainGaugeKind, id).MeasurementList.UpperBound();
        const QString csv = WriteLoggerFile(files, "logger.CSV",
                                            {LoggerText("2031/01/05 11:00", 1), LoggerText("2031/01/05 12:00", 2),
                                             LoggerText("2031/01/06 12:00", 3)});
        SetFileDialogRunner([csv](QWidget*, const FileDialogRequest&) { return csv; });

        ScriptedChildren script;
        RecordingUi ui;
        const auto confirmItself = [](QDialog* child) {
            auto* entry = as<frm歪Experiment>(child);
            QVERIFY(entry);
            QTRY_COMPARE_WITH_TIMEOUT(entry->pbRetuen, 1, 5000);
        };
        importThroughTheSurveyWindow(script).then(confirmItself).then(confirmItself);
        main->ui().cmdMenu_2->click();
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

    void readingsBeyondTheRangeOfADoubleAreImportedAsMissing() {
        const int32_t id = SurveyWorld::storedHeads(StrainGaugeKind)[0].section(u':', 0, 0).toInt();
        const int before = SurveyWorld::storedSurvey(StrainGaugeKind, id).MeasurementList.UpperBound();
        QStringList fields = LoggerText("2031/01/05 12:00", 1).split(u',');
        fields[1] = QStringLiteral("1e400");
        fields[2] = QString(400, u'9');
        fields[3] = QStringLiteral("1e-400");
        fields[4] = QStringLiteral("１２．５");
        const QString csv = WriteLoggerFile(files, "range.CSV", {fields.join(u',')});
        SetFileDialogRunner([csv](QWidget*, const FileDialogRequest&) { return csv; });

        ScriptedChildren script;
        RecordingUi ui;
        importThroughTheSurveyWindow(script).then([](QDialog* child) {
            auto* entry = as<frm歪Experiment>(child);
            QVERIFY(entry);
            QTRY_COMPARE_WITH_TIMEOUT(entry->pbRetuen, 1, 5000);
        });
        main->ui().cmdMenu_2->click();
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
