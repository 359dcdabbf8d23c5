#include "ProfileChartView.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPen>

namespace {

// Gap in pixels between a point and its label.
constexpr double LabelGap = 8;

void ApplyRange(QValueAxis* axis, const ChartAxisRange& range) {
    axis->setReverse(range.reversed);
    axis->setRange(range.minimum, range.maximum);
}

}  // namespace

ProfileChartView::ProfileChartView(QWidget* parent)
    : QChartView(parent), m_series(new QLineSeries), m_axisX(new QValueAxis), m_axisY(new QValueAxis) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(8, 8, 16, 8));
    m_series->setPointsVisible(true);
    m_series->setMarkerSize(3);
    m_series->setPen(QPen(QColor(0, 0, 160), 1.5));
    chart->addSeries(m_series);
    m_axisX->setObjectName(QStringLiteral("X"));
    m_axisY->setObjectName(QStringLiteral("Y"));
    m_axisX->setLabelFormat(QStringLiteral("%.4g"));
    m_axisY->setLabelFormat(QStringLiteral("%.4g"));
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    connect(chart, &QChart::plotAreaChanged, this, [this] { placeLabel(); });
    connect(m_axisX, &QValueAxis::rangeChanged, this, [this] { placeLabel(); });
    connect(m_axisY, &QValueAxis::rangeChanged, this, [this] { placeLabel(); });
    connect(m_series, &QLineSeries::pointReplaced, this, [this](int i) {
        if (i + 1 == m_labelPoint) placeLabel();
    });
    connect(m_series, &QLineSeries::pointsReplaced, this, [this] { placeLabel(); });
}

void ProfileChartView::replacePoints(const QList<QPointF>& points) {
    m_series->replace(points);
}

void ProfileChartView::setPoint(int index, QPointF value) {
    if (index >= 1 && index <= m_series->count()) m_series->replace(index - 1, value);
}

QPointF ProfileChartView::point(int index) const {
    return index >= 1 && index <= m_series->count() ? m_series->at(index - 1) : QPointF();
}

int ProfileChartView::pointCount() const {
    return int(m_series->count());
}

void ProfileChartView::setAxes(const ViewGraphAxes& axes) {
    m_wholeChart = axes;
    resetView();
}

void ProfileChartView::resetView() {
    chart()->zoomReset();
    ApplyRange(m_axisX, m_wholeChart.horizontal);
    ApplyRange(m_axisY, m_wholeChart.vertical);
}

QTransform ProfileChartView::chartToViewport() const {
    return chart()->sceneTransform() * viewportTransform();
}

QPointF ProfileChartView::pixelOf(int index) const {
    return chartToViewport().map(chart()->mapToPosition(point(index), m_series));
}

NearestPoint ProfileChartView::nearestPoint(QPointF viewportPosition) const {
    const QTransform toViewport = chartToViewport();
    QList<QPointF> pixels;
    pixels.reserve(pointCount());
    for (const QPointF& p : m_series->points()) pixels.append(toViewport.map(chart()->mapToPosition(p, m_series)));
    return FindNearestPoint(pixels, viewportPosition);
}

QPointF ProfileChartView::valuesAt(QPointF viewportPosition) const {
    const QPointF inChart = chartToViewport().inverted().map(viewportPosition);
    return chart()->mapToValue(inChart, m_series);
}

void ProfileChartView::addLabel(const QString& name, int index) {
    if (!m_label) {
        m_label = new QGraphicsSimpleTextItem(chart());
        m_label->setZValue(20);
        m_label->setBrush(QColor(160, 0, 0));
    }
    m_labelName = name;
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
    const bool shown = !m_label->text().isEmpty() && m_labelPoint >= 1 && m_labelPoint <= pointCount();
    m_label->setVisible(shown);
    if (!shown) return;
    const QPointF at = chart()->mapToPosition(point(m_labelPoint), m_series);
    const QRectF box = m_label->boundingRect();
    const double left = m_labelSide == LabelSide::East ? at.x() + LabelGap : at.x() - LabelGap - box.width();
    m_label->setPos(left, at.y() - box.height() - 2);
}

void ProfileChartView::setActionMode(int mode) {
    m_mode = mode == MoveView || mode == ZoomView ? mode : EditPoints;
    setRubberBand(m_mode == ZoomView ? QChartView::RectangleRubberBand : QChartView::NoRubberBand);
}

void ProfileChartView::startAction(QMouseEvent* event) {
    m_busy = true;
    emit actionStarted();
    m_lastPan = event->position();
    if (m_mode == ZoomView) QChartView::mousePressEvent(event);
}

void ProfileChartView::endAction() {
    m_busy = false;
    emit actionEnded();
}

void ProfileChartView::panBy(QPointF from, QPointF to) {
    const QPointF shift = valuesAt(from) - valuesAt(to);
    m_axisX->setRange(m_axisX->min() + shift.x(), m_axisX->max() + shift.x());
    m_axisY->setRange(m_axisY->min() + shift.y(), m_axisY->max() + shift.y());
}

void ProfileChartView::mousePressEvent(QMouseEvent* event) {
    if (m_mode != EditPoints) {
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
            m_lastPan = event->position();
        } else {
            QChartView::mouseMoveEvent(event);
        }
        event->accept();
        return;
    }
    emit chartMouseMoved(event->buttons(), event->modifiers(), event->position());
    event->accept();
}

void ProfileChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_mode != EditPoints) {
        if (m_busy && event->button() == Qt::LeftButton) {
            if (m_mode == ZoomView) QChartView::mouseReleaseEvent(event);
            endAction();
        }
        event->accept();
        return;
    }
    emit chartMouseReleased(event->button(), event->modifiers(), event->position());
    event->accept();
}
