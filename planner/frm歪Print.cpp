/*
 * Describes the strain table as a run with a fixed scale and row count and hands it to the shared
 * printing code, for a job built here or one supplied by the caller.
 */
#include "frm歪Print.h"

#include "OpenSurveyState.h"
#include "Permeate.h"
#include "PrintJobControl.h"
#include "PrintSheet04.h"
#include "RegSub.h"
#include "UiServices.h"
#include "ui_frm歪Print.h"

namespace {
constexpr int32_t StrainTableSheet = 23;
constexpr int StrainRowsPerPage = 40;
} // namespace

frm歪Print::frm歪Print(QWidget* parent)
    : CalcPrintDialog(parent, StrainGaugeKind, QStringLiteral("frm歪Print")), m_ui(std::make_unique<Ui::frm歪Print>())
{
    m_ui->setupUi(this);
    CreatePermeate(this);
    Ui::frm歪Print& ui = *m_ui;
    setUpCommon({ui.txt調査名称, ui.lsv測定日, ui.cmdSave, ui.cmdSelOn, ui.cmdSelOff, ui.cmdAll測定日, ui.cmdPrint,
                 ui.cmdPreview, ui.cmdPDF, ui.cmdCancel});
}

frm歪Print::~frm歪Print()
{
    // The class keeps no direction switch, so the stored value is constant.
    SaveRegistryString(ApplicationTitle, QStringLiteral("歪計"), QStringLiteral("計算表_方向図描画"),
                       QStringLiteral("False"));
}

CalcSheetRun frm歪Print::runOf(const PrintJob& job) const
{
    CalcSheetRun run;
    run.job = job;
    // The count comes from the constant and not from the job: describeRun does not set
    // RowsPerPage, and a caller's value there has no effect on this field.
    run.rowsPerPage = StrainRowsPerPage;
    run.printScale = 100;
    run.drawPage = [](ClassCrDraw& draw, const PrintJob& page) { PrintStrainCalcSheet(draw, page); };
    return run;
}

CalcSheetRun frm歪Print::describeRun(int32_t outType) const
{
    PrintJob job{};
    job.OutType = outType;
    job.SheetCode = StrainTableSheet;
    return runOf(job);
}

void frm歪Print::RunStrainCalcPrint(int32_t outType)
{
    runOutput(outType);
}

bool frm歪Print::PrintStrainCalcSheets(const PrintJob& job)
{
    return PrintCalcSheets(PrintJobControl(), runOf(job), TickedMeasurements(), CurrentSurvey);
}
