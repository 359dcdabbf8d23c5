#pragma once
// The profile correction chart "データグラフ": shows the cumulative-change profile of the rows
// the inclinometer entry window hands over in ChartDepthRows, corrects a working copy of them
// by dragging points, scaling and tilting, and on OK copies back the readings whose change moved.

#include "SurveyRecords.h"

#include <QDialog>
#include <QTimer>
#include <memory>

namespace Ui {
class frmViewGraph;
}
class ProfileChartView;

// How long the value label stays after the last mouse-up or hover over a point (ms); tests
// shorten it.
inline int ViewGraphLabelHideMs = 3000;

class frmViewGraph : public QDialog {
public:
    // Loads the window: position "frmViewGraph", the label "OnBar" on point 1, the working copy of
    // ChartDepthRows and the rows of it that are drawn, then "合成変動図", "累計変動" and "修正"
    // selected.
    explicit frmViewGraph(QWidget* parent = nullptr);
    ~frmViewGraph() override;  // saves the position

    int16_t pbRetuen = 0;     // 0 Cancel, 1 OK
    int16_t pbGraphType = 0;  // the graph type shown

    const Ui::frmViewGraph& ui() const { return *m_ui; }
    ProfileChartView* chartView() const;
    const EntryList<DepthRow>& workingRows() const { return m_rows; }
    QTimer* Timer1() { return &m_timer1; }
    QTimer* Timer2() { return &m_timer2; }
    // The point being dragged (1..number of drawn rows), 0 for none.
    int pickedPoint() const { return m_picked; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void graphTypeChanged(int16_t graphType);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void mouseMove(QPointF position);
    void mouseUp();
    void timer2Tick();
    void showLabel(int point, double h, double v);
    DepthRow& rowOfPoint(int point) { return m_rows[m_drawn[point - 1]]; }
    void scale(double factor);
    void tilt(int sign);
    void accepted();

    std::unique_ptr<Ui::frmViewGraph> m_ui;
    EntryList<DepthRow> m_rows;
    QList<int> m_drawn;  // the rows with a depth, one point each
    int m_picked = 0;
    bool m_busy = false;
    QTimer m_timer1;
    QTimer m_timer2;
};
