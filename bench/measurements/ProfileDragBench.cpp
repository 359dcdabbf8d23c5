// The profile correction chart at 1,000, 5,000 and 20,000 rows: opening the window, switching
// through the four graph types and back to the one it opened on, and one drag step of a point,
// each with the viewport repainted. The cost of each grows in proportion to the rows (a switch of
// 20,000 rows under 100 ms; a drag step of 1,000 rows under 16 ms). Up to 1,000 rows the points
// carry marks, which take most of a redraw.

#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "ProfileChartView.h"
#include "frmViewGraph.h"
#include "ui_frmViewGraph.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A survey's S and drilled depth and `rows` rows of a smooth profile in ChartDepthRows.
void PrepareRows(int rows) {
    CurrentSurvey = SurveyRecord{};
    CurrentSurvey.Detail.変動量最大値 = 50;
    CurrentSurvey.Detail.削孔深度 = 0.5 * rows;
    ChartDepthRows.Reset();
    for (int i = 1; i <= rows; ++i) {
        DepthRow row;
        InitDepthRow(row);
        row.深度 = 0.5 * i;
        row.累計変動量X = 20.0 * (rows - i) / rows;
        row.累計変動量Y = -5.0 * (rows - i) / rows;
        ChartDepthRows.Append(row);
    }
}

std::unique_ptr<frmViewGraph> OpenChart() {
    auto form = std::make_unique<frmViewGraph>();
    form->resize(900, 700);
    form->show();
    QApplication::processEvents();
    form->chartView()->viewport()->repaint();
    return form;
}

void BM_ProfileOpen(benchmark::State& state) {
    PrepareRows(int(state.range(0)));
    for (auto _ : state) {
        const std::unique_ptr<frmViewGraph> form = OpenChart();
        if (form->chartView()->pointCount() != state.range(0)) state.SkipWithError("the profile was not plotted");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProfileOpen)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One iteration: X, Y, direction, then back to the resultant the window opened on (four switches,
// so a switch takes a quarter of the time shown).
void BM_ProfileTypeSwitch(benchmark::State& state) {
    PrepareRows(int(state.range(0)));
    const std::unique_ptr<frmViewGraph> form = OpenChart();
    const Ui::frmViewGraph& ui = form->ui();
    ProfileChartView* view = form->chartView();
    for (auto _ : state) {
        for (QRadioButton* type : {ui.optGraphType_0, ui.optGraphType_1, ui.optGraphType_3, ui.optGraphType_2}) {
            type->click();
            view->viewport()->repaint();
        }
    }
    const int last = int(state.range(0));
    if (form->pbGraphType != 2 || view->pointCount() != last || view->point(last).y() != 0.5 * last)
        state.SkipWithError("the switches did not plot the resultant profile");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProfileTypeSwitch)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One mouse move of a picked point in "X軸変動図": the point and its row's value move, the label
// follows, and the viewport repaints.
void BM_ProfileDragStep(benchmark::State& state) {
    const int rows = int(state.range(0));
    PrepareRows(rows);
    const std::unique_ptr<frmViewGraph> form = OpenChart();
    form->ui().optGraphType_0->click();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ProfileChartView* view = form->chartView();
    QWidget* viewport = view->viewport();
    const QPoint start = view->pixelOf(rows / 2).toPoint();
    const int picked = view->nearestPoint(start).index;  // points lie closer than a pixel here
    SendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    if (form->pickedPoint() != picked) {
        state.SkipWithError("the point was not picked");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const QPoint at = start + QPoint(step++ % 2 ? 2 : 0, 0);
        SendMouse(viewport, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        viewport->repaint();
    }
    if (form->workingRows()[picked].累計変動量X == ChartDepthRows[picked].累計変動量X && step > 1)
        state.SkipWithError("the drag moved nothing");
    SendMouse(viewport, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ProfileDragStep)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir settings;  // window positions go to a private settings store
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
