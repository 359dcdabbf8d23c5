// The profile chart through the program's own path: the main window on a copy of the samples,
// the inclinometer site list and survey window, a measurement opened in the entry window, its
// "データグラフ" driven with the mouse on the chart's viewport, OK in every window, the file read
// back: a dragged point reaches the grid and the file; the spare row of a first measurement is
// neither drawn nor picked nor written; a point dragged beyond S comes back with "全体表示".

#include "SurveyWorld.h"

#include "ChartPoints.h"
#include "EntryTyping.h"
#include "TestPictures.h"
#include "ValueHelpers.h"
#include "ViewGraphTypes.h"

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

namespace {

// The survey window's step that opens its measurement `measurement` in the entry window.
ScriptedChildren::Step OpenMeasurement(int measurement) {
    return [measurement](QDialog* child) {
        auto* window = as<frm傾斜Input>(child);
        QVERIFY(window);
        window->ui().grid傾斜試験->setRow(measurement);
        window->ui().cmdEditExperiment->click();
        window->ui().cmdOK->click();
    };
}

// The first steps of a script: the first inclinometer survey opened from its site list, its
// measurement `measurement` opened in the entry window, which is shown and handed to `use`.
ScriptedChildren& ScriptEntryOf(ScriptedChildren& script, int measurement,
                                std::function<void(frm傾斜Experiment*)> use) {
    return script.then(OpenFirstSurveyByMenu<frm傾斜List>())
        .then(OpenMeasurement(measurement))
        .then([use](QDialog* child) {
            auto* entry = as<frm傾斜Experiment>(child);
            QVERIFY(entry);
            showEntry(entry);
            use(entry);
        });
}

// The chart shown as its modal run shows it, in "X軸変動図" chosen with the mouse.
void ShowXProfile(frmViewGraph* chart) {
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    chart->resize(820, 700);
    QTest::mouseClick(chart->ui().optGraphType_0, Qt::LeftButton);
    QCOMPARE(chart->pbGraphType, int16_t(0));
    QCoreApplication::processEvents();  // the chart lays out its axes on the next pass of the event loop
}

}  // namespace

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

    // Measurement 1 in its first-measurement grid: depths, then the empty spare row. The chart
    // draws one point per depth; where the spare row would lie (no cumulative change, depth 0)
    // a press picks nothing and a drag moves nothing; OK leaves the spare row empty, and the
    // file keeps the measurement's rows and readings.
    void aFirstMeasurementsSpareRowIsNeitherDrawnNorPicked() {
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind).value(0).section(u':', 0, 0).toInt();
        QVERIFY(id > 0);
        const SurveyRecord before = SurveyWorld::storedSurvey(InclinometerKind, id);
        const auto& old = before.MeasurementList[1].Rows;
        QVERIFY(old.UpperBound() >= 4);
        QVERIFY2(old[1].深度 >= 0.5, "a depth at 0 m would stand where the spare row would");

        int depthRows = 0;
        QStringList spareBefore, spareAfter;
        ScriptedChildren script;
        RecordingUi ui;
        ScriptEntryOf(script, 1, [&](frm傾斜Experiment* entry) {
            QVERIFY(entry->state.firstMeasurement);
            FlexGrid* grid = entry->grid();
            const int spare = grid->rows() - 1;
            depthRows = spare - 1;
            for (int c = 1; c <= 14; ++c) spareBefore << grid->textMatrix(spare, c);
            QCOMPARE(spareBefore, QStringList(14, QString()));
            QTest::mouseClick(entry->cmdViewGraph, Qt::LeftButton);
            for (int c = 1; c <= 14; ++c) spareAfter << grid->textMatrix(spare, c);
            QTest::mouseClick(entry->cmdOK, Qt::LeftButton);
        }).then([&](QDialog* child) {
            auto* chart = as<frmViewGraph>(child);
            QVERIFY(chart);
            ShowXProfile(chart);
            ProfileChartView* view = chart->chartView();
            QCOMPARE(view->pointCount(), depthRows);
            const QList<int> drawn = DrawnRows(chart->workingRows());
            QCOMPARE(drawn.size(), depthRows);
            QVERIFY(!drawn.contains(depthRows + 1));
            for (int k = 1; k <= view->pointCount(); ++k) QVERIFY(view->point(k).y() >= old[1].深度);
            SaveTestPicture(chart, QStringLiteral("profilechart"), QStringLiteral("realpath-first-measurement"));

            const QPoint where = view->pixelAt({MissingValue, MissingValue}).toPoint();
            QVERIFY(PlotAreaOf(view).adjusted(-1, -1, 1, 1).contains(where));
            QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
            QCOMPARE(chart->pickedPoint(), 0);
            for (int i = 1; i <= 6; ++i) QTest::mouseMove(view->viewport(), where + QPoint(3 * i, 0));
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, where + QPoint(18, 0));
            QCOMPARE(chart->workingRows(), ChartDepthRows);
            QTest::mouseClick(chart->ui().cmdOK, Qt::LeftButton);
            QCOMPARE(chart->pbRetuen, int16_t(1));
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment", "frmViewGraph"}));
        QCOMPARE(ui.boxes.size(), 0);
        QCOMPARE(spareAfter, spareBefore);

        const auto& stored = SurveyWorld::storedSurvey(InclinometerKind, id).MeasurementList[1].Rows;
        QCOMPARE(stored.UpperBound(), old.UpperBound());
        for (int row = 1; row <= stored.UpperBound(); ++row) {
            const QByteArray where = "row " + QByteArray::number(row);
            QVERIFY2(HasDepth(stored[row].深度) && stored[row].深度 == old[row].深度, where);
            const double was[] = {old[row].指示値X1, old[row].指示値Y1, old[row].指示値X2, old[row].指示値Y2};
            const double is[] = {stored[row].指示値X1, stored[row].指示値Y1, stored[row].指示値X2,
                                 stored[row].指示値Y2};
            for (int k = 0; k < 4; ++k)
                QVERIFY2(qAbs(is[k] - was[k]) < 0.01 || (IsMissing(is[k]) && IsMissing(was[k])), where);
        }
    }

    // A point of a later measurement dragged past the right end of "X軸変動図" (beyond S) is no
    // longer inside the plot area; "全体表示" widens the axes so that every drawn point is.
    void aPointDraggedBeyondSComesBackWithTheWholeView() {
        constexpr int dragged = 3;
        double s = 0, draggedTo = 0, widenedTo = 0;
        QStringList outsideBefore, outsideAfter;
        ScriptedChildren script;
        RecordingUi ui;
        ScriptEntryOf(script, 2, [&](frm傾斜Experiment* entry) {
            QTest::mouseClick(entry->cmdViewGraph, Qt::LeftButton);
            QTest::mouseClick(entry->cmdCancel, Qt::LeftButton);
        }).then([&](QDialog* child) {
            auto* chart = as<frmViewGraph>(child);
            QVERIFY(chart);
            ShowXProfile(chart);
            ProfileChartView* view = chart->chartView();
            s = view->horizontalAxis()->max();
            QCOMPARE(s, CurrentSurvey.Detail.変動量最大値);
            QVERIFY(PointsOutside(view).isEmpty());

            const double beyond = PlotAreaOf(view).right() + 8;
            QPoint at = view->pixelOf(dragged).toPoint();
            QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(chart->pickedPoint(), dragged);
            while (at.x() < beyond) QTest::mouseMove(view->viewport(), at += QPoint(3, 0));
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            draggedTo = chart->workingRows()[DrawnRows(chart->workingRows())[dragged - 1]].累計変動量X;
            outsideBefore = PointsOutside(view);
            SaveTestPicture(chart, QStringLiteral("profilechart"), QStringLiteral("realpath-beyond-s-dragged"));

            QTest::mouseClick(chart->ui().cmdViewAll, Qt::LeftButton);
            QCoreApplication::processEvents();
            widenedTo = view->horizontalAxis()->max();
            outsideAfter = PointsOutside(view);
            SaveTestPicture(chart, QStringLiteral("profilechart"), QStringLiteral("realpath-beyond-s-whole-view"));
            QTest::mouseClick(chart->ui().cmdCancel, Qt::LeftButton);
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment", "frmViewGraph"}));
        QCOMPARE(ui.boxes.size(), 0);
        QVERIFY2(draggedTo > s, qPrintable(QStringLiteral("%1 against S %2").arg(draggedTo).arg(s)));
        QCOMPARE(outsideBefore.size(), 1);
        QVERIFY(outsideBefore[0].startsWith(QStringLiteral("%1:").arg(dragged)));
        QVERIFY(widenedTo >= draggedTo);
        QVERIFY2(outsideAfter.isEmpty(), qPrintable(outsideAfter.join(u'\n')));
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
            .then(OpenMeasurement(measurement))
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
