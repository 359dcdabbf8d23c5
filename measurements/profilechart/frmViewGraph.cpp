/*
 * Runs the profile correction dialog: it edits a working copy of the chart's rows by buttons or by
 * dragging points, and writes readings back only on OK. Choosing a graph type sets the axes and
 * loads the points; later corrections change the rows first and then the chart. Mouse handling
 * shares the picked point number, the label timer and a busy flag that silences it while the view
 * is being moved or zoomed. Chart points and rows are numbered differently, so a point number has
 * to go through the list of drawn rows before it can index a row.
 */
#include "frmViewGraph.h"

#include "OpenSurveyState.h"
#include "ProfileChartView.h"
#include "ProfileCorrections.h"
#include "ProfilePicking.h"
#include "Recalculation.h"
#include "RegSub01.h"
#include "SmallestWindow.h"
#include "Twips.h"
#include "ViewGraph01.h"
#include "ViewGraphTypes.h"
#include "WindowKeys.h"
#include "ui_frmViewGraph.h"

#include <QResizeEvent>

namespace {

const QString LabelName = QStringLiteral("OnBar");

}  // namespace

frmViewGraph::frmViewGraph(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frmViewGraph>()) {
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setTimerType(Qt::PreciseTimer);
    connect(&m_timer2, &QTimer::timeout, this, [this] { timer2Tick(); });

    // The control sizes are read here, so this has to follow setupUi.
    const QSizeF smallest = SmallestViewGraphClient(*this);
    SetSmallestClientSize(this, QSize(TwipsToPixelsX(smallest.width()), TwipsToPixelsY(smallest.height())));
    RestoreFormPosition(this, QStringLiteral("frmViewGraph"));
    m_busy = false;
    chartView()->addLabel(LabelName, 1);
    // Corrections go to m_rows, so Cancel can simply hide the window and leave ChartDepthRows as
    // it was.
    m_rows = ChartDepthRows;
    m_drawn = DrawnRows(m_rows);  // depths are not corrected here: the same rows throughout

    // A button's toggled(true) comes before its group mates are unchecked: each passes its index.
    const QRadioButton* graphTypes[] = {m_ui->optGraphType_0, m_ui->optGraphType_1, m_ui->optGraphType_2,
                                        m_ui->optGraphType_3};
    for (int16_t type = 0; type < 4; ++type)
        connect(graphTypes[type], &QRadioButton::toggled, this, [this, type](bool on) {
            if (on) graphTypeChanged(type);
        });
    // The three modes are one button group: bare auto-exclusive buttons would take the window's
    // other option buttons, inside the group boxes, for their mates and keep two modes checked.
    const QRadioButton* actionModes[] = {m_ui->optActionMode_0, m_ui->optActionMode_1, m_ui->optActionMode_2};
    for (int mode = 0; mode < 3; ++mode)
        connect(actionModes[mode], &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on) chartView()->setActionMode(mode);
        });
    ProfileChartView* view = chartView();
    connect(view, &ProfileChartView::chartMousePressed, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p) { mouseDown(b, m, p); });
    connect(view, &ProfileChartView::chartMouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF p) { mouseMove(p); });
    connect(view, &ProfileChartView::chartMouseReleased, this, [this] { mouseUp(); });
    // The flag makes the three mouse handlers return at once until the view action ends.
    connect(view, &ProfileChartView::actionStarted, this, [this] { m_busy = true; });
    connect(view, &ProfileChartView::actionEnded, this, [this] { m_busy = false; });

    connect(m_ui->cmdDataIncDec_0, &QPushButton::clicked, this, [this] { scale(ScaleUpFactor); });
    connect(m_ui->cmdDataIncDec_1, &QPushButton::clicked, this, [this] { scale(ScaleDownFactor); });
    connect(m_ui->cmdDataPlusMinus_0, &QPushButton::clicked, this, [this] { tilt(-1); });
    connect(m_ui->cmdDataPlusMinus_1, &QPushButton::clicked, this, [this] { tilt(+1); });
    // The whole chart: the axes worked out again, so that they reach every point as it is now.
    connect(m_ui->cmdViewAll, &QPushButton::clicked, this, [this] { SetupViewGraphAxes(*this); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] { accepted(); });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });

    // The initial choices follow the connections and the filling of m_rows, because checking a
    // graph type runs the handler that draws from those rows.
    m_ui->optGraphType_2->setChecked(true);
    m_ui->optDataType_0->setChecked(true);
    m_ui->optActionMode_2->setChecked(true);
    LayoutViewGraph(*this);
}

frmViewGraph::~frmViewGraph() {
    SaveFormPosition(this, QStringLiteral("frmViewGraph"));
}

ProfileChartView* frmViewGraph::chartView() const {
    return m_ui->grData;
}

void frmViewGraph::graphTypeChanged(int16_t graphType) {
    // The type has to be stored first: the axes and the plot below both read it from the form.
    pbGraphType = graphType;
    m_ui->fraProcess->setVisible(HasCorrectionButtons(pbGraphType));
    const ChartRedrawHold hold(chartView());  // axes and points redrawn once
    SetupViewGraphAxes(*this);
    PlotViewGraphData(*this, m_rows);
}

void frmViewGraph::mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position) {
    if (m_busy) return;
    const NearestPoint nearest = chartView()->nearestPoint(position);
    // m_picked holds a chart point number, not a row number; 0 means that nothing is being
    // dragged.
    if (PressPicksPoint(button, modifiers, nearest)) m_picked = nearest.index;
}

void frmViewGraph::mouseMove(QPointF position) {
    if (m_busy) return;
    ProfileChartView* view = chartView();
    const NearestPoint nearest = view->nearestPoint(position);
    // This also applies during a drag: a move that ends 5 pixels or more from the nearest point
    // changes nothing, yet the point stays picked.
    if (!WithinReach(nearest)) return;
    if (m_picked >= 1) {
        const QPointF values = view->valuesAt(position);
        // If rows 1, 2 and 4 have a depth, point 3 is row 4, found at m_drawn[2]. The resultant
        // type refuses the drag, since one resultant cannot be split back into X and Y.
        if (!ApplyDrag(m_rows, pbGraphType, m_drawn[m_picked - 1], values.x(), values.y())) return;
        const ChartRedrawHold hold(view);  // the point and its label redrawn once
        // The point is derived from the changed row again, so the chart shows what the row holds,
        // placed by the same rule as a full plot.
        view->setPoint(m_picked, ProfilePoint(rowOfPoint(m_picked), pbGraphType));
        view->attachLabel(m_picked);
        showLabel(m_picked, values.x(), values.y());
        return;
    }
    // The label already stands at this point, so only its hiding time is extended and nothing is
    // redrawn.
    if (m_timer2.isActive() && view->labelPoint() == nearest.index && !view->labelText().isEmpty()) {
        m_timer2.start(ViewGraphLabelHideMs);
        return;
    }
    // Hovering shows the point's own values, whereas a drag shows those under the pointer.
    const QPointF own = view->point(nearest.index);
    view->attachLabel(nearest.index);
    showLabel(nearest.index, own.x(), own.y());
    m_timer2.start(ViewGraphLabelHideMs);
}

void frmViewGraph::showLabel(int point, double h, double v) {
    ProfileChartView* view = chartView();
    view->setLabelSide(ChartLabelSide(h));
    view->setLabelText(ChartLabelText(pbGraphType, rowOfPoint(point).深度, h, v));
}

void frmViewGraph::mouseUp() {
    if (m_busy) return;
    m_picked = 0;
    // Restarting the timer leaves the label up for a full interval after the release.
    m_timer2.start(ViewGraphLabelHideMs);
}

void frmViewGraph::timer2Tick() {
    if (m_picked >= 1) return;  // comes again after the interval
    HideChartLabel(*this, LabelName);
    // The timer repeats by itself, so it is stopped once the label is hidden.
    m_timer2.stop();
}

void frmViewGraph::scale(double factor) {
    ScaleProfile(m_rows, pbGraphType, factor);
    // Only the points are replaced; the axes keep their ranges, so a zoomed or moved view survives
    // the correction.
    PlotViewGraphData(*this, m_rows);
}

void frmViewGraph::tilt(int sign) {
    // The survey's largest change sets the size of one tilt step, and the sign its direction.
    TiltProfile(m_rows, pbGraphType, CurrentSurvey.Detail.変動量最大値, sign);
    PlotViewGraphData(*this, m_rows);
}

void frmViewGraph::accepted() {
    pbRetuen = 1;
    // The copy-back compares changes and copies readings, and both have to be derived from the
    // corrected cumulative values first.
    BackCalcFromCumulative(m_rows);
    CopyBackReadings(m_rows, ChartDepthRows);
    hide();
}

void frmViewGraph::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A minimized window skips both the minimum size and the layout.
    if (isMinimized()) return;
    const int minimumWidth = TwipsToPixelsX(ViewGraphMinimumTwips);
    const int minimumHeight = TwipsToPixelsY(ViewGraphMinimumTwips);
    if (width() < minimumWidth || height() < minimumHeight) {
        // Each side is raised to at least its minimum, so the resize event that follows passes the
        // test and does the layout.
        resize(std::max(width(), minimumWidth), std::max(height(), minimumHeight));
        return;  // the resize comes back here
    }
    LayoutViewGraph(*this);
}
