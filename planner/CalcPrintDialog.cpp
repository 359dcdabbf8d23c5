/*
 * Runs the shared part of the measurement-table print dialogs: it lists the open survey's
 * measurements, lets the user tick some and sends those to the printer, a preview or a PDF. A
 * derived dialog hands its widgets to setUpCommon, which fills the list and connects the buttons,
 * and supplies describeRun for the page details. Output goes through runOutput, which joins
 * describeRun, the ticks and CurrentSurvey in one PrintCalcSheets call. List item numbers double
 * as measurement numbers, so the list must keep the order in which fillList builds it.
 */
#include "CalcPrintDialog.h"

#include "CheckListView.h"
#include "CtrlSub01.h"
#include "FileDialogs.h"
#include "FileFailureText.h"
#include "Initialize01.h"
#include "ModalChild.h"
#include "OpenSurveyState.h"
#include "PatternFormatter.h"
#include "PictureList.h"
#include "PrintJobControl.h"
#include "PrintTempFiles.h"
#include "RegSub01.h"
#include "SmallestWindow.h"
#include "StringSub01.h"
#include "SurveyDataAccess.h"
#include "Twips.h"
#include "UiServices.h"
#include "WaitMessage.h"
#include "WindowKeys.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>

CalcPrintDialog::CalcPrintDialog(QWidget* parent, int32_t kind, const QString& formName)
    : QDialog(parent), m_kind(kind), m_formName(formName)
{
    MarkProgramWindow(this);
}

CalcPrintDialog::~CalcPrintDialog()
{
    SaveFormPosition(this, m_formName);
}

void CalcPrintDialog::setUpCommon(const Controls& controls)
{
    // Stored first, because fillList, the marking methods and resizeEvent work through m_controls.
    m_controls = controls;
    // Only the survey name widens with the window; every other control keeps its place and size.
    SetSmallestClientSize(this, SmallestClientSize(this, {{}, {m_controls.surveyName}}));
    RestoreFormPosition(this, m_formName);
    m_controls.surveyName->setText(CurrentSurvey.Head.調査名称);
    m_controls.list->setColumnTitles(
        {QStringLiteral("№"), QStringLiteral("測定日"), QStringLiteral("変動量"), QStringLiteral("水位")});
    m_controls.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_controls.save->setIcon(QIcon(imlToolbarIcons().picture(QStringLiteral("Save"))));
    fillList();
    cmdAll測定日_Click();

    connect(m_controls.selOn, &QAbstractButton::clicked, this, [this] { MarkMeasurementItems(1); });
    connect(m_controls.selOff, &QAbstractButton::clicked, this, [this] { MarkMeasurementItems(0); });
    connect(m_controls.all, &QAbstractButton::clicked, this, [this] { cmdAll測定日_Click(); });
    connect(m_controls.print, &QAbstractButton::clicked, this, [this] { runOutput(OutTypePrinter); });
    connect(m_controls.preview, &QAbstractButton::clicked, this, [this] { preview(); });
    connect(m_controls.pdf, &QAbstractButton::clicked, this, [this] { exportPdf(); });
    connect(m_controls.save, &QAbstractButton::clicked, this, [this] { save(); });
    // Cancel hides the dialog instead of destroying it, so pbRetuen can still be read afterwards.
    connect(m_controls.cancel, &QAbstractButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}

void CalcPrintDialog::fillList()
{
    CheckListView* list = m_controls.list;
    list->removeAllItems();
    const auto& measurements = CurrentSurvey.MeasurementList;
    // Item i is measurement i: the list is emptied first, then one item is added for each record
    // in order.
    for (int i = 1; i <= measurements.UpperBound(); ++i) {
        const MeasurementRecord& m = measurements[i];
        const int item = list->addItem(FormatFixedWidth(i, QStringLiteral("##0")));
        list->setItemText(item, 1, Runtime::FormatWithPattern(m.測定日時, QStringLiteral("yyyy/mm/dd")));
        list->setItemText(item, 2, FormatByCode(m.変動量, -9));
        list->setItemText(item, 3, FormatByCode(m.孔内水位, -8));
    }
}

void CalcPrintDialog::cmdAll測定日_Click()
{
    MarkMeasurementItems(2);
}

void CalcPrintDialog::MarkMeasurementItems(int16_t mode)
{
    CheckListView* list = m_controls.list;
    for (int item = 1; item <= list->itemCount(); ++item) {
        // Modes 1 and 0 pass over unselected items, whose ticks stay as they are. Items count from
        // 1 here but topLevelItem counts from 0, hence item - 1.
        if (mode == 2)
            list->setChecked(item, true);
        else if (list->topLevelItem(item - 1)->isSelected())
            list->setChecked(item, mode == 1);
    }
}

std::vector<int> CalcPrintDialog::TickedMeasurements() const
{
    std::vector<int> ticked;
    for (int item = 1; item <= m_controls.list->itemCount(); ++item)
        if (m_controls.list->isChecked(item))
            ticked.push_back(item);
    return ticked;
}

bool CalcPrintDialog::runOutput(int32_t outType)
{
    // The wait window may not exist, so both calls are guarded; the output itself runs between
    // them.
    if (WaitMessageWindow)
        WaitMessageWindow->表示(true);
    const bool failed = PrintCalcSheets(PrintJobControl(), describeRun(outType), TickedMeasurements(), CurrentSurvey);
    if (WaitMessageWindow)
        WaitMessageWindow->表示(false);
    SetHourglass(0);
    return failed;
}

void CalcPrintDialog::preview()
{
    RunDimmedPreview(this, [this] { runOutput(OutTypeDocument); });
}

void CalcPrintDialog::exportPdf()
{
    FileDialogRequest request;
    request.title = QStringLiteral("PDFファイル出力");
    request.filter = QStringLiteral("PDFファイル(*.PDF)|*.PDF|すべてのﾌｧｲﾙ (*.*)|*.*");
    request.presetName = GetSpecialFolderPath(5) + QStringLiteral("/*.PDF");
    request.save = true;
    request.confirmOverwrite = true;
    // An empty path ends the export before the old temporary PDF or the target is touched.
    const QString target = RunFileDialog(this, request);
    if (target.isEmpty())
        return;
    // Whatever an earlier run left there is never taken for this run's PDF.
    QFile::remove(PrintTempPdfPath());
    // Starts as true so that nothing is copied if the run is not carried out. The lambda sets it
    // by reference, and it is read right after RunDimmedPreview returns.
    bool failed = true;
    RunDimmedPreview(this, [this, &failed] { failed = runOutput(OutTypePdf); });
    // Only a finished run's PDF reaches the chosen file; a failed one leaves it as it was.
    if (failed)
        return;
    if (QString reason; !ReplaceFileWithCopy(PrintTempPdfPath(), target, &reason))
        MsgBox(Runtime::FileFailureText(QStringLiteral("PDFファイルを保存できませんでした！"), target, reason),
               vbOKOnly | vbExclamation, QStringLiteral("エラー"));
}

void CalcPrintDialog::save()
{
    SetHourglass(11);
    LoadSaveSurvey(m_kind, SaveSurveyOp, CurrentSurveyId, CurrentSurvey);
    SetHourglass(0);
}

void CalcPrintDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize event can arrive before setUpCommon has stored the controls, while surveyName is
    // still null.
    if (isMinimized() || !m_controls.surveyName)
        return;
    QLineEdit* name = m_controls.surveyName;
    // The field runs from its left edge to 60 twips before the window's right edge: a window 6000
    // wide with the field at 1200 gives 4740. In a very narrow window the result turns negative,
    // so the resize holds it at 0.
    const double width = PixelsToTwipsX(this->width()) - PixelsToTwipsX(name->x()) - 60;
    name->resize(std::max(0, TwipsToPixelsX(width)), name->height());
}
