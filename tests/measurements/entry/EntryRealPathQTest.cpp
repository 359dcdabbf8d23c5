// New measurements through the program's own path: the main window on a copy of the samples,
// the site list, the survey window and its "新規測定", readings typed into the entry window with
// key clicks, OK in both windows (or Escape in the survey window and the question to save answered
// on the real box), and the data file read back and recomputed.

#include "SurveyWorld.h"

#include "BoxAnswering.h"
#include "EntryTyping.h"
#include "EntryWindowRun.h"
#include "FlexGrid.h"
#include "MeasurementWindows.h"
#include "NumberBox.h"
#include "ProgramTranslations.h"
#include "Recalculation.h"
#include "StringSub01.h"
#include "DateSerial.h"
#include "DatePicker.h"
#include "ValueMarkers.h"
#include "frmCreateDepth.h"
#include "frmMain.h"
#include "frm傾斜Experiment.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm歪Experiment.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"

#include <QApplication>
#include <functional>
#include <cmath>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList rowTexts(FlexGrid* grid, int row, int first, int last)
{
    QStringList texts;
    for (int c = first; c <= last; ++c) texts << grid->textMatrix(row, c);
    return texts;
}

void compareValue(double stored, const QString& shown)
{
    QVERIFY2(qAbs(stored - TextToValue(shown)) < 1e-9, qPrintable(QString::number(stored) + " vs " + shown));
}

// The first inclinometer survey of the site list and its new-measurement command; the survey window is left
// by leave (by default its OK) once the entry window that follows has been answered.
ScriptedChildren& scriptNewTiltMeasurement(ScriptedChildren& script,
                                           std::function<void(frm傾斜Input*)> leave = nullptr)
{
    return script
        .then([](QDialog* child) {
            auto* list = as<frm傾斜List>(child);
            QVERIFY(list);
            list->ui().grid観測地域->setRow(1);
            list->ui().cmdOK->click();
        })
        .then([leave](QDialog* child) {
            auto* window = as<frm傾斜Input>(child);
            QVERIFY(window);
            QVERIFY(window->ui().cmdNewExperiment->isEnabled());
            window->ui().cmdNewExperiment->click();
            if (leave)
                leave(window);
            else
                window->ui().cmdOK->click();
        });
}

// An entry step that types two readings for the measurer named and closes the entry window with OK.
ScriptedChildren::Step typeTiltMeasurement(const QString& measurer)
{
    return [measurer](QDialog* child) {
        auto* entry = as<frm傾斜Experiment>(child);
        QVERIFY(entry);
        showEntry(entry);
        entry->txt測定者->setText(measurer);
        entry->mnuInputType[0]->trigger();
        typeCells(entry, {"12.5", "3"});
        entry->cmdOK->click();
        QCOMPARE(entry->pbRetuen, 1);
    };
}

// Whether a measurement of the measurer named is stored in the survey.
bool storedMeasurer(int32_t id, const QString& measurer)
{
    const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
    for (const MeasurementRecord& m : stored.MeasurementList.Entries())
        if (m.測定者 == measurer) return true;
    return false;
}

} // namespace

class EntryRealPathQTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;

private slots:
    void initTestCase() { InstallQtTranslations(); }  // as the program starts: the boxes' buttons in Japanese
    void init()
    {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        InstallMeasurementEntry();
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
    }
    void cleanup()
    {
        main.reset();
        world.reset();
    }

    void aNewInclinometerMeasurementIsTypedAndStored()
    {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QCOMPARE(heads.size(), 1);
        const int32_t id = heads[0].section(u':', 0, 0).toInt();
        const SurveyRecord before = SurveyWorld::storedSurvey(InclinometerKind, id);
        const int count = before.MeasurementList.UpperBound();
        QVERIFY(count >= 1);
        QStringList shownRow1, shownRow2;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltMeasurement(script)
            .then([&](QDialog* child) {
                auto* entry = as<frm傾斜Experiment>(child);
                QVERIFY(entry);
                QVERIFY(!entry->state.firstMeasurement);
                showEntry(entry);
                entry->txt測定者->setText(QStringLiteral("山田"));
                entry->mnuInputType[0]->trigger();
                typeCells(entry, {"12.5", "3", "-10.5", "-1", "7.25", "0.5", "-6.75", "-0.5"});
                shownRow1 = rowTexts(entry->grid(), 1, 2, 14);
                shownRow2 = rowTexts(entry->grid(), 2, 2, 14);
                entry->cmdOK->click();
                QCOMPARE(entry->pbRetuen, 1);
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(script.opened[2], QStringLiteral("frm傾斜Experiment"));
        QCOMPARE(ui.boxes.size(), 0);
        QCOMPARE(shownRow1.mid(0, 6), (QStringList{"12.5", "3", "-10.5", "-1", "11.5", "2"}));

        SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        QCOMPARE(stored.MeasurementList.UpperBound(), count + 1);
        RecalcAllMeasurements(stored);
        const MeasurementRecord* added = nullptr;
        for (const MeasurementRecord& m : stored.MeasurementList.Entries())
            if (m.測定者 == QStringLiteral("山田")) added = &m;
        QVERIFY(added);
        QCOMPARE(added->Rows.UpperBound(), before.MeasurementList[1].Rows.UpperBound());
        const DepthRow& r1 = added->Rows[1];
        const DepthRow& r2 = added->Rows[2];
        const double fields1[] = {r1.指示値X1, r1.指示値Y1, r1.指示値X2, r1.指示値Y2, r1.測定値X, r1.測定値Y,
                                  r1.初期値X, r1.初期値Y, r1.変動量X, r1.変動量Y};
        for (int k = 0; k < 10; ++k) compareValue(fields1[k], shownRow1[k]);
        compareValue(r2.測定値X, shownRow2[4]);
        compareValue(r2.変動量Y, shownRow2[9]);
    }

    void escapeNeverAnswersTheQuestionToSaveANewMeasurement()
    {
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind).value(0).section(u':', 0, 0).toInt();
        QVERIFY(id > 0);
        bool leftByEscape = false;
        ScriptedChildren script;
        scriptNewTiltMeasurement(script, [&](frm傾斜Input* window) {
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_Escape);
            leftByEscape = !window->isVisible();
        }).then(typeTiltMeasurement(QStringLiteral("逃避")));
        // The second Escape goes to the real box; はい is then clicked.
        BoxAnswering box(BoxRequest::Escape, QMessageBox::Yes, QStringLiteral("messagebox"),
                         QStringLiteral("survey-save-question"));
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment"}));
        QVERIFY(leftByEscape);
        QVERIFY(box.seen);
        QCOMPARE(box.text.remove(u'\n'), QStringLiteral("データが変更されています。保存しますか？"));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}));
        QVERIFY2(box.stayedUp, "Escape answered the question to save");
        QVERIFY(!box.closeBoxShown);
        QCOMPARE(box.later, QStringList());
        QVERIFY(storedMeasurer(id, QStringLiteral("逃避")));
    }

    void aTypedDateAndReadingsBeyondTheRangeOfADoubleAreStored()
    {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        const int32_t id = heads[0].section(u':', 0, 0).toInt();
        QStringList shownX1;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltMeasurement(script)
            .then([&](QDialog* child) {
                auto* entry = as<frm傾斜Experiment>(child);
                QVERIFY(entry);
                showEntry(entry);
                entry->txt測定者->setText(QStringLiteral("範囲外"));
                // The measurement date: a click into it, the whole date selected and typed over.
                QTest::mouseClick(entry->date試験日->lineEdit(), Qt::LeftButton);
                QVERIFY(entry->date試験日->hasFocus());
                QTest::keyClick(entry->date試験日, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(entry->date試験日, QStringLiteral("2030/03/05"));
                entry->grid()->setFocus();
                QCOMPARE(entry->date試験日->date(), QDate(2030, 3, 5));
                entry->mnuInputType[0]->trigger();
                typeCells(entry, {"1e400", "3", "-10.5", "-1", QString(400, u'9'), "0.5", "-6.75", "-0.5"});
                shownX1 = {entry->grid()->textMatrix(1, 2), entry->grid()->textMatrix(2, 2)};
                entry->cmdOK->click();
                QCOMPARE(entry->pbRetuen, 1);
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.boxes.size(), 0);

        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        const MeasurementRecord* added = nullptr;
        for (const MeasurementRecord& m : stored.MeasurementList.Entries())
            if (m.測定者 == QStringLiteral("範囲外")) added = &m;
        QVERIFY(added);
        QCOMPARE(std::floor(added->測定日時), Runtime::DateSerial(2030, 3, 5));
        // The grid showed what the file holds: no reading, not the reading 0.
        QCOMPARE(shownX1.size(), 2);
        for (const QString& shown : shownX1) QVERIFY2(IsMissing(TextToValue(shown)), qPrintable(shown.left(20)));
        QVERIFY(IsMissing(added->Rows[1].指示値X1));
        QCOMPARE(added->Rows[1].指示値Y1, 3.0);
        QVERIFY(IsMissing(added->Rows[2].指示値X1));
        QCOMPARE(added->Rows[2].指示値Y1, 0.5);
    }

    void aNewStrainSurveyGetsItsDepthsAndReadings()
    {
        const QStringList before = SurveyWorld::storedHeads(StrainGaugeKind);
        QStringList shown;
        ScriptedChildren script;
        RecordingUi ui;
        script
            .then([](QDialog* child) {
                auto* list = as<frm歪List>(child);
                QVERIFY(list);
                list->ui().mnuNewPoint->trigger();
            })
            .then([](QDialog* child) {
                auto* window = as<frm歪Input>(child);
                QVERIFY(window);
                window->ui().txt調査名称->setText(QStringLiteral("新設地区"));
                window->ui().txt測点名->setText(QStringLiteral("SP-2"));
                window->ui().cmdNewExperiment->click();
                window->ui().cmdOK->click();
            })
            .then([&](QDialog* child) {
                auto* entry = as<frm歪Experiment>(child);
                QVERIFY(entry);
                QVERIFY(entry->state.firstMeasurement);
                QCOMPARE(entry->lbl調査名称->text(), QStringLiteral("新設地区"));
                showEntry(entry);
                entry->cmd深度作成->click();
                QCOMPARE(entry->grid()->rows(), 5);
                entry->grid()->setCurrent(1, 2);
                entry->mnuInputType[0]->trigger();
                typeCells(entry, {"105.5", "-94.5", "110", "-90"});
                shown = rowTexts(entry->grid(), 1, 1, 7) + rowTexts(entry->grid(), 2, 1, 7);
                entry->cmdOK->click();
            })
            .then([](QDialog* child) {
                auto* dialog = as<frmCreateDepth>(child);
                QVERIFY(dialog);
                dialog->txt削孔深度->setText(QStringLiteral("3"));
                dialog->txt測定開始深度->setText(QStringLiteral("1"));
                dialog->txt測定間隔->setText(QStringLiteral("1"));
                dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            });
        // The depth dialog's run comes from inside the entry window's step, so its step is last.
        main->ui().cmdMenu_2->click();
        QCOMPARE(script.opened, (QStringList{"frm歪List", "frm歪Input", "frm歪Experiment", "frmCreateDepth"}));
        QCOMPARE(shown, (QStringList{"1.00", "105.5", "-94.5", "100.000", "", "", "", "2.00", "110", "-90", "100.000",
                                     "", "", ""}));
        const QStringList after = SurveyWorld::storedHeads(StrainGaugeKind);
        QCOMPARE(after.size(), before.size() + 1);
        const int32_t id = after.last().section(u':', 0, 0).toInt();
        SurveyRecord stored = SurveyWorld::storedSurvey(StrainGaugeKind, id);
        RecalcAllMeasurements(stored);
        QCOMPARE(stored.MeasurementList.UpperBound(), 1);
        const auto& rows = stored.MeasurementList[1].Rows;
        QCOMPARE(rows.UpperBound(), 3);
        QCOMPARE((std::array{rows[1].深度, rows[2].深度, rows[3].深度}), (std::array{1.0, 2.0, 3.0}));
        compareValue(rows[1].測定値X, shown[3]);
        compareValue(rows[2].測定値X, shown[10]);
        QVERIFY(IsMissing(rows[3].測定値X));
        QCOMPARE(stored.Detail.削孔深度, 3.0);
    }
};

QTEST_MAIN(EntryRealPathQTest)
#include "EntryRealPathQTest.moc"
