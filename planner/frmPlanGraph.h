#pragma once
// The graph-sheet planner: composes the graph sheets of the open survey on the working copy
// PlannerSheets (sheet title, paper, period, measurements and depths to draw, the chart list),
// previews the sheet's layout and sends it to the report viewer, a PDF file or CAD.

#include "CPicGraph.h"
#include "PlannerSheetEditor.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class CheckListView;
class KeyedStatusBar;
class QLabel;

namespace Ui {
class frmPlanGraph;
}

class frmPlanGraph : public QDialog {
public:
    explicit frmPlanGraph(QWidget* parent = nullptr);
    ~frmPlanGraph() override;

    int32_t pbRetuen = 0;  // 0 cancelled, 1 OK
    Ui::frmPlanGraph& ui() { return *m_ui; }
    // The controls the caller fills before Initialize.
    QLabel* lbl観測地域() const;
    KeyedStatusBar* sbStatusBar() const;
    CheckListView* lsv測定日() const;
    CheckListView* lsv測定深度() const;
    CPicGraph LayoutCanvas;
    int32_t CurrentPaperType = 0;

    // Fills the sheet choice from PlannerSheets and shows sheet 1 (after both lists are filled).
    void Initialize();
    // Tick every item of the list and give it the focus.
    void cmdAll測定日_Click();
    void cmdAll測定深度_Click();

    int16_t CurrentSheetNo() { return m_editor.CurrentSheetNo(); }
    int16_t CurrentChartNo() { return m_editor.CurrentChartNo(); }
    // Runs one output job of the shown sheet (2 viewer, 4 CAD, 5 PDF).
    void StartGraphSheetOutput(int32_t outType);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpChartGrid();
    void connectControls();
    void FillSheetCombo();
    void ShowSheet(int16_t n);
    void ShowChartList(int16_t n);
    void EditChartSettings();
    void onPaperTypeChosen(int index);
    void redrawLayout();
    void keepChartListUsable();
    void storeChartCell(int row, int col);
    // Writes every control the user edited since the sheet was shown into that sheet.
    void writeBackEdits();
    void writeTitle();
    void writePaperType();
    void writeStartDate();
    void writeEndDate();
    void writeSelection(CheckListView* list);
    void tickAll(CheckListView* list);

    void newSheet();
    void copySheet();
    void deleteSheet();
    void newChart();
    void copyChart();
    void deleteChart();
    void onOK();
    void onCancel();

    std::unique_ptr<Ui::frmPlanGraph> m_ui;
    PlannerSheetEditor m_editor;
    bool m_showing = false;
    bool m_outputRunning = false;  // an output job is under way: no second job, no closing
    bool m_titleEdited = false;
    bool m_paperEdited = false;
    bool m_startEdited = false;
    bool m_endEdited = false;
    bool m_datesEdited = false;
    bool m_depthsEdited = false;
};
