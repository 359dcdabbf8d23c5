/*
 * Runs a dialog whose grid cells are edited by the grid's own editor (widths and sizes) or by
 * lists floated over the cell. Entering such a cell starts the edit; onStartEdit diverts the
 * line-type and mark columns to their lists and notes the cell in m_editRow and m_editCol, where
 * CommitStyleEditor later writes the choice. Colours go another way, with m_colorRow and
 * m_colorCol: a click opens the picker, a key the colour list. OK and Cancel only set pbRetuen and
 * hide the window, so the caller can still read the grid.
 */
#include "frmDataLine.h"

#include "BindSeriesStyles.h"
#include "ChartPanels.h"
#include "ColorCombo.h"
#include "CtrlSub01.h"
#include "CtrlSub02.h"
#include "DropDownKey.h"
#include "FloatingCellEditor.h"
#include "GridCtrl01.h"
#include "GridCtrl02.h"
#include "RegSub01.h"
#include "StyleColorList.h"
#include "Twips.h"
#include "WindowKeys.h"
#include "ui_frmDataLine.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QTimer>

namespace {

const QString FormName = QStringLiteral("frmDataLine");
// A narrow last column behind the eight titled ones; onCellMoved sends the current cell back out
// of it.
constexpr int FillerCol = 8;
constexpr int LineTypeCol = 2;
constexpr int MarkCol = 5;

// Line width and mark size are the columns left to the grid's own editor; onStartEdit cancels that
// editor in the others.
bool ownEditorCol(int col)
{
    return col == 3 || col == 6;
}

bool colorCol(int col)
{
    return col == 4 || col == 7;
}

// Hides a floating editor once the focus has really left it (its own drop-down excepted).
void hideWhenFocusLeaves(DropList* editor)
{
    QObject::connect(editor, &DropList::focusLost, editor, [editor] {
        // The check waits for the event loop, because at the moment the focus is lost the list's
        // own drop-down may not be visible yet. With the editor as context, the call is dropped if
        // the editor is destroyed first.
        QTimer::singleShot(0, editor, [editor] {
            if (!editor->hasFocus() && !editor->view()->isVisible())
                editor->hide();
        });
    });
}

} // namespace

frmDataLine::frmDataLine(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frmDataLine>())
{
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    AddChartStatusPanels(m_ui->sbStatusBar);
    setFixedWidth(TwipsToPixelsX(7110));
    setMinimumHeight(TwipsToPixelsY(3000));
    RestoreFormPosition(this, FormName);
    FillLineTypeCombo(m_ui->cboLineType);
    FillMarkTypeCombo(m_ui->cboMarkType);
    // The grid is built before its signals are connected, so the set-up does not reach the edit
    // handlers.
    setUpGrid();
    connectEditors();
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] {
        pbRetuen = 1;
        hide();
    });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}

frmDataLine::~frmDataLine()
{
    // The filter reads m_ui, which is released before the QWidget base destroys the child widgets.
    // Taking it off here keeps the list's last events from coming back to this window.
    m_ui->cboLineType->removeEventFilter(this);
    SaveFormPosition(this, FormName);
}

void frmDataLine::setUpGrid()
{
    FlexGrid* grid = m_ui->gridDataLine;
    const QLabel* heads[] = {m_ui->lblLalelH0_0, m_ui->lblLalelH0_1, m_ui->lblLalelH0_2, m_ui->lblLalelH0_3,
                             m_ui->lblLalelH0_4, m_ui->lblLalelH0_5, m_ui->lblLalelH0_6, m_ui->lblLalelH0_7};
    const QString titles[] = {QStringLiteral("№"),   QStringLiteral("名称"), QStringLiteral("線種"),
                              QStringLiteral("線幅"), QStringLiteral("線色"), QStringLiteral("印種"),
                              QStringLiteral("印寸"), QStringLiteral("印色")};
    grid->setCols(9);
    // Only the title row exists at first; the style rows come when the grid is filled.
    grid->setRows(1);
    for (int c = 0; c < 8; ++c) {
        // The column widths are those of the form's heading labels, so a label made wider in the
        // form widens its column too.
        grid->setColWidth(c, PixelsToTwipsX(heads[c]->width()));
        grid->setTextMatrix(0, c, titles[c]);
    }
    grid->setColWidth(FillerCol, 10);
    // Row 0 holds the titles but has no height, so the labels serve as the visible heading.
    grid->setRowHeight(0, 0);
    grid->setEditable(true);
    for (int c : {0, 2, 3, 5, 6})
        grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // Widths and sizes are whole numbers from 0 to 32767, as the sheet stores them (ReadStyleNumber).
    for (int c : {3, 6})
        grid->setColWholeNumbers(c, 0, StyleNumberHigh);
}

void frmDataLine::connectEditors()
{
    FlexGrid* grid = m_ui->gridDataLine;
    connect(grid, &FlexGrid::currentCellMoved, this, [this](int row, int col) { onCellMoved(row, col); });
    connect(grid, &FlexGrid::startEdit, this, [this](int row, int col, bool* cancel) { onStartEdit(row, col, cancel); });
    connect(grid, &FlexGrid::mouseDown, this, [this, grid](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double) {
        if (button == Qt::LeftButton && IsColorButtonHit(grid, static_cast<float>(x)))
            PickStyleColor();
    });
    connect(grid, &FlexGrid::keyDown, this, [this, grid](int key, Qt::KeyboardModifiers modifiers, bool* handled) {
        if (!colorCol(grid->col()) || !OpensDropDown(key, modifiers))
            return;
        *handled = true;
        OpenStyleColorList();
    });

    DropList* lineType = m_ui->cboLineType;
    // QComboBox emits activated only for the user's choices, so an index set by the program while
    // the editor opens commits nothing.
    connect(lineType, &QComboBox::activated, this, [this] {
        if (m_ui->cboLineType->isVisible())
            CommitStyleEditor();
    });
    // A choice in the dropped-down list moves on to the width; a list closed without one leaves the editor open.
    connect(lineType, &DropList::listChoiceTaken, this, [this, lineType, grid] {
        if (!lineType->isVisible())
            return;
        // The order matters: the choice is written while m_editRow and m_editCol still name its
        // cell, and the grid gets the focus before the move because onCellMoved opens the width
        // editor only while the grid has it.
        CommitStyleEditor();
        grid->setFocus();
        grid->setCol(3);
    });
    hideWhenFocusLeaves(lineType);
    ConnectCellEditorKeys(lineType, grid, true);
    lineType->installEventFilter(this);

    DropList* mark = m_ui->cboMarkType;
    connect(mark, &QComboBox::activated, this, [this] {
        if (m_ui->cboMarkType->isVisible())
            CommitStyleEditor();
    });
    // This only gives the focus away; the list is then hidden by hideWhenFocusLeaves.
    connect(mark, &DropList::dropDownClosed, this, [mark, grid] {
        if (mark->isVisible())
            grid->setFocus();
    });
    hideWhenFocusLeaves(mark);
    ConnectCellEditorKeys(mark, grid, false);

    DropList* color = m_ui->cboColor;
    KeepEditorOnCell(color, grid);
    connect(color, &DropList::listChoiceTaken, this, [this, color, grid](int index) {
        if (!color->isVisible())
            return;
        // Both answers are taken from the list before it is closed, and the picker opens only
        // after the list is gone.
        const int32_t chosen = StyleColorOfItem(color, index);
        const bool picker = OpensColorPicker(color, index);
        closeColorList();
        if (chosen >= 0)
            grid->setCellBackColor(m_colorRow, m_colorCol, chosen);
        else if (picker)
            PickStyleColor();
    });
    connect(color, &DropList::listDismissed, this, [this] { closeColorList(); });
    hideWhenFocusLeaves(color);
}

void frmDataLine::OpenStyleColorList()
{
    FlexGrid* grid = m_ui->gridDataLine;
    DropList* color = m_ui->cboColor;
    if (!colorCol(grid->col()))
        return;
    // The cell is noted now, so the colour goes to the cell the list was opened on even if the
    // current cell has changed since.
    m_colorRow = grid->row();
    m_colorCol = grid->col();
    FillStyleColorList(color, grid->cellBackColor(m_colorRow, m_colorCol));
    // The selected index is kept over BeginCellComboEdit and set again below, so the list drops
    // down on the cell's own colour whatever that call selects.
    const int held = color->currentIndex();
    BeginCellComboEdit(grid, color);
    // If the editor was not shown over the cell, there is nothing to drop a list from.
    if (color->isHidden())
        return;
    color->setCurrentIndex(held);
    color->showPopup();
}

void frmDataLine::closeColorList()
{
    DropList* color = m_ui->cboColor;
    // Does nothing when the list is already hidden, so more than one closing signal does no harm.
    if (color->isHidden())
        return;
    color->hide(); // it gives the focus back to the grid (CellEditorFocus.h)
}

// Uses m_editRow and not the current row, because the grid may have moved on before the list
// hides. The event is only watched and still goes to the base class.
bool frmDataLine::eventFilter(QObject* watched, QEvent* event)
{
    // However the line-type list goes away, its cell shows the pattern of the number it holds.
    if (watched == m_ui->cboLineType && event->type() == QEvent::Hide)
        SetPatternCell(m_ui->gridDataLine, m_editRow, LineTypeCol);
    return QDialog::eventFilter(watched, event);
}

void frmDataLine::onCellMoved(int row, int col)
{
    FlexGrid* grid = m_ui->gridDataLine;
    // Leaving the cell with the list still open keeps the choice. After a choice from the
    // dropped-down list this writes the same number once more, which changes nothing.
    if (m_ui->cboLineType->isVisible() && m_editCol == LineTypeCol && (row != m_editRow || col != m_editCol))
        CommitStyleEditor();
    if (col == FillerCol) {
        grid->setCol(FillerCol - 1);
        return;
    }
    // Colour columns are left out, so moving onto one opens nothing until a click or a key asks
    // for it.
    const bool editable = col == LineTypeCol || col == MarkCol || ownEditorCol(col);
    if (editable && grid->hasFocus() && grid->rowIsVisible(row) && grid->colIsVisible(col) && !grid->isEditing())
        grid->editCell();
}

void frmDataLine::onStartEdit(int row, int col, bool* cancel)
{
    FlexGrid* grid = m_ui->gridDataLine;
    // Cancelling stops the grid's own editor, and the cell is noted before the list opens because
    // both the commit and the hide handler rely on it.
    if (col == LineTypeCol || col == MarkCol) {
        *cancel = true;
        m_editRow = row;
        m_editCol = col;
        if (col == LineTypeCol)
            BeginCellComboEdit(grid, m_ui->cboLineType);
        else
            BeginCellTextEdit(grid, m_ui->cboMarkType);
        return;
    }
    if (!ownEditorCol(col))
        *cancel = true;
}

void frmDataLine::CommitStyleEditor()
{
    FlexGrid* grid = m_ui->gridDataLine;
    // A line type is stored as its list index, such as "3", and the cell's pattern must then be
    // drawn anew. A mark is stored as the text itself, which may have been typed. With any other
    // column nothing is written.
    if (m_editCol == LineTypeCol) {
        grid->setTextMatrix(m_editRow, LineTypeCol, QString::number(m_ui->cboLineType->currentIndex()));
        SetPatternCell(grid, m_editRow, LineTypeCol);
    } else if (m_editCol == MarkCol) {
        grid->setTextMatrix(m_editRow, MarkCol, m_ui->cboMarkType->currentText());
    }
}

void frmDataLine::PickStyleColor()
{
    FlexGrid* grid = m_ui->gridDataLine;
    // QRect::bottomRight is the last pixel inside the cell, so one is added: a cell from x = 10
    // and 20 wide ends at 29, and the picker is placed at 30.
    const QPoint corner = grid->mapToGlobal(grid->currentCellRect().bottomRight() + QPoint(1, 1));
    PickCellColor(grid, static_cast<float>(PixelsToTwipsX(corner.x())), static_cast<float>(PixelsToTwipsY(corner.y())));
}

void frmDataLine::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isMinimized() || isMaximized())
        return;
    FlexGrid* grid = m_ui->gridDataLine;
    QPushButton* ok = m_ui->cmdOK;
    QPushButton* cancel = m_ui->cmdCancel;
    KeyedStatusBar* bar = m_ui->sbStatusBar;
    const TwipsRect g = PixelsToTwips(grid->geometry());
    const double inner = PixelsToTwipsY(height());
    const double okHeight = PixelsToTwipsY(ok->height());
    // The 120 is split into 60 above the buttons and 60 below. With inner 6000, top 300, buttons
    // 400 and bar 300, the grid gets 4880, the buttons lie from 5240 to 5640 and the bar starts at
    // 5700.
    const double gridHeight = inner - g.top - okHeight - PixelsToTwipsY(bar->height()) - 120;
    grid->setGeometry(TwipsToPixels({g.left, g.top, g.width, gridHeight}));
    // Half the grid's width less 60 leaves room for the gap between the buttons: a grid 7000 wide
    // gives two buttons of 3440, the second starting 3500 from the grid's left edge.
    const double okWidth = g.width / 2 - 60;
    const TwipsRect okPlace{g.left, g.top + gridHeight + 60, okWidth, okHeight};
    ok->setGeometry(TwipsToPixels(okPlace));
    cancel->setGeometry(TwipsToPixels({okPlace.left + okWidth + 60, okPlace.top, okWidth, okHeight}));
    bar->setGeometry(0, height() - bar->height(), width(), bar->height());
}
