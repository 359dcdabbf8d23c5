#pragma once
// The inclinometer measurement-table print dialog "傾斜計 測定表印刷": the tables of the ticked
// measurements of the open survey on A4 or A3, and the survey's table settings (paper, rows per
// page, font size, direction diagram), written into its SurveyDetail at once.

#include "CalcPrintDialog.h"

#include <memory>

namespace Ui {
class frm傾斜Print;
}

class frm傾斜Print : public CalcPrintDialog {
public:
    // Loads the dialog from CurrentSurvey: settings (the shown values written back), list, ticks.
    explicit frm傾斜Print(QWidget* parent = nullptr);
    // Records the direction switch under "傾斜計"/"計算表_方向図描画" ("True" or "False").
    ~frm傾斜Print() override;

    // One output run (1 printer, 2 preview document, 5 PDF) with the wait message.
    void RunTiltCalcPrint(int32_t outType);
    // The job's pages; true when the run failed and was abandoned.
    bool PrintTiltCalcSheets(const PrintJob& job);

    Ui::frm傾斜Print& ui() const { return *m_ui; }

    CalcSheetRun describeRun(int32_t outType) const override;

private:
    void rowsChanged();
    void paperChanged();
    void paperPicked(int index);
    void fontSizeChanged();
    void directionClicked(bool on);
    CalcSheetRun runOf(const PrintJob& job) const;

    std::unique_ptr<Ui::frm傾斜Print> m_ui;
    bool m_direction = false;  // the direction switch the jobs and the settings take
};
