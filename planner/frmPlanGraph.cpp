// The graph-sheet planner window.

#include "frmPlanGraph.h"

#include "CheckListView.h"
#include "CtrlSub01.h"
#include "CtrlSub02.h"
#include "CtrlSub03.h"
#include "FlexGrid.h"
#include "LeadingNumber.h"
#include "ModalChild.h"
#include "OpenSurveyState.h"
#include "Permeate.h"
#include "PlannerLayout.h"
#include "PlannerOutput.h"
#include "QuSub01.h"
#include "RegSub01.h"
#include "StringSub01.h"
#include "Twips.h"
#include "UiServices.h"
#include "ValueMarkers.h"
#include "WindowKeys.h"
#include "ui_frmPlanGraph.h"

#include <QCloseEvent>
#include <QStyle>
#include <QTimer>

namespace {

// The constructor and resizeEvent both size the window from these two values, so a change here
// moves the normal size everywhere at once.
constexpr double WindowWidthTwips = 7605;
constexpr double WindowHeightTwips = 7900;

struct ChartColumn {
    const char* header;
    double width;
    const char* format;
};
// The order is a contract: the index of an entry is its grid column. storeChartCell writes columns
// 3 to 6 into the chart's position and size, redrawLayout reads the same four, and setUpChartGrid
// loops over seven entries. Moving or inserting a column means changing all of them.
constexpr ChartColumn ChartColumns[] = {
    {"No", 400, "####0"},  {"グラフタイプ", 1700, ""}, {"タイトル", 2150, ""}, {"位置X", 700, "####0"},
    {"位置Y", 700, "####0"}, {"幅 W", 700, "####0"},    {"高さH", 700, "####0"},
};
// Also the first editable column: the startEdit handler cancels editing in the columns to its
// left, so the number and the graph type can't be typed over.
constexpr int TitleColumn = 2;

// A typed number a chart's position or size takes: a text that starts with a number within the
// range of a double (full-width digits included).
bool holdsNumber(const QString& text)
{
    // Both conditions matter: text without a leading number and a number too large for a double
    // are refused alike, and storeChartCell then puts the stored value back in the cell.
    const Runtime::TypedNumber n = Runtime::ReadTypedNumber(text);
    return n.hasNumber && !n.beyondRange;
}

} // namespace

frmPlanGraph::frmPlanGraph(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmPlanGraph>()), m_editor(PlannerSheets)
{
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    // A QDialog has no menu bar area of its own, so the bar is handed to the layout, which exists
    // only after setupUi has run.
    layout()->setMenuBar(m_ui->menubar);
    setFixedSize(TwipsToPixelsX(WindowWidthTwips), TwipsToPixelsY(WindowHeightTwips));
    CreatePermeate(this);

    KeyedStatusBar* bar = m_ui->sbStatusBar;
    bar->addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID:9999"));
    bar->addPanel(QStringLiteral("図面№"), QStringLiteral("図面№:999"));
    bar->addPanel(QStringLiteral("日付"), QString(), KeyedStatusBar::DatePanel);
    bar->addPanel(QStringLiteral("時刻"), QString(), KeyedStatusBar::TimePanel);

    for (DatePicker* picker : {m_ui->date開始日時, m_ui->date終了日時}) {
        picker->setKeepsTimeOfDay(true);
        picker->setBlankValue(MissingValue);
    }
    m_ui->lsv測定日->setColumnTitles({QStringLiteral("№"), QStringLiteral("測定日"), QStringLiteral("変動量"),
                                      QStringLiteral("水位")});
    m_ui->lsv測定深度->setColumnTitles({QStringLiteral("№"), QStringLiteral("測定深度"), QStringLiteral("変動量")});
    // Every column fits beside the vertical scroll bar.
    const double dateWidths[] = {690, 1230, 870, 780};
    for (int col = 0; col < 4; ++col) m_ui->lsv測定日->setColumnWidth(col, TwipsToPixelsX(dateWidths[col]));
    const double depthWidths[] = {690, 1080, 960};
    for (int col = 0; col < 3; ++col) m_ui->lsv測定深度->setColumnWidth(col, TwipsToPixelsX(depthWidths[col]));
    m_ui->cmdSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    RestoreFormPosition(this, QStringLiteral("frmPlanGraph"));
    LayoutCanvas.SetPicBox(m_ui->picLayout);
    // The picture is redrawn from the grid whenever it has to paint, so no copy of the drawing is
    // kept.
    m_ui->picLayout->setPaintHandler([this] { redrawLayout(); });
    FillSheetSizeCombo(m_ui->cboPrintType);
    setUpChartGrid();
    // Signals are connected before the first paper type is selected, so that selection already
    // runs through onPaperTypeChosen. Selecting by code doesn't emit activated, which leaves
    // m_paperEdited false.
    connectControls();
    m_ui->cboPrintType->setCurrentIndex(1);
    // Called directly as well, because setCurrentIndex emits nothing when index 1 is already
    // current, and the picture would then keep the geometry it had in the form.
    onPaperTypeChosen(m_ui->cboPrintType->currentIndex());
}

frmPlanGraph::~frmPlanGraph()
{
    SaveFormPosition(this, QStringLiteral("frmPlanGraph"));
}

QLabel* frmPlanGraph::lbl観測地域() const
{
    return m_ui->lbl観測地域;
}

KeyedStatusBar* frmPlanGraph::sbStatusBar() const
{
    return m_ui->sbStatusBar;
}

CheckListView* frmPlanGraph::lsv測定日() const
{
    return m_ui->lsv測定日;
}

CheckListView* frmPlanGraph::lsv測定深度() const
{
    return m_ui->lsv測定深度;
}

void frmPlanGraph::setUpChartGrid()
{
    FlexGrid* grid = m_ui->gridGraphList;
    grid->setRows(1);
    grid->setCols(7);
    for (int col = 0; col < 7; ++col) {
        grid->setTextMatrix(0, col, QString::fromUtf8(ChartColumns[col].header));
        grid->setColWidth(col, ChartColumns[col].width);
        grid->setColFormat(col, QString::fromUtf8(ChartColumns[col].format));
    }
    grid->setBackColor(RGB(240, 240, 255));
    grid->setEditable(true);
}

void frmPlanGraph::connectControls()
{
    Ui::frmPlanGraph& ui = *m_ui;
    // Two signals of one combo box with different jobs: currentIndexChanged also fires when
    // ShowSheet selects a type and refreshes the preview, while activated comes only from the user
    // and marks the field for writing back.
    connect(ui.cboPrintType, &QComboBox::currentIndexChanged, this, [this](int index) { onPaperTypeChosen(index); });
    connect(ui.cboPrintType, &QComboBox::activated, this, [this] { m_paperEdited = true; });
    connect(ui.cobSheetNo, &QComboBox::activated, this, [this](int index) {
        // Must come before the sheet number changes, because the write functions store into the
        // current sheet; in the other order the old sheet's edits would land in the newly chosen
        // one.
        writeBackEdits();
        // The list counts from 0 and sheets from 1, so the third entry, index 2, selects sheet 3.
        // ShowSheet(0) then shows that sheet without choosing again.
        m_editor.setCurrentSheetNo(int16_t(index + 1));
        ShowSheet(0);
    });
    // textEdited is not emitted by setText, so unlike the dates and lists below this needs no
    // m_showing check.
    connect(ui.txt図面名, &QLineEdit::textEdited, this, [this] { m_titleEdited = true; });
    // dateChanged also fires when ShowSheet loads a value, so m_showing keeps a mere display from
    // counting as an edit.
    connect(ui.date開始日時, &QDateEdit::dateChanged, this, [this] {
        if (!m_showing) m_startEdited = true;
    });
    connect(ui.date終了日時, &QDateEdit::dateChanged, this, [this] {
        if (!m_showing) m_endEdited = true;
    });
    connect(ui.lsv測定日, &CheckListView::itemCheckChanged, this, [this] {
        if (!m_showing) m_datesEdited = true;
    });
    connect(ui.lsv測定深度, &CheckListView::itemCheckChanged, this, [this] {
        if (!m_showing) m_depthsEdited = true;
    });
    // Each field is written into the shown sheet when its control loses the focus.
    connect(ui.date開始日時, &DatePicker::focusLost, this, [this] { writeStartDate(); });
    connect(ui.date終了日時, &DatePicker::focusLost, this, [this] { writeEndDate(); });
    // These controls report focus changes through eventFilter, whereas the two date pickers have a
    // focusLost signal of their own.
    for (QWidget* watched : std::initializer_list<QWidget*>{ui.txt図面名, ui.cboPrintType, ui.lsv測定日,
                                                            ui.lsv測定深度, ui.gridGraphList})
        watched->installEventFilter(this);

    connect(ui.cmdAll測定日, &QPushButton::clicked, this, [this] { cmdAll測定日_Click(); });
    connect(ui.cmdAll測定深度, &QPushButton::clicked, this, [this] { cmdAll測定深度_Click(); });

    FlexGrid* grid = ui.gridGraphList;
    // Moving to the header row leaves the current chart unchanged. The follow-up is queued with a
    // zero timer, so it runs after the grid has finished this move instead of changing the row or
    // opening an editor in the middle of it.
    connect(grid, &FlexGrid::currentCellMoved, this, [this](int row) {
        if (row >= 1) m_editor.setCurrentChartNo(int16_t(row));
        QTimer::singleShot(0, this, [this] { keepChartListUsable(); });
    });
    connect(grid, &FlexGrid::startEdit, this, [](int, int col, bool* cancel) {
        if (col < TitleColumn) *cancel = true;
    });
    connect(grid, &FlexGrid::afterEdit, this, [this](int row, int col) { storeChartCell(row, col); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { EditChartSettings(); });

    connect(ui.cmbNewSheet, &QPushButton::clicked, this, [this] { newSheet(); });
    connect(ui.mnuEdit_NewSheet, &QAction::triggered, this, [this] { newSheet(); });
    connect(ui.mnuEdit_CopySheet, &QAction::triggered, this, [this] { copySheet(); });
    connect(ui.mnuEdit_DeleteSheet, &QAction::triggered, this, [this] { deleteSheet(); });
    connect(ui.cmbNewChart, &QPushButton::clicked, this, [this] { newChart(); });
    connect(ui.mnuEdit_NewChart, &QAction::triggered, this, [this] { newChart(); });
    connect(ui.mnuEdit_CopyChart, &QAction::triggered, this, [this] { copyChart(); });
    connect(ui.mnuEdit_DeleteChart, &QAction::triggered, this, [this] { deleteChart(); });
    connect(ui.cmdSetting, &QPushButton::clicked, this, [this] { EditChartSettings(); });
    // Redraws on a page change because chart cells may have been edited since the last drawing,
    // and storeChartCell doesn't redraw.
    connect(ui.sstChartSetting, &QTabWidget::currentChanged, this, [this] { redrawLayout(); });

    connect(ui.cmdPreview, &QPushButton::clicked, this, [this] { StartGraphSheetOutput(2); });
    connect(ui.cmdPDF, &QPushButton::clicked, this, [this] { StartGraphSheetOutput(5); });
    connect(ui.cmdOutputCAD, &QPushButton::clicked, this, [this] { StartGraphSheetOutput(4); });
    connect(ui.cmdSave, &QToolButton::clicked, this, [] {
        SetHourglass(11);
        SetHourglass(0);
    });
    connect(ui.cmdOK, &QPushButton::clicked, this, [this] { onOK(); });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] { onCancel(); });
}

// Stores a field as soon as its control loses the focus, whether or not its edited flag is set.
// The event is only observed: it goes on to the base class, so the controls keep their normal
// focus behaviour.
bool frmPlanGraph::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_ui->txt図面名) writeTitle();
        else if (watched == m_ui->cboPrintType) writePaperType();
        else if (watched == m_ui->lsv測定日 || watched == m_ui->lsv測定深度)
            writeSelection(static_cast<CheckListView*>(watched));
    } else if (event->type() == QEvent::FocusIn && watched == m_ui->gridGraphList) {
        QTimer::singleShot(0, this, [this] { keepChartListUsable(); });
    }
    return QDialog::eventFilter(watched, event);
}

// Brings the window back to its fixed size whenever it is resized in the normal state. The
// minimized and maximized states are left alone, as forcing the size there would work against the
// window manager.
void frmPlanGraph::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        setFixedSize(TwipsToPixelsX(WindowWidthTwips), TwipsToPixelsY(WindowHeightTwips));
}

void frmPlanGraph::Initialize()
{
    // The choice is filled first so that ShowSheet can select an entry in it.
    FillSheetCombo();
    ShowSheet(1);
}

void frmPlanGraph::FillSheetCombo()
{
    m_ui->cobSheetNo->clear();
    for (int i = 1; i <= m_editor.SheetCount(); ++i) m_ui->cobSheetNo->addItem(PlannerSheetEditor::SheetComboText(i));
}

// Loads one sheet into the controls. A positive n makes that sheet current first; 0 shows the
// sheet that is already current, as after a pick in the sheet list. Pending edits are not saved
// here, so callers that leave a sheet run writeBackEdits beforehand.
void frmPlanGraph::ShowSheet(int16_t n)
{
    // Stays set until every control is loaded, so that the date and list handlers ignore the
    // changes made here.
    m_showing = true;
    if (n > 0) {
        m_editor.setCurrentSheetNo(n);
        // A sheet made on demand joins the sheet choice.
        if (m_ui->cobSheetNo->count() != m_editor.SheetCount()) FillSheetCombo();
        // Selecting by code doesn't emit activated, so this doesn't re-enter ShowSheet through the
        // sheet list's handler.
        m_ui->cobSheetNo->setCurrentIndex(m_editor.CurrentSheetNo() - 1);
    }
    const GraphSheetRecord& sheet = m_editor.CurrentSheet();
    m_ui->sbStatusBar->setPanelText(QStringLiteral("図面№"), m_editor.SheetPanelText());
    m_ui->txt図面名->setText(m_editor.ShownTitle());
    // A paper type outside the list shows (and prints) as type 1 until the user picks one.
    const int paper = sheet.SheetType >= 0 && sheet.SheetType <= 9 ? int(sheet.SheetType) : 1;
    // When two sheets share a paper type, for example both 3, setCurrentIndex would emit nothing,
    // so the handler is called directly to refresh the picture for the new sheet.
    if (m_ui->cboPrintType->currentIndex() == paper) onPaperTypeChosen(paper);
    else m_ui->cboPrintType->setCurrentIndex(paper);
    m_ui->date開始日時->setValue(sheet.開始日時);
    m_ui->date終了日時->setValue(sheet.終了日時);
    SetCheckedItemCodes(m_ui->lsv測定日, sheet.描画測定日);
    SetCheckedItemCodes(m_ui->lsv測定深度, sheet.描画深度);
    m_ui->sstChartSetting->setTab(0);
    ShowChartList(1);
    // Cleared after loading, so the flags mean "edited since this sheet was shown", which is what
    // writeBackEdits relies on.
    m_titleEdited = m_paperEdited = m_startEdited = m_endEdited = m_datesEdited = m_depthsEdited = false;
    m_showing = false;
}

// Rebuilds the grid from the current sheet's charts. A positive n selects that chart first; 0
// keeps the current one, which EditChartSettings uses to refresh after the dialog.
void frmPlanGraph::ShowChartList(int16_t n)
{
    if (n > 0) m_editor.setCurrentChartNo(n);
    const std::vector<QStringList> rows = m_editor.ChartRows();
    FlexGrid* grid = m_ui->gridGraphList;
    // One row more than there are charts, because row 0 holds the headers: chart 1 is in row 1,
    // and rows[0] fills it.
    grid->setRows(int(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i)
        for (int col = 0; col < rows[i].size(); ++col) grid->setTextMatrix(int(i) + 1, col, rows[i][col]);
    grid->setRow(m_editor.CurrentChartNo());
}

void frmPlanGraph::keepChartListUsable()
{
    FlexGrid* grid = m_ui->gridGraphList;
    if (grid->row() < 1) grid->setRow(grid->rows() > 2 ? 1 : 0);
    // Opens the cell editor at once, so the user can type without a double click. It needs an
    // editable column, a chart row, a visible cell and the focus; without the focus check, filling
    // the grid by code could open an editor while the user works elsewhere.
    if (grid->col() > 1 && grid->hasFocus() && !grid->isEditing() && grid->rowIsVisible(grid->row()) &&
        grid->colIsVisible(grid->col()) && grid->row() >= 1)
        grid->editCell();
}

// Copies an edited cell into its chart record. A title is taken as typed, even when empty; the
// other columns must hold a number.
void frmPlanGraph::storeChartCell(int row, int col)
{
    EntryList<GraphChartRecord>& charts = m_editor.CurrentSheet().Charts;
    // The grid can name a row that has no chart, such as the header, so the entry is checked
    // before it is indexed.
    if (!charts.HasEntry(row)) return;
    GraphChartRecord& chart = charts[row];
    const QString text = m_ui->gridGraphList->textMatrix(row, col);
    if (col == TitleColumn) {
        chart.Title = text;
        return;
    }
    if (!holdsNumber(text)) {
        // A rejected text gives way to the chart's value, so preview, settings and output agree.
        const std::vector<QStringList> rows = m_editor.ChartRows();
        // Grid rows count from 1 and the vector from 0, so row 3 is restored from rows[2]. The
        // size check covers a row beyond the list, and value(col) gives an empty text for a
        // missing column.
        if (size_t(row) <= rows.size()) m_ui->gridGraphList->setTextMatrix(row, col, rows[size_t(row) - 1].value(col));
        return;
    }
    const double value = TextToValue(text);
    switch (col) {
    case 3: chart.OffsetX = value; break;
    case 4: chart.OffsetY = value; break;
    case 5: chart.SizeX = value; break;
    case 6: chart.SizeY = value; break;
    default: break;
    }
}

// Changes the preview and the type used for output, but not the sheet record; writePaperType does
// that.
void frmPlanGraph::onPaperTypeChosen(int index)
{
    CurrentPaperType = index;
    const TwipsRect place = LayoutPictureRect(index);
    // The size is set before drawing because redrawLayout takes the canvas dimensions from the
    // widget.
    m_ui->picLayout->setGeometry(TwipsToPixels(place));
    redrawLayout();
}

// Draws from the texts in the grid, not from the chart records, so the preview follows what the
// list shows. The canvas is set up again on every call because the paper type and the picture size
// may have changed.
void frmPlanGraph::redrawLayout()
{
    PictureBoxWidget* picture = m_ui->picLayout;
    picture->Cls();
    SetUpLayoutCanvas(LayoutCanvas, PixelsToTwipsX(picture->width()), PixelsToTwipsY(picture->height()),
                      CurrentPaperType);
    std::vector<LayoutChartCells> charts;
    const FlexGrid* grid = m_ui->gridGraphList;
    // Starts at 1 to skip the header row.
    for (int row = 1; row < grid->rows(); ++row)
        charts.push_back({grid->textMatrix(row, 3), grid->textMatrix(row, 4), grid->textMatrix(row, 5),
                          grid->textMatrix(row, 6)});
    DrawSheetLayout(LayoutCanvas, CurrentPaperType, charts);
}

// Focus loss alone is not enough: a menu command can run while the focus stays in the edited
// control. Everything that leaves the sheet, outputs it or accepts the dialog therefore calls this
// first.
void frmPlanGraph::writeBackEdits()
{
    // Closes an open cell editor, so its text reaches the grid before the sheet is used.
    m_ui->gridGraphList->commitEdit();
    if (m_titleEdited) writeTitle();
    if (m_paperEdited) writePaperType();
    if (m_startEdited) writeStartDate();
    if (m_endEdited) writeEndDate();
    if (m_datesEdited) writeSelection(m_ui->lsv測定日);
    if (m_depthsEdited) writeSelection(m_ui->lsv測定深度);
}

void frmPlanGraph::writeTitle()
{
    m_editor.CurrentSheet().Title = m_ui->txt図面名->text();
    m_titleEdited = false;
}

void frmPlanGraph::writePaperType()
{
    // An index of -1 means that nothing is selected; the sheet then keeps its paper type.
    if (m_ui->cboPrintType->currentIndex() >= 0) m_editor.CurrentSheet().SheetType = m_ui->cboPrintType->currentIndex();
    m_paperEdited = false;
}

void frmPlanGraph::writeStartDate()
{
    m_editor.CurrentSheet().開始日時 = m_ui->date開始日時->value();
    m_startEdited = false;
}

void frmPlanGraph::writeEndDate()
{
    m_editor.CurrentSheet().終了日時 = m_ui->date終了日時->value();
    m_endEdited = false;
}

void frmPlanGraph::writeSelection(CheckListView* list)
{
    // The list itself decides the target: dates go to 描画測定日, anything else to 描画深度. A third list
    // would need its own branch.
    if (list == m_ui->lsv測定日) {
        m_editor.CurrentSheet().描画測定日 = GetCheckedItemCodes(list);
        m_datesEdited = false;
    } else {
        m_editor.CurrentSheet().描画深度 = GetCheckedItemCodes(list);
        m_depthsEdited = false;
    }
}

void frmPlanGraph::tickAll(CheckListView* list)
{
    // Items count from 1, so the last valid item equals itemCount.
    for (int item = 1; item <= list->itemCount(); ++item) list->setChecked(item, true);
    list->setFocus();
    // Set explicitly, so the selection is written back even if no check mark changed. The focus
    // given above means that leaving the list stores it too.
    if (list == m_ui->lsv測定日) m_datesEdited = true;
    else m_depthsEdited = true;
}

void frmPlanGraph::cmdAll測定日_Click()
{
    tickAll(m_ui->lsv測定日);
}

void frmPlanGraph::cmdAll測定深度_Click()
{
    tickAll(m_ui->lsv測定深度);
}

void frmPlanGraph::newSheet()
{
    // Saved first because the controls are about to be loaded from another sheet.
    writeBackEdits();
    m_editor.AddSheet();
    FillSheetCombo();
    // The new sheet is expected at the end, so the sheet count serves as its number: with three
    // sheets before, sheet 4 is shown.
    ShowSheet(m_editor.SheetCount());
}

void frmPlanGraph::copySheet()
{
    writeBackEdits();
    m_editor.CopySheet(m_ui->cobSheetNo->currentIndex() + 1);
    FillSheetCombo();
    ShowSheet(m_editor.SheetCount());
}

void frmPlanGraph::deleteSheet()
{
    writeBackEdits();
    // Answering no leaves the sheet list as it was; the edits written just before stay stored.
    if (MsgBox(QStringLiteral("図面を削除しますか？。"), vbYesNo | vbQuestion, QStringLiteral("確認")) != vbYes) return;
    m_editor.DeleteSheet(m_ui->cobSheetNo->currentIndex() + 1);
    FillSheetCombo();
    ShowSheet(1);
}

void frmPlanGraph::newChart()
{
    // Committing the cell is enough here: the sheet stays the same and just the chart list is
    // rebuilt, so pending title, date and list edits remain in their controls with their flags
    // set.
    m_ui->gridGraphList->commitEdit();
    m_editor.AddChart();
    ShowChartList(m_editor.ChartCount());
}

void frmPlanGraph::copyChart()
{
    m_ui->gridGraphList->commitEdit();
    // The source is the grid's current row, which equals the chart number because the header takes
    // row 0.
    m_editor.CopyChart(m_ui->gridGraphList->row());
    ShowChartList(m_editor.ChartCount());
}

void frmPlanGraph::deleteChart()
{
    m_ui->gridGraphList->commitEdit();
    if (MsgBox(QStringLiteral("グラフを削除しますか？。"), vbYesNo | vbQuestion, QStringLiteral("確認")) != vbYes) return;
    m_editor.DeleteChart(m_ui->gridGraphList->row());
    ShowChartList(1);
}

void frmPlanGraph::EditChartSettings()
{
    // Committed first so that the dialog starts from the values just typed, and so that the
    // refresh afterwards doesn't overwrite an open editor.
    m_ui->gridGraphList->commitEdit();
    const int row = m_ui->gridGraphList->row();
    // Row 0 is the header and a lower value means no row, so there is no chart to edit.
    if (row < 1) return;
    m_editor.setCurrentChartNo(int16_t(row));
    RunChartSettings(this, m_editor.CurrentChartNo(), m_editor.CurrentChart());
    ShowChartList(0);
}

void frmPlanGraph::StartGraphSheetOutput(int32_t outType)
{
    // Refuses a second job while one is running; closeEvent checks the same flag and keeps the
    // window open meanwhile.
    if (m_outputRunning) return;
    writeBackEdits();
    m_outputRunning = true;
    // The job gets the paper type shown, not the sheet's SheetType: a sheet with type 12 is
    // displayed, and so printed, as type 1. The rest is identified just by the sheet number, hence
    // the write-back above.
    RunWithOwnerDisabled(this, [&] { OutputGraphSheet(outType, CurrentPaperType, m_editor.CurrentSheetNo()); });
    m_outputRunning = false;
    SetHourglass(0);
}

void frmPlanGraph::onOK()
{
    writeBackEdits();
    // The survey is marked as modified for planner kinds 1 and 2 only, and even if nothing was
    // edited.
    if (PlannerKind == 1 || PlannerKind == 2) CurrentSurvey.Modified = -1;
    // Set before hiding, so the result is in place once the window is gone.
    pbRetuen = 1;
    hide();
}

// Nothing is rolled back here: fields already stored on focus loss stay in the sheets being
// edited. The 0 in pbRetuen is what tells the caller not to accept them.
void frmPlanGraph::onCancel()
{
    pbRetuen = 0;
    hide();
}

void frmPlanGraph::closeEvent(QCloseEvent* event)
{
    // The close box counts as Cancel; the caller reads pbRetuen and unloads the window.
    event->ignore();
    // During an output job the close box does nothing, since the event has already been ignored.
    if (!m_outputRunning) onCancel();
}
