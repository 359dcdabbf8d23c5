/*
 * Loads the table settings of the open survey into the dialog, writes each change of them straight
 * back into CurrentSurvey.Detail, and turns the controls into the job that is printed. The
 * constructor sets the values first and connects the signals last, so it calls the change handlers
 * itself. Row height is derived from paper and row count, and a change of either recalculates it.
 * describeRun builds a job from the controls, while PrintTiltCalcSheets takes a finished one;
 * runOf wraps either into a run.
 */
#include "frm傾斜Print.h"

#include "OpenSurveyState.h"
#include "Permeate.h"
#include "PrintJobControl.h"
#include "PrintSheet02.h"
#include "RegSub.h"
#include "UiServices.h"
#include "ui_frm傾斜Print.h"

#include <cmath>

namespace {
constexpr int32_t A4TableSheet = 22;
constexpr int32_t A3TableSheet = 24;
constexpr double A4TableHeight = 156;  // mm of the table area of each form
constexpr double A3TableHeight = 364;
} // namespace

frm傾斜Print::frm傾斜Print(QWidget* parent)
    : CalcPrintDialog(parent, InclinometerKind, QStringLiteral("frm傾斜Print")), m_ui(std::make_unique<Ui::frm傾斜Print>())
{
    m_ui->setupUi(this);
    CreatePermeate(this);
    Ui::frm傾斜Print& ui = *m_ui;
    ui.cboSheetSize->clear();
    ui.cboSheetSize->addItems({QStringLiteral("A4版"), QStringLiteral("A3版")});

    // The values shown are written back into the survey, as a change by the user would be.
    const SurveyDetail& detail = CurrentSurvey.Detail;
    // Below 10 falls back to 30; the rest is capped at 99 and rounded, so 0 gives 30, 45.4 gives
    // 45 and 250 gives 99.
    ui.txtRows->setValue(detail.測定表_LineN < 10 ? 30 : static_cast<int>(std::lround(std::min(detail.測定表_LineN, 99.0))));
    rowsChanged();
    ui.cboSheetSize->setCurrentIndex(detail.測定表_用紙Size == 1 ? 1 : 0);
    paperChanged();
    ui.txtFontSize->setValue(detail.測定表_FontSize < 1 ? 3.5 : detail.測定表_FontSize);
    fontSizeChanged();
    m_direction = detail.測定表_方向図描画Fiag;
    ui.chk方向図描画->setChecked(m_direction);

    setUpCommon({ui.txt調査名称, ui.lsv測定日, ui.cmdSave, ui.cmdSelOn, ui.cmdSelOff, ui.cmdAll測定日, ui.cmdPrint,
                 ui.cmdPreview, ui.cmdPDF, ui.cmdCancel});

    connect(ui.txtRows, &QSpinBox::valueChanged, this, [this] { rowsChanged(); });
    connect(ui.cboSheetSize, &QComboBox::currentIndexChanged, this, [this] { paperChanged(); });
    // Only a pick by the user resets the rows; a stored A3 survey keeps its own.
    connect(ui.cboSheetSize, &QComboBox::activated, this, [this](int index) { paperPicked(index); });
    connect(ui.txtFontSize, &QDoubleSpinBox::valueChanged, this, [this] { fontSizeChanged(); });
    connect(ui.chk方向図描画, &QCheckBox::clicked, this, [this](bool on) { directionClicked(on); });
}

frm傾斜Print::~frm傾斜Print()
{
    SaveRegistryString(ApplicationTitle, QStringLiteral("傾斜計"), QStringLiteral("計算表_方向図描画"),
                       m_direction ? QStringLiteral("True") : QStringLiteral("False"));
}

void frm傾斜Print::rowsChanged()
{
    // At least one row, so that the division below never meets zero. A4 with 30 rows gives 156 /
    // 30 = 5.2 mm.
    const int rows = std::max(1, m_ui->txtRows->value());
    const double area = m_ui->cboSheetSize->currentIndex() == 0 ? A4TableHeight : A3TableHeight;
    m_ui->txtRowHeight->setValue(area / rows);
    CurrentSurvey.Detail.測定表_LineN = m_ui->txtRows->value();
}

void frm傾斜Print::paperChanged()
{
    rowsChanged();
    CurrentSurvey.Detail.測定表_用紙Size = static_cast<int16_t>(m_ui->cboSheetSize->currentIndex());
}

void frm傾斜Print::paperPicked(int index)
{
    // Both defaults give the same row height: 156 / 30 and 364 / 70 are each 5.2 mm. Picking the
    // paper already shown resets the rows too, since activated fires even without a change.
    m_ui->txtRows->setValue(index == 0 ? 30 : 70);
    rowsChanged();
}

void frm傾斜Print::fontSizeChanged()
{
    CurrentSurvey.Detail.測定表_FontSize = m_ui->txtFontSize->value();
}

void frm傾斜Print::directionClicked(bool on)
{
    m_direction = on;
    CurrentSurvey.Detail.測定表_方向図描画Fiag = on;
}

CalcSheetRun frm傾斜Print::runOf(const PrintJob& job) const
{
    CalcSheetRun run;
    run.job = job;
    run.rowsPerPage = job.RowsPerPage;
    run.printScale = 97;
    run.offsetX = 6;
    run.offsetY = 9;
    // Captures nothing, so the callback does not depend on the dialog staying alive.
    run.drawPage = [](ClassCrDraw& draw, const PrintJob& page) { PrintTiltCalcSheet(draw, page); };
    return run;
}

CalcSheetRun frm傾斜Print::describeRun(int32_t outType) const
{
    PrintJob job{};
    job.OutType = outType;
    job.SheetCode = m_ui->cboSheetSize->currentIndex() == 0 ? A4TableSheet : A3TableSheet;
    job.DirectionDiagram = m_direction ? -1 : 0;
    job.RowsPerPage = static_cast<int16_t>(m_ui->txtRows->value());
    job.RowHeight = m_ui->txtRowHeight->value();
    job.FontSize = m_ui->txtFontSize->value();
    return runOf(job);
}

void frm傾斜Print::RunTiltCalcPrint(int32_t outType)
{
    runOutput(outType);
}

bool frm傾斜Print::PrintTiltCalcSheets(const PrintJob& job)
{
    // Paper, rows and font come from the job here, not from the controls; only the ticked
    // measurements are taken from the dialog.
    return PrintCalcSheets(PrintJobControl(), runOf(job), TickedMeasurements(), CurrentSurvey);
}
