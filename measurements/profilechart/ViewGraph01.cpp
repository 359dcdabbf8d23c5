/*
 * Lays out the profile correction window and feeds its chart with axes and points taken from the
 * form's rows. The layout works in twips and from top to bottom: most controls are placed from the
 * geometry of one placed just before, so the order of the calls matters. The minimum size is added
 * up from the same widths, heights and gaps and has to change along with the layout.
 */
#include "ViewGraph01.h"

#include "OpenSurveyState.h"
#include "ProfileAxes.h"
#include "ProfileChartView.h"
#include "Twips.h"
#include "ViewGraphTypes.h"
#include "frmViewGraph.h"
#include "ui_frmViewGraph.h"

#include <algorithm>

namespace {

constexpr double Gap = 60;

TwipsRect PlaceOf(const QWidget* w) {
    return PixelsToTwips(w->geometry());
}

// Moves the control and keeps its size, which is read back from its present geometry.
void Place(QWidget* w, double left, double top) {
    const TwipsRect r = PlaceOf(w);
    w->setGeometry(TwipsToPixels({left, top, r.width, r.height}));
}

double Right(const TwipsRect& r) { return r.left + r.width; }
double Bottom(const TwipsRect& r) { return r.top + r.height; }

}  // namespace

void LayoutViewGraph(frmViewGraph& form) {
    const Ui::frmViewGraph& ui = form.ui();
    const double clientWidth = PixelsToTwipsX(form.width());
    const double clientHeight = PixelsToTwipsY(form.height());

    Place(ui.fraOptGroup1, Gap, Gap);
    const TwipsRect group1 = PlaceOf(ui.fraOptGroup1);
    const double buttonHeight = PlaceOf(ui.cmdOK).height;
    // The four gaps lie above the group, above the chart, above the bottom row and below it. With
    // a client height of 9000, a group of 600 and buttons of 400, the chart gets 7760: it spans
    // 720 to 8480 and the row 8540 to 8940. The clamp to 0 prevents a negative size in a small
    // window.
    const TwipsRect chart{Gap, Bottom(group1) + Gap, std::max(0.0, clientWidth - 2 * Gap),
                          std::max(0.0, clientHeight - group1.height - buttonHeight - 4 * Gap)};
    ui.grData->setGeometry(TwipsToPixels(chart));
    Place(ui.fraOptGroup2, Right(chart) - PlaceOf(ui.fraOptGroup2).width, Gap);
    Place(ui.fraProcess, chart.left + (chart.width - PlaceOf(ui.fraProcess).width) / 2, chart.top);
    // The correction buttons overlap the top of the chart and have to be raised to stay visible.
    ui.fraProcess->raise();

    const double rowTop = Bottom(chart) + Gap;
    Place(ui.cmdViewAll, chart.left, rowTop);
    // Each option starts one gap after the control before it, so the chain follows the actual
    // widths.
    QWidget* previous = ui.cmdViewAll;
    for (QWidget* option : {ui.optActionMode_0, ui.optActionMode_1, ui.optActionMode_2}) {
        Place(option, Right(PlaceOf(previous)) + Gap, rowTop);
        previous = option;
    }
    // This group is built from the right edge inwards: Cancel needs the new place of Apply, and OK
    // that of Cancel.
    Place(ui.cmdApply, Right(chart) - PlaceOf(ui.cmdApply).width, rowTop);
    Place(ui.cmdCancel, PlaceOf(ui.cmdApply).left - Gap - PlaceOf(ui.cmdCancel).width, rowTop);
    Place(ui.cmdOK, PlaceOf(ui.cmdCancel).left - Gap - PlaceOf(ui.cmdOK).width, rowTop);
}

QSizeF SmallestViewGraphClient(const frmViewGraph& form) {
    const Ui::frmViewGraph& ui = form.ui();
    const auto width = [](const QWidget* w) { return PlaceOf(w).width; };
    const double groups = Gap + width(ui.fraOptGroup1) + Gap + width(ui.fraOptGroup2) + Gap;
    double row = Gap + width(ui.cmdViewAll);
    const QWidget* const rowControls[] = {ui.optActionMode_0, ui.optActionMode_1, ui.optActionMode_2,
                                          ui.cmdOK,           ui.cmdCancel,       ui.cmdApply};
    for (const QWidget* w : rowControls)
        row += Gap + width(w);
    const double correction = Gap + width(ui.fraProcess) + Gap;
    // The chart's share of the height is that of the correction buttons plus a gap, so they fit
    // inside it.
    const double height = Gap + PlaceOf(ui.fraOptGroup1).height + Gap + PlaceOf(ui.fraProcess).height + Gap +
                          PlaceOf(ui.cmdOK).height + Gap;
    return {std::max({ViewGraphMinimumTwips, groups, row + Gap, correction}), std::max(ViewGraphMinimumTwips, height)};
}

bool SetupViewGraphAxes(frmViewGraph& form) {
    // The points come from the working copy, so corrections not yet accepted count towards the
    // ranges.
    const QList<QPointF> points = ProfilePoints(form.workingRows(), form.pbGraphType);
    form.chartView()->setAxes(ComputeViewGraphAxes(form.pbGraphType, CurrentSurvey.Detail, points));
    return true;
}

void PlotViewGraphData(frmViewGraph& form, const EntryList<DepthRow>& rows) {
    const ChartRedrawHold hold(form.chartView());
    form.chartView()->replacePoints(ProfilePoints(rows, form.pbGraphType));
}

bool ChartLabelExists(const frmViewGraph& form, const QString& name) {
    return form.chartView()->hasLabel(name);
}

void HideChartLabel(frmViewGraph& form, const QString& name) {
    if (ChartLabelExists(form, name)) form.chartView()->setLabelText(QString());
}
