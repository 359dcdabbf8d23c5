// One drag step on the profile chart of 1,000 rows: a mouse move on the chart's viewport picks
// the nearest point, moves it and its row's value, places the label, and the viewport repaints
// (budget: under 16 ms).

#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "ProfileChartView.h"
#include "frmViewGraph.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_ProfileDragStep(benchmark::State& state) {
    CurrentSurvey = SurveyRecord{};
    CurrentSurvey.Detail.変動量最大値 = 50;
    CurrentSurvey.Detail.削孔深度 = 500;
    ChartDepthRows.Reset();
    for (int i = 1; i <= 1000; ++i) {
        DepthRow row;
        InitDepthRow(row);
        row.深度 = 0.5 * i;
        row.累計変動量X = 20.0 * (1000 - i) / 1000;
        row.累計変動量Y = -5.0 * (1000 - i) / 1000;
        ChartDepthRows.Append(row);
    }
    frmViewGraph form;
    form.resize(900, 700);
    form.show();
    form.findChild<QRadioButton*>(QStringLiteral("optGraphType_0"))->click();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ProfileChartView* view = form.chartView();
    QWidget* viewport = view->viewport();
    const QPoint start = view->pixelOf(500).toPoint();
    const int picked = view->nearestPoint(start).index;  // points lie closer than a pixel here
    SendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    if (form.pickedPoint() != picked) {
        state.SkipWithError("the point was not picked");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const QPoint at = start + QPoint(step++ % 2 ? 2 : 0, 0);
        SendMouse(viewport, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        viewport->repaint();
    }
    if (form.workingRows()[picked].累計変動量X == ChartDepthRows[picked].累計変動量X && step > 1)
        state.SkipWithError("the drag moved nothing");
    SendMouse(viewport, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_ProfileDragStep)->Unit(benchmark::kMillisecond);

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
