#pragma once
// The graph settings dialog "グラフ設定": one chart of a graph sheet, its kind, title, place and
// size, and the axes, series and rainfall settings of its kind on one page per group of kinds.
// The planner fills it and reads it back with BindChartSettings.

#include <QDialog>
#include <cstdint>
#include <memory>

class QFrame;

namespace Ui {
class frmGraphSetting;
}

class frmGraphSetting : public QDialog {
public:
    // Loads the dialog: position, hidden tab strip, graph kinds and instrument label of
    // PlannerKind, the survey's rain-gauge station, every list, and pattern 1 in each picker.
    explicit frmGraphSetting(QWidget* parent = nullptr);
    // Saves the window position.
    ~frmGraphSetting() override;

    // 1 after OK, 0 after Cancel or the close box.
    int32_t pbRetuen = 0;

    // Axis lengths, then the defaults of every page.
    void InitAll();
    // The axis-length boxes from the chart height and the title and date switches.
    void comp軸長();
    void Init孔内水位();
    void Init雨量();
    void Init傾斜計();

    // Shows the page of the chosen graph kind and fits the window to it.
    void ArrangeForGraphKind();

    Ui::frmGraphSetting& ui() const { return *m_ui; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLists();
    void connectControls();
    // The window is never narrower than its controls, nor lower than the page shown with its buttons.
    void keepControlsWhole();
    void placeStatusBar();
    void arrangeChangePage(int32_t kind);
    void writeSeriesFlag(int series, bool on);
    void editSeriesStyles(int index);
    QFrame* pageFrame(int page) const;

    std::unique_ptr<Ui::frmGraphSetting> m_ui;
    bool m_firstActivation = false;
};
