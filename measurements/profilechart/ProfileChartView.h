#pragma once
// The chart of the profile correction window: one line series with visible points on two value
// axes "X" and "Y", the nearest point and the data values under a pixel, one value label that
// follows its point, and the mouse action modes (move the view, zoom it, or pass the mouse on
// for picking and dragging points). The chart takes no keys and is no stop for Tab.

#include "ProfileAxes.h"
#include "ProfilePicking.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

class QGraphicsSimpleTextItem;
class QRubberBand;

// The most points a profile shows with a mark on each; a denser profile is drawn as its line
// alone, whose marks would merge into one band and cost most of each redraw.
inline constexpr int MarkedPointLimit = 1000;

class ProfileChartView : public QChartView {
    Q_OBJECT

public:
    // The mouse action modes, in the order of the window's option buttons.
    enum ActionMode { MoveView = 0, ZoomView = 1, EditPoints = 2 };

    explicit ProfileChartView(QWidget* parent = nullptr);

    // Holds the chart's redrawing until the matching release; holds nest, and the last release
    // redraws once.
    void holdRedraw();
    void releaseRedraw();

    // Replaces every point in one change (one redraw), marked up to MarkedPointLimit of them;
    // points are numbered from 1.
    void replacePoints(const QList<QPointF>& points);
    // Sets point `index` (1..count); other indexes are ignored.
    void setPoint(int index, QPointF value);
    QPointF point(int index) const;
    int pointCount() const;

    // Sets both axes and remembers them as the whole chart that resetView brings back; the points
    // keep their values (handed back to the series in one change when the vertical axis turns).
    void setAxes(const ViewGraphAxes& axes);
    // Brings back the ranges of the last setAxes, undoing moves as well as zooms.
    void resetView();
    // The horizontal axis "X" as it is; the range the vertical axis "Y" shows, in data values.
    QValueAxis* horizontalAxis() const { return m_axisX; }
    ChartAxisRange verticalRange() const;
    // The labels of the vertical axis's ticks, top to bottom for a reversed axis.
    QStringList verticalTickLabels() const { return m_axisY->categoriesLabels(); }

    // Viewport pixel of point `index`, and the point nearest a viewport pixel.
    QPointF pixelOf(int index) const;
    NearestPoint nearestPoint(QPointF viewportPosition) const;
    // The horizontal and vertical data values under a viewport pixel, and the viewport pixel of
    // data values.
    QPointF valuesAt(QPointF viewportPosition) const;
    QPointF pixelAt(QPointF values) const;

    // The value label: created once with its name, attached to one point, shown while its text
    // is not empty, on the side chosen of its point.
    void addLabel(const QString& name, int index);
    bool hasLabel(const QString& name) const;
    void attachLabel(int index);
    int labelPoint() const { return m_labelPoint; }
    void setLabelText(const QString& text);
    QString labelText() const;
    void setLabelSide(LabelSide side);
    LabelSide labelSide() const { return m_labelSide; }
    QGraphicsSimpleTextItem* labelItem() const { return m_label; }

    void setActionMode(int mode);
    int actionMode() const { return m_mode; }
    // True from the press to the release of a move or zoom of the view.
    bool busy() const { return m_busy; }

signals:
    // The mouse in the points mode, and every move outside a view action (viewport pixels).
    void chartMousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void chartMouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
    void chartMouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    // The start and the end of a move or zoom of the view.
    void actionStarted();
    void actionEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeLabel();
    QTransform chartToViewport() const;
    // Data values and the series' values differ in the sign of the vertical value when the
    // vertical axis is reversed (the series then holds it negated on an upright axis).
    QPointF toSeries(QPointF value) const;
    QPointF seriesValuesAt(QPointF viewportPosition) const;
    void setVerticalRange(double minimum, double maximum);
    void labelVerticalTicks();
    void startAction(QMouseEvent* event);
    void endAction();
    void panBy(QPointF from, QPointF to);
    void zoomTo(QPoint corner);

    QLineSeries* m_series;
    QValueAxis* m_axisX;
    QCategoryAxis* m_axisY;
    bool m_flipVertical = false;
    ViewGraphAxes m_wholeChart;
    QGraphicsSimpleTextItem* m_label = nullptr;
    QString m_labelName;
    int m_labelPoint = 0;
    LabelSide m_labelSide = LabelSide::West;
    int m_mode = EditPoints;
    bool m_busy = false;
    QPointF m_lastPan;
    QPoint m_zoomOrigin;
    QRubberBand* m_zoomBand = nullptr;
    int m_redrawHolds = 0;
};

// Holds a chart's redrawing for one group of changes: released, and redrawn once, when it ends.
class ChartRedrawHold {
public:
    explicit ChartRedrawHold(ProfileChartView* view) : m_view(view) { m_view->holdRedraw(); }
    ~ChartRedrawHold() { m_view->releaseRedraw(); }
    ChartRedrawHold(const ChartRedrawHold&) = delete;
    ChartRedrawHold& operator=(const ChartRedrawHold&) = delete;

private:
    ProfileChartView* m_view;
};
