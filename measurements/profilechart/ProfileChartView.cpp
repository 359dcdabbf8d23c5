/*
 * Draws one curve over two axes and turns the mouse into point-editing signals, panning or
 * zooming, depending on the mode. Callers deal in true values, while the series holds negated y
 * values whenever the vertical axis is reversed; toSeries converts both ways. setAxes keeps the
 * whole range so that resetView can return to it, and panning and zooming change only the axes.
 * Changes of range, plot area or points reach placeLabel through signals, which keeps the label at
 * its point.
 */
#include "ProfileChartView.h"

#include "MathSub01.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPen>
#include <QRubberBand>

#include <algorithm>
#include <cmath>

namespace {

// Gap in pixels between a point and its label.
constexpr double LabelGap = 8;

// Tick values of a range in about ten round steps.
QList<double> TickValues(double minimum, double maximum) {
    double start = 0;
    double step = 0;
    ComputeAxisStep(minimum, maximum, 10, start, step);
    QList<double> ticks;
    // A step of 0 or NaN would make the loop below meaningless, so such a range gets no ticks.
    if (!(step > 0) || !std::isfinite(minimum) || !std::isfinite(maximum)) return ticks;
    // The tolerance of 1e-9 steps keeps an end tick that rounding pushes just outside: 3 * 0.1
    // comes out slightly above 0.3. The limit of 50 bounds the loop.
    for (double k = std::ceil(minimum / step - 1e-9); k * step <= maximum + step * 1e-9 && ticks.size() < 50; ++k)
        ticks.append(k * step);
    return ticks;
}

}  // namespace

ProfileChartView::ProfileChartView(QWidget* parent)
    : QChartView(parent), m_series(new QLineSeries), m_axisX(new QValueAxis), m_axisY(new QCategoryAxis) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(8, 40, 16, 8));  // the correction buttons stand over the top margin
    m_series->setPointsVisible(true);
    m_series->setMarkerSize(3);
    m_series->setPen(QPen(QColor(0, 0, 160), 1.5));
    chart->addSeries(m_series);
    m_axisX->setObjectName(QStringLiteral("X"));
    m_axisY->setObjectName(QStringLiteral("Y"));
    m_axisX->setLabelFormat(QStringLiteral("%.4g"));
    m_axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    // An axis must belong to the chart before the series can be attached to it.
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The chart is worked by the mouse alone (its corrections by keys are the window's buttons): it takes no keys, so
    // Tab passes it by.
    setFocusPolicy(Qt::NoFocus);

    // Resizing moves the point on screen without any change of data.
    connect(chart, &QChart::plotAreaChanged, this, [this] { placeLabel(); });
    connect(m_axisX, &QValueAxis::rangeChanged, this, [this] { placeLabel(); });
    connect(m_axisY, &QValueAxis::rangeChanged, this, [this] {
        labelVerticalTicks();
        placeLabel();
    });
    connect(m_series, &QLineSeries::pointReplaced, this, [this](int i) {
        // The series counts from 0, the label's point from 1.
        if (i + 1 == m_labelPoint) placeLabel();
    });
    connect(m_series, &QLineSeries::pointsReplaced, this, [this] { placeLabel(); });
}

QPointF ProfileChartView::toSeries(QPointF value) const {
    // Negation is its own inverse, so this serves both directions: depth 10 is stored as -10 and
    // read back as 10.
    return m_flipVertical ? QPointF(value.x(), -value.y()) : value;
}

void ProfileChartView::holdRedraw() {
    // Holds nest: only the first one stops the updates.
    if (m_redrawHolds++ == 0) setUpdatesEnabled(false);
}

void ProfileChartView::releaseRedraw() {
    // A release without a hold is ignored, and with two holds the first release still leaves the
    // view frozen.
    if (m_redrawHolds == 0 || --m_redrawHolds > 0) return;
    setUpdatesEnabled(true);  // schedules the one redraw
}

void ProfileChartView::replacePoints(const QList<QPointF>& points) {
    const bool marked = points.size() <= MarkedPointLimit;
    if (m_series->pointsVisible() != marked) m_series->setPointsVisible(marked);
    QList<QPointF> placed;
    placed.reserve(points.size());
    for (const QPointF& p : points) placed.append(toSeries(p));
    // Replacing the whole list signals once, so the label is placed once rather than for each
    // point.
    m_series->replace(placed);
}

void ProfileChartView::setPoint(int index, QPointF value) {
    // Indexes count from 1, and one outside the curve is ignored. The replacement's signal moves
    // the label if it hangs on this point.
    if (index >= 1 && index <= m_series->count()) m_series->replace(index - 1, toSeries(value));
}

QPointF ProfileChartView::point(int index) const {
    return index >= 1 && index <= m_series->count() ? toSeries(m_series->at(index - 1)) : QPointF();
}

int ProfileChartView::pointCount() const {
    return int(m_series->count());
}

void ProfileChartView::setAxes(const ViewGraphAxes& axes) {
    const ChartRedrawHold hold(this);
    m_wholeChart = axes;
    // The order matters: values are read under the old flag, then the flag changes, then they are
    // stored under the new one. A depth of 5 stored as 5 becomes -5; changing the flag first would
    // read it as -5 and store 5 again.
    if (m_flipVertical != axes.vertical.reversed) {
        QList<QPointF> values;
        values.reserve(pointCount());
        for (const QPointF& p : m_series->points()) values.append(toSeries(p));  // under the old axes
        m_flipVertical = axes.vertical.reversed;
        replacePoints(values);
    }
    resetView();
}

void ProfileChartView::resetView() {
    // Comes first, as it can itself change the axis ranges set below.
    chart()->zoomReset();
    m_axisX->setReverse(m_wholeChart.horizontal.reversed);
    m_axisX->setRange(m_wholeChart.horizontal.minimum, m_wholeChart.horizontal.maximum);
    setVerticalRange(m_wholeChart.vertical.minimum, m_wholeChart.vertical.maximum);
}

ChartAxisRange ProfileChartView::verticalRange() const {
    if (!m_flipVertical) return {m_axisY->min(), m_axisY->max(), false};
    return {-m_axisY->max(), -m_axisY->min(), true};
}

void ProfileChartView::setVerticalRange(double minimum, double maximum) {
    // Negation swaps the ends, so 0 to 50 becomes -50 to 0 and the minimum stays below the
    // maximum.
    if (m_flipVertical)
        m_axisY->setRange(-maximum, -minimum);
    else
        m_axisY->setRange(minimum, maximum);
}

// A reversed value axis shows only one of its tick labels here, so a reversed vertical axis
// is drawn as an upright one over negated values, its ticks labelled with the values.
void ProfileChartView::labelVerticalTicks() {
    // The old ticks must go first, because a category axis refuses a label it already has and an
    // end value not above its last one.
    for (const QString& label : m_axisY->categoriesLabels()) m_axisY->remove(label);
    // For -50 to 0 the start is -100, so a tick exactly at -50 still lies above it and is
    // accepted.
    m_axisY->setStartValue(m_axisY->min() - (m_axisY->max() - m_axisY->min()));  // below the first tick
    for (double tick : TickValues(m_axisY->min(), m_axisY->max())) {
        const double shown = m_flipVertical ? -tick : tick;
        // A negated zero would be written as "-0"; this makes it a plain 0.
        m_axisY->append(QString::number(shown == 0 ? 0.0 : shown, 'g', 6), tick);
    }
}

QTransform ProfileChartView::chartToViewport() const {
    // The left transform applies first: chart to scene, then scene to viewport.
    return chart()->sceneTransform() * viewportTransform();
}

QPointF ProfileChartView::pixelOf(int index) const {
    if (index < 1 || index > pointCount()) return {};
    return chartToViewport().map(chart()->mapToPosition(m_series->at(index - 1), m_series));
}

QPointF ProfileChartView::pixelAt(QPointF values) const {
    return chartToViewport().map(chart()->mapToPosition(toSeries(values), m_series));
}

NearestPoint ProfileChartView::nearestPoint(QPointF viewportPosition) const {
    const QTransform toViewport = chartToViewport();
    QList<QPointF> pixels;
    pixels.reserve(pointCount());
    // The series' own points are already in stored form, so they are mapped without toSeries,
    // unlike the values given to pixelAt.
    for (const QPointF& p : m_series->points()) pixels.append(toViewport.map(chart()->mapToPosition(p, m_series)));
    return FindNearestPoint(pixels, viewportPosition);
}

QPointF ProfileChartView::seriesValuesAt(QPointF viewportPosition) const {
    // Gives stored values, with y still negated under a reversed axis; panning and zooming need
    // these because they set the axes directly.
    const QPointF inChart = chartToViewport().inverted().map(viewportPosition);
    return chart()->mapToValue(inChart, m_series);
}

QPointF ProfileChartView::valuesAt(QPointF viewportPosition) const {
    return toSeries(seriesValuesAt(viewportPosition));
}

void ProfileChartView::addLabel(const QString& name, int index) {
    // One text item serves every label: a new name takes over the old one's item, and the chart
    // owns it as its parent.
    if (!m_label) {
        m_label = new QGraphicsSimpleTextItem(chart());
        m_label->setZValue(20);
        m_label->setBrush(QColor(160, 0, 0));
    }
    m_labelName = name;
    // Without text the label stays hidden until setLabelText is called.
    m_label->setText(QString());
    attachLabel(index);
}

bool ProfileChartView::hasLabel(const QString& name) const {
    return m_label && m_labelName == name;
}

void ProfileChartView::attachLabel(int index) {
    m_labelPoint = index;
    placeLabel();
}

void ProfileChartView::setLabelText(const QString& text) {
    if (!m_label) return;
    m_label->setText(text);
    placeLabel();
}

QString ProfileChartView::labelText() const {
    return m_label ? m_label->text() : QString();
}

void ProfileChartView::setLabelSide(LabelSide side) {
    m_labelSide = side;
    placeLabel();
}

void ProfileChartView::placeLabel() {
    if (!m_label) return;
    // A label whose point is gone, for instance after a shorter curve was set, is hidden but keeps
    // its index, and shows again when that point exists.
    const bool shown = !m_label->text().isEmpty() && m_labelPoint >= 1 && m_labelPoint <= pointCount();
    m_label->setVisible(shown);
    if (!shown) return;
    const QPointF at = chart()->mapToPosition(m_series->at(m_labelPoint - 1), m_series);
    const QRectF box = m_label->boundingRect();
    // For a point at x 100 and a label 40 wide, the left edge is 108 on the east side and 52 on
    // the other.
    const double left = m_labelSide == LabelSide::East ? at.x() + LabelGap : at.x() - LabelGap - box.width();
    // Kept whole inside the chart when its point is near an edge.
    const QRectF area = chart()->rect();
    // The inner max keeps the upper bound from falling below the lower one when the label is
    // larger than the chart, which std::clamp does not allow.
    m_label->setPos(std::clamp(left, area.left(), std::max(area.left(), area.right() - box.width())),
                    std::clamp(at.y() - box.height() / 2, area.top(), std::max(area.top(), area.bottom() - box.height())));
}

void ProfileChartView::setActionMode(int mode) {
    // An unknown mode number means editing points.
    m_mode = mode == MoveView || mode == ZoomView ? mode : EditPoints;
}

void ProfileChartView::startAction(QMouseEvent* event) {
    m_busy = true;
    emit actionStarted();
    m_lastPan = event->position();
    m_zoomOrigin = event->position().toPoint();
    if (m_mode == ZoomView) {
        // Made at the first zoom and reused; the viewport owns it, so its geometry is in viewport
        // pixels like the mouse positions.
        if (!m_zoomBand) m_zoomBand = new QRubberBand(QRubberBand::Rectangle, viewport());
        m_zoomBand->setGeometry(QRect(m_zoomOrigin, QSize()));
        m_zoomBand->show();
    }
}

void ProfileChartView::endAction() {
    m_busy = false;
    emit actionEnded();
}

void ProfileChartView::zoomTo(QPoint corner) {
    m_zoomBand->hide();
    const QRect band = QRect(m_zoomOrigin, corner).normalized();
    if (band.width() < 3 || band.height() < 3) return;  // a click is no zoom
    // Both corners are converted before either range changes, since setRange alters the mapping.
    const QPointF a = seriesValuesAt(band.topLeft());
    const QPointF b = seriesValuesAt(band.bottomRight());
    // Corners that map to the same value would give an axis of no width, so that axis keeps its
    // range.
    if (a.x() != b.x()) m_axisX->setRange(std::min(a.x(), b.x()), std::max(a.x(), b.x()));
    if (a.y() != b.y()) m_axisY->setRange(std::min(a.y(), b.y()), std::max(a.y(), b.y()));
}

void ProfileChartView::panBy(QPointF from, QPointF to) {
    // The value grabbed stays under the mouse: dragging from 30 to 40 on an axis of 0 to 100
    // shifts it by -10, to -10 to 90.
    const QPointF shift = seriesValuesAt(from) - seriesValuesAt(to);
    m_axisX->setRange(m_axisX->min() + shift.x(), m_axisX->max() + shift.x());
    m_axisY->setRange(m_axisY->min() + shift.y(), m_axisY->max() + shift.y());
}

void ProfileChartView::mousePressEvent(QMouseEvent* event) {
    if (m_mode != EditPoints) {
        // A second press during a drag starts nothing.
        if (event->button() == Qt::LeftButton && !m_busy) startAction(event);
        event->accept();
        return;
    }
    emit chartMousePressed(event->button(), event->modifiers(), event->position());
    event->accept();
}

void ProfileChartView::mouseMoveEvent(QMouseEvent* event) {
    if (m_busy) {
        if (m_mode == MoveView) {
            panBy(m_lastPan, event->position());
            // The axes have just moved, so the next step starts here; measuring from the first
            // position would count the same shift again.
            m_lastPan = event->position();
        } else {
            m_zoomBand->setGeometry(QRect(m_zoomOrigin, event->position().toPoint()).normalized());
        }
        event->accept();
        return;
    }
    // Mouse tracking sends moves without a button here too, and so do the other modes while no
    // drag is running.
    emit chartMouseMoved(event->buttons(), event->modifiers(), event->position());
    event->accept();
}

void ProfileChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_mode != EditPoints) {
        if (m_busy && event->button() == Qt::LeftButton) {
            // The zoom is applied before actionEnded, so its receivers find the final ranges.
            if (m_mode == ZoomView) zoomTo(event->position().toPoint());
            endAction();
        }
        event->accept();
        return;
    }
    emit chartMouseReleased(event->button(), event->modifiers(), event->position());
    event->accept();
}
