/*
 * Edits one year of daily rainfall in a grid that mirrors m_table: typed text goes into the table,
 * which formats it and computes the totals, and showCells copies the differences back.
 * RainfallWorkingRows holds the rows of all years; SetGridData shows pbCurrentYear from it, and
 * GetGridData writes the shown year back, which has to happen before another year is loaded.
 * Cursor moves queue the cell editor through a zero timer. m_rebuilding keeps typed quiet while
 * the window itself refills cells or drops an editor.
 */
#include "frm雨量InputList.h"

#include "CellEditorTyping.h"
#include "CtrlSub01.h"
#include "CtrlSub02.h"
#include "DataHorizon.h"
#include "FlexGrid.h"
#include "LeadingNumber.h"
#include "Permeate.h"
#include "RainfallYearCursor.h"
#include "RegSub01.h"
#include "StringSub01.h"
#include "Twips.h"
#include "ValueMarkers.h"
#include "WindowKeys.h"
#include "ui_frm雨量InputList.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {
const QString PositionName = QStringLiteral("frm雨量InputList");
constexpr double DesignWidth = 11445;
constexpr double DesignHeight = 11730;
constexpr double ColumnWidth = 800;
constexpr double DayColumnWidth = 600;    // "1" to "31" and "合計"
constexpr double TotalsColumnWidth = 1000;  // day totals and a grand total of five whole digits
constexpr double RowHeight = 255;

// The keys that move the cursor over the value cells, with or without the cell's editor open; Alt+arrows as well.
std::optional<YearTableStep> stepOfKey(int key, Qt::KeyboardModifiers modifiers) {
    // Only Shift and Ctrl count: Ctrl+Home is First, while Shift+Left or Ctrl+Left gives no step
    // and stays with the grid. The mask also drops the keypad modifier, so Enter on the keypad
    // still steps.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (held == Qt::ControlModifier && key == Qt::Key_Home) return YearTableStep::First;
    if (held == Qt::ControlModifier && key == Qt::Key_End) return YearTableStep::Last;
    if (held) return std::nullopt;
    switch (key) {
    case Qt::Key_Left: return YearTableStep::Left;
    case Qt::Key_Right: return YearTableStep::Right;
    case Qt::Key_Up: return YearTableStep::Up;
    case Qt::Key_Down: return YearTableStep::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return YearTableStep::Next;
    default: return std::nullopt;
    }
}
}  // namespace

frm雨量InputList::frm雨量InputList(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frm雨量InputList>()) {
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    CreatePermeate(this);
    setMinimumSize(TwipsToPixelsX(5000), TwipsToPixelsY(4000));
    RestoreFormPosition(this, PositionName);
    resize(TwipsToPixelsX(DesignWidth), TwipsToPixelsY(DesignHeight));
    // Filled before currentTextChanged is connected, so the filling is not taken for a choice of
    // year.
    FillYearCombo(m_ui->cbo年, false, LastDataYear);
    m_ui->sbStatusBar->addPanel(QStringLiteral("ｽﾃｰﾀｽ"), QString(), KeyedStatusBar::TextPanel, -1);

    FlexGrid* grid = m_ui->grid雨量年表;
    grid->setEditable(true);
    grid->setCursorKeysLeaveEditor(true);
    grid->installEventFilter(this);
    m_ui->cbo年->installEventFilter(this);

    connect(grid, &FlexGrid::currentCellMoved, this, [this] { onCurrentCellMoved(); });
    connect(grid, &FlexGrid::startEdit, this, [this](int row, int col, bool* cancel) {
        // A day the store would not keep takes no typing: a key typed there rings the bell.
        if (!m_table.TakesTyping(row, col)) {
            *cancel = true;
            return;
        }
        // The value before the edit, which typed compares with the new one to decide whether
        // anything was modified.
        bakData = TextToValue(m_table.text(row, col));
    });
    connect(grid, &FlexGrid::afterEdit, this,
            [this, grid](int row, int col) { typed(row, col, grid->textMatrix(row, col)); });
    connect(grid, &FlexGrid::editorEnterPressed, this, [this] { step(YearTableStep::Next); });
    connect(grid, &FlexGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers modifiers, bool* handled) {
        if (const std::optional<YearTableStep> by = stepOfKey(key, modifiers)) {
            *handled = true;
            step(*by);
        }
    });
    connect(m_ui->cbo年, &QComboBox::currentTextChanged, this, [this] { yearChosen(); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] {
        commitOpenEditor();
        GetGridData();
        pbRetuen = 1;
        hide();
    });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] {
        // Years left through the year box are already in RainfallWorkingRows by now; the 0 tells
        // the caller not to take them into its daily grid.
        pbRetuen = 0;
        hide();
    });
}

frm雨量InputList::~frm雨量InputList() {
    SaveFormPosition(this, PositionName);
    // Torn down while shown (the program quits, its owner goes): an open editor is dropped and
    // the children no longer reach this dialog, whose members go before they do.
    FlexGrid* grid = m_ui->grid雨量年表;
    grid->removeEventFilter(this);
    m_ui->cbo年->removeEventFilter(this);
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
    m_rebuilding = true;
    if (grid->isEditing()) grid->cancelEdit();
}

void frm雨量InputList::typed(int row, int col, const QString& text) {
    if (m_rebuilding) return;
    // A cell the cursor only passed through keeps its text as it was.
    if (text == m_table.text(row, col)) return;
    m_table.SetTypedText(row, col, text);
    // One typed day also changes its day total, its month total and the grand total, so the whole
    // grid is compared with the table.
    showCells();
    // Values are compared, not texts: "5" typed over "5.0" is formatted back to "5.0", equals
    // bakData and does not count as a modification.
    if (!SameBits(TextToValue(m_table.text(row, col)), bakData)) pbModify = -1;
}

// An editor still open (the year or "ＯＫ" chosen without leaving the cell) stores its text first.
void frm雨量InputList::commitOpenEditor() {
    FlexGrid* grid = m_ui->grid雨量年表;
    if (!grid->isEditing()) return;
    // The editor in use is the visible line edit that carries a gridRow property; others found in
    // the viewport are passed over.
    for (const QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>()) {
        const QVariant row = editor->property("gridRow");
        if (!editor->isHidden() && row.isValid())
            typed(row.toInt(), editor->property("gridCol").toInt(), CellEditorLeavesText(editor));
    }
    // The text is in the table by now, so the flag keeps the closing of the editor from going
    // through typed again.
    m_rebuilding = true;
    grid->cancelEdit();
    m_rebuilding = false;
}

void frm雨量InputList::SetGridData() {
    SetHourglass(11);
    commitOpenEditor();
    // Raised after commitOpenEditor, which needs typed to work and clears the flag itself when it
    // closes an editor.
    m_rebuilding = true;
    m_ui->grid雨量年表->setRedraw(false);
    m_table.SetGridData(pbCurrentYear, RainfallWorkingRows);
    SetupRainfallYearGrid();
    {
        // Showing the year must not look like the user choosing one, which would call yearChosen.
        const QSignalBlocker quiet(m_ui->cbo年);
        SelectComboByText(m_ui->cbo年, QString::number(pbCurrentYear), 0);
    }
    showCells();
    m_ui->grid雨量年表->setRedraw(true);
    m_rebuilding = false;
    SetHourglass(0);
}

void frm雨量InputList::GetGridData() {
    SetHourglass(11);
    commitOpenEditor();
    m_ui->grid雨量年表->setRedraw(false);
    // The old list supplies the other years and the remarks, and the shown year is rebuilt from
    // its cells; the result replaces the whole list.
    RainfallWorkingRows = m_table.GetGridData(RainfallWorkingRows);
    m_ui->grid雨量年表->setRedraw(true);
    SetHourglass(0);
}

void frm雨量InputList::SetupRainfallYearGrid() {
    FlexGrid* grid = m_ui->grid雨量年表;
    // Resizing the grid and setting its cursor would otherwise reach onCurrentCellMoved while the
    // grid is half built.
    const QSignalBlocker quiet(grid);
    grid->clearCells();
    grid->setRows(1);
    grid->setCols(1);
    grid->setFixedCols(1);
    grid->setCols(YearTableCols);
    grid->setRows(YearTableRows);
    for (int c = 0; c < YearTableCols; ++c) {
        grid->setColWidth(c, c == 0 ? DayColumnWidth : c == YearTotalsCol ? TotalsColumnWidth : ColumnWidth);
        grid->setColAlignment(c, c == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        if (c >= 1 && c <= 12) {  // a day cell takes the numbers a day keeps: none negative
            grid->setColFormat(c, YearTableValuePattern);
            grid->setColNegatives(c, false);
        }
        grid->setCellAlignment(0, c, Qt::AlignCenter);
    }
    for (int r = 0; r < YearTableRows; ++r) grid->setRowHeight(r, RowHeight);
    grid->setCurrent(1, 1);
}

void frm雨量InputList::showCells() {
    FlexGrid* grid = m_ui->grid雨量年表;
    const QSignalBlocker quiet(grid);
    for (int r = 0; r < YearTableRows; ++r) {
        for (int c = 0; c < YearTableCols; ++c) {
            if (grid->textMatrix(r, c) != m_table.text(r, c)) grid->setTextMatrix(r, c, m_table.text(r, c));
            // The table marks the grid's own colour as -1, compared here as max(0, -1) = 0, so
            // that an uncoloured cell is not set again on each pass. The title row takes no
            // colour.
            if (r > 0 && grid->cellBackColor(r, c) != std::max(0, m_table.backColor(r, c)))
                grid->setCellBackColor(r, c, m_table.backColor(r, c));
        }
    }
}

void frm雨量InputList::yearChosen() {
    const int16_t year = int16_t(Runtime::ReadLeadingNumber(m_ui->cbo年->currentText()));
    // Leaving the year box also comes here, so an unchanged year must end without a reload.
    if (year == m_table.year()) return;
    // The values typed for the year shown go into the working list before another is shown.
    GetGridData();
    pbCurrentYear = year;
    SetGridData();
}

void frm雨量InputList::onCurrentCellMoved() {
    // The total of day 5 at (5, 13) leads to (5, 12), and the grand total at (32, 13) to (31, 12).
    FlexGrid* grid = m_ui->grid雨量年表;
    // A click or a paging key on the titles or the totals: the nearest value cell.
    if (!RainfallYearTable::IsValueCell(grid->row(), grid->col()))
        grid->setCurrent(std::clamp(grid->row(), 1, YearTotalsRow - 1), std::clamp(grid->col(), 1, YearTotalsCol - 1));
    openEditorSoon();
}

void frm雨量InputList::step(YearTableStep by) {
    FlexGrid* grid = m_ui->grid雨量年表;
    const YearTableCell to = StepInYearTable(m_table.year(), grid->row(), grid->col(), by);
    // The step may end on the cell it started from, and then no move need be signalled, so the
    // editor is queued here as well.
    grid->setCurrent(to.row, to.col);
    openEditorSoon();
}

void frm雨量InputList::openEditorSoon() {
    // Opening waits until the key, click or focus change under way is finished; the conditions are
    // checked only then.
    QTimer::singleShot(0, this, [this] { openEditorIfDue(); });
}

void frm雨量InputList::openEditorIfDue() {
    FlexGrid* grid = m_ui->grid雨量年表;
    if (!grid->hasFocus() || grid->isEditing()) return;
    if (!RainfallYearTable::IsValueCell(grid->row(), grid->col())) return;
    if (grid->cellIsVisible(grid->row(), grid->col())) grid->editCell();
}

bool frm雨量InputList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->grid雨量年表 && event->type() == QEvent::FocusIn) openEditorSoon();
    if (watched == m_ui->cbo年) {
        // Entering the year box stores the shown year, open editor included, before a choice can
        // replace it; leaving it applies the text it then holds.
        if (event->type() == QEvent::FocusIn) GetGridData();
        if (event->type() == QEvent::FocusOut) yearChosen();
    }
    return QDialog::eventFilter(watched, event);
}

void frm雨量InputList::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    const int w = width();
    const int h = height();
    const int gap = TwipsToPixelsX(60);
    KeyedStatusBar* bar = m_ui->sbStatusBar;
    bar->setGeometry(0, h - bar->height(), w, bar->height());
    QLabel* place = m_ui->lbl観測地域;
    place->resize(std::max(0, w - place->x() - gap), place->height());
    const int buttonH = m_ui->cmdOK->height();
    // Placed from the bottom up: the status bar, the buttons one gap above it, and the grid in
    // what remains below gridTop.
    const int buttonTop = h - bar->height() - gap - buttonH;
    FlexGrid* grid = m_ui->grid雨量年表;
    const int gridTop = TwipsToPixelsY(900);
    grid->setGeometry(gap, gridTop, std::max(0, w - 2 * gap), std::max(0, buttonTop - gap - gridTop));
    // Two buttons and three gaps share the width: with w = 760 and gap = 4 each button is (760 -
    // 12) / 2 = 374 wide, and the second runs from 382 to 756, one gap short of the edge.
    const int buttonW = std::max(0, (w - 3 * gap) / 2);
    m_ui->cmdOK->setGeometry(gap, buttonTop, buttonW, buttonH);
    m_ui->cmdCancel->setGeometry(2 * gap + buttonW, buttonTop, buttonW, buttonH);
}
