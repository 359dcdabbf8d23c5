#pragma once
// The strain-gauge measurement-table print dialog: the tables of the ticked measurements of the
// open survey, 40 depth rows a page on the A4 portrait form. It edits no setting of the survey.

#include "CalcPrintDialog.h"

#include <memory>

namespace Ui {
class frm歪Print;
}

class frm歪Print : public CalcPrintDialog {
public:
    // Loads the dialog from CurrentSurvey: name, list, every measurement ticked.
    explicit frm歪Print(QWidget* parent = nullptr);
    // Records "False" under "歪計"/"計算表_方向図描画".
    ~frm歪Print() override;

    void RunStrainCalcPrint(int32_t outType);
    bool PrintStrainCalcSheets(const PrintJob& job);

    Ui::frm歪Print& ui() const { return *m_ui; }

    CalcSheetRun describeRun(int32_t outType) const override;

private:
    CalcSheetRun runOf(const PrintJob& job) const;

    std::unique_ptr<Ui::frm歪Print> m_ui;
};
