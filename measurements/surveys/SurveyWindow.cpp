/*
 * Runs the survey window shared by both instrument kinds, turning buttons, menu items and grid
 * keys into calls on the filled places, the header dialog or the survey record. A derived form
 * creates its controls and passes them to attach, which must happen before the list or a command
 * is used. CurrentMeasurementNo tells the entry window which measurement to open, and on return
 * tells this window which row to select.
 */
#include "SurveyWindow.h"

#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "ItemListGrid.h"
#include "KeyedStatusBar.h"
#include "ListGridSetup.h"
#include "ModalChild.h"
#include "ModifierButton.h"
#include "ModuleSub.h"
#include "OpenSurveyState.h"
#include "Permeate.h"
#include "RegSub01.h"
#include "ResizeSub01.h"
#include "SurveyModule.h"
#include "StringSub01.h"
#include "SurveyWindowPlaces.h"
#include "Twips.h"
#include "WindowKeys.h"
#include "frm傾斜Detail.h"
#include "frm歪Detail.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <memory>

namespace {

// The column default for numbers; writeGeneral turns a cell to the left when its text is no
// number.
constexpr Qt::Alignment General = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;

// Column 0's width is the kind's own.
const ListColumn MeasurementColumns[] = {
    {u"№", 0, u"##0", General},
    {u"測定日時", 2000, u"", Left},
    {u"測定者", 1200, u"", Left},
    {u"孔内水位", 1200, u"####0.00", General},
    {u"変動量", 1200, u"####0.000", General},
    {u"備考", 0, u"", Left},
};

} // namespace

SurveyWindow::SurveyWindow(int32_t kind, const QString& positionKey, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_positionKey(positionKey)
{
    MarkProgramWindow(this);
}

// Saved on destruction, not on hiding, under the key that attach restores from. The derived form's
// members are already gone here, so only the window itself may be used.
SurveyWindow::~SurveyWindow() { SaveFormPosition(this, m_positionKey); }

void SurveyWindow::attach(const SurveyWindowControls& controls)
{
    // Stored first, because the calls below read it and a resize caused by restoring the position
    // lays out through it.
    m_controls = controls;
    CreatePermeate(this);
    MakeNamedSeparators(this);
    KeyedStatusBar* bar = m_controls.sbStatusBar;
    bar->addPanel(QStringLiteral("ｽﾃｰﾀｽ"), QStringLiteral("ｽﾃｰﾀｽ"), KeyedStatusBar::TextPanel, -1);
    bar->addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID:"), KeyedStatusBar::TextPanel, 1500);
    bar->addPanel(QStringLiteral("日付"), QString(), KeyedStatusBar::DatePanel, 1500);
    bar->addPanel(QStringLiteral("時刻"), QString(), KeyedStatusBar::TimePanel, 1000);
    RestoreFormPosition(this, m_positionKey);
    setUpList();
    connectCommands();
}

void SurveyWindow::setUpList()
{
    FlexGrid* grid = m_controls.grid;
    SetUpListGrid(grid, MeasurementColumns, 255 + 256 * 255 + 65536 * 240); // RGB(255, 255, 240)
    // Must follow SetUpListGrid, whose column table holds only a 0 as the width of column 0.
    grid->setColWidth(0, m_kind == StrainGaugeKind ? 700 : 500);
    // The last column, 備考, has width 0 in the table and takes whatever space is left.
    grid->horizontalHeader()->setStretchLastSection(true);
}

void SurveyWindow::connectCommands()
{
    const SurveyWindowControls& c = m_controls;
    connect(c.cmdNewExperiment, &QPushButton::clicked, this, [this] { newMeasurement(); });
    connect(c.mnuDataNew, &QAction::triggered, this, [this] { newMeasurement(); });
    connect(c.cmdEditExperiment, &QPushButton::clicked, this, [this] { editSelectedMeasurement(); });
    connect(c.mnuDataEdit, &QAction::triggered, this, [this] { editSelectedMeasurement(); });
    OpenItemsByEnterAndDoubleClick(c.grid, this, [this] { editSelectedMeasurement(); });
    connect(c.mnuDataDelete, &QAction::triggered, this, [this] { deleteSelectedMeasurement(); });
    connect(c.cmdDetail, &QPushButton::clicked, this, [this] { openHeaderDialog(); });
    connect(c.mnuEditDetail, &QAction::triggered, this, [this] { openHeaderDialog(); });
    connect(c.cmdPrint, &QPushButton::clicked, this, [this] { printTables(); });
    connect(c.mnuPrint01, &QAction::triggered, this, [this] { printTables(); });
    connect(c.cmdGraph, &QPushButton::clicked, this, [this] { planGraphs(); });
    connect(c.mnuPrint02, &QAction::triggered, this, [this] { planGraphs(); });
    if (c.mnuImport) connect(c.mnuImport, &QAction::triggered, this, [this] { importLoggerFiles(); });
    connect(c.cmdOK, &QPushButton::clicked, this, [this] {
        // The answer is set before hide(), because hiding ends a modal run and the opener may then
        // read it.
        pbRetuen = IsShiftDown() ? 2 : 1;
        hide();
    });
    connect(c.cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}

int32_t SurveyWindow::selectedMeasurement() const
{
    const FlexGrid* grid = m_controls.grid;
    if (grid->row() < 1) return 0;
    const double number = TextToValue(grid->textMatrix(grid->row(), 0));
    // The limit is tested before rounding, so a huge number or NaN answers 0 instead of
    // overflowing the conversion. The text "3" gives 3.
    return std::fabs(number) < 32768.0 ? int32_t(std::lround(number)) : 0;
}

void SurveyWindow::newMeasurement()
{
    const SurveyWindowPlaces& places = SurveyPlaces();
    const auto& place = m_kind == StrainGaugeKind ? places.OpenStrainMeasurement : places.OpenTiltMeasurement;
    if (!place) return;
    // -1 asks for a new measurement. If the entry leaves it at -1, selectMeasurementRow keeps the
    // selection as it is.
    CurrentMeasurementNo = -1;
    place(this);
    selectMeasurementRow();
}

void SurveyWindow::editSelectedMeasurement()
{
    const SurveyWindowPlaces& places = SurveyPlaces();
    const auto& place = m_kind == StrainGaugeKind ? places.OpenStrainMeasurement : places.OpenTiltMeasurement;
    // Enter and double-click in the grid come here without passing the button, so its conditions
    // are tested again.
    if (!place || m_controls.grid->row() < 1) return;
    const int32_t k = selectedMeasurement();
    // Only numbers of data rows pass: with 4 grid rows, 1 to 3.
    if (k <= 0 || k >= m_controls.grid->rows()) return;
    CurrentMeasurementNo = int16_t(k);
    place(this);
    selectMeasurementRow();
}

void SurveyWindow::selectMeasurementRow()
{
    if (CurrentMeasurementNo > 0 && CurrentMeasurementNo < m_controls.grid->rows())
        m_controls.grid->setRow(CurrentMeasurementNo);
}

void SurveyWindow::deleteSelectedMeasurement()
{
    // The refill renumbers column 0 and disables the commands that need a measurement once the
    // last one is gone.
    if (DeleteMeasurement(CurrentSurvey, selectedMeasurement())) FillMeasurementList(m_controls.grid, this);
}

void SurveyWindow::openHeaderDialog()
{
    // The dialog has this window as parent but is owned here; its destruction also takes it off
    // the parent's child list, so it is deleted once.
    std::unique_ptr<SurveyDetailDialog> dialog;
    if (m_kind == StrainGaugeKind)
        dialog = std::make_unique<frm歪Detail>(this);
    else
        dialog = std::make_unique<frm傾斜Detail>(this);
    BindSurveyDetail(1, this, dialog.get());
    RunModalChild(this, dialog.get(), 40);
    // Any answer but 1 leaves the record and the name boxes untouched.
    if (dialog->pbRetuen == 1) BindSurveyDetail(0, this, dialog.get());
}

void SurveyWindow::printTables()
{
    if (const auto& place = SurveyPlaces().PrintMeasurementTables) place(this, m_kind);
}

void SurveyWindow::planGraphs()
{
    if (const auto& place = SurveyPlaces().PlanGraphSheets) place(this, m_kind);
}

void SurveyWindow::importLoggerFiles()
{
    // The kind is tested again because this method is public and can be called without the menu
    // item.
    if (const auto& place = SurveyPlaces().ImportLoggerCsv; place && m_kind == StrainGaugeKind) place(this);
}

void SurveyWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isMinimized()) return;
    const SurveyWindowControls& c = m_controls;
    // A resize can arrive before attach has handed over the controls.
    if (!c.grid) return;
    LayoutEntryForm(this, c.grid, c.lblLimiterTop, c.lblLimiter, c.cmdOK, c.cmdCancel);
    const QWidget* client = c.grid->parentWidget();
    // Both boxes reach to 60 twips from the right edge, measured from the left of the first. At 96
    // dpi that is 4 pixels: a client width of 600 and x of 100 give 496.
    const int width = client->width() - c.txt調査名称->x() - TwipsToPixelsX(60);
    c.txt調査名称->resize(width, c.txt調査名称->height());
    c.txt測点名->resize(width, c.txt測点名->height());
}
