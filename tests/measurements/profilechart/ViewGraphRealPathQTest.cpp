// The profile chart through the program's own path: the main window on a copy of the samples,
// the inclinometer site list and survey window, a measurement opened in the entry window, its
// "データグラフ" with one point dragged in "X軸変動図", OK in every window, the file read back.

#include "SurveyWorld.h"

#include "EntryGridColumns.h"
#include "FlexGrid.h"
#include "MeasurementWindows.h"
#include "ModifierButton.h"
#include "ProfileChartView.h"
#include "StringSub01.h"
#include "frmMain.h"
#include "frmViewGraph.h"
#include "frm傾斜Experiment.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "ui_frmMain.h"
#include "ui_frmViewGraph.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"

#include <QPushButton>

class ViewGraphRealPathTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;

private slots:
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        InstallMeasurementEntry();
        InstallProfileChart();
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
    }
    void cleanup() {
        main.reset();
        world.reset();
    }

    void aDraggedPointReachesTheGridAndTheFile() {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QCOMPARE(heads.size(), 1);
        const int32_t id = heads[0].section(u':', 0, 0).toInt();
        const SurveyRecord before = SurveyWorld::storedSurvey(InclinometerKind, id);
        QVERIFY(before.MeasurementList.UpperBound() >= 2);
        QVERIFY(before.MeasurementList[2].Rows.UpperBound() >= 4);
        constexpr int measurement = 2;
        constexpr int dragged = 3;

        EntryList<DepthRow> handedBack;
        QStringList gridAfterChart;  // X1, X2 cells of rows 2 and 3 after the chart's OK
        ScriptedChildren script;
        RecordingUi ui;
        script
            .then(OpenFirstSurveyByMenu<frm傾斜List>())
            .then([](QDialog* child) {
                auto* window = as<frm傾斜Input>(child);
                QVERIFY(window);
                window->ui().grid傾斜試験->setRow(measurement);
                window->ui().cmdEditExperiment->click();
                window->ui().cmdOK->click();
            })
            .then([&](QDialog* child) {
                auto* entry = as<frm傾斜Experiment>(child);
                QVERIFY(entry);
                QVERIFY(entry->cmdViewGraph->isEnabled());
                entry->cmdViewGraph->click();
                for (int row : {2, 3})
                    for (int col : {TiltColumns.reading1[0], TiltColumns.reading2[0]})
                        gridAfterChart << entry->grid()->textMatrix(row, col);
                entry->cmdOK->click();
            })
            .then([&](QDialog* child) {
                auto* chart = as<frmViewGraph>(child);
                QVERIFY(chart);
                QCOMPARE(chart->windowTitle(), QStringLiteral("データグラフ"));
                QVERIFY(dynamic_cast<frm傾斜Experiment*>(script.owners.last()));
                chart->show();
                QVERIFY(QTest::qWaitForWindowExposed(chart));
                chart->ui().optGraphType_0->click();
                ProfileChartView* view = chart->chartView();
                QPoint at = view->pixelOf(dragged).toPoint();
                QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QCOMPARE(chart->pickedPoint(), dragged);
                for (int i = 0; i < 8; ++i) QTest::mouseMove(view->viewport(), at += QPoint(3, 0));
                QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                chart->ui().cmdOK->click();
                handedBack = ChartDepthRows;
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment", "frmViewGraph"}));
        QCOMPARE(ui.boxes.size(), 0);

        // The dragged row and the row above it got new X readings, shown in the grid.
        const auto& old = before.MeasurementList[measurement].Rows;
        QVERIFY(qAbs(handedBack[dragged].指示値X2 - old[dragged].指示値X2) > 0.05);
        QVERIFY(qAbs(handedBack[dragged - 1].指示値X2 - old[dragged - 1].指示値X2) > 0.05);
        QCOMPARE(gridAfterChart.size(), 4);
        QVERIFY(qAbs(TextToValue(gridAfterChart[1]) - handedBack[2].指示値X2) < 0.01);
        QVERIFY(qAbs(TextToValue(gridAfterChart[3]) - handedBack[3].指示値X2) < 0.01);

        // The file holds them after OK in both windows; the other rows and the Y readings stay.
        const auto& stored = SurveyWorld::storedSurvey(InclinometerKind, id).MeasurementList[measurement].Rows;
        QCOMPARE(stored.UpperBound(), old.UpperBound());
        for (int row = 1; row <= stored.UpperBound(); ++row) {
            const bool moved = row == dragged || row == dragged - 1;
            const double expected = moved ? handedBack[row].指示値X2 : old[row].指示値X2;
            QVERIFY2(qAbs(stored[row].指示値X2 - expected) < 0.01, qPrintable(QString::number(row)));
            QVERIFY(qAbs(stored[row].指示値Y2 - old[row].指示値Y2) < 1e-9 || IsMissing(old[row].指示値Y2));
        }
    }
};

QTEST_MAIN(ViewGraphRealPathTest)
#include "ViewGraphRealPathQTest.moc"
