// Set-up, layouts, events and the life of the measurement entry windows, shared by both kinds.

#include "MeasurementEntryWindow.h"

#include "DatePicker.h"
#include "DepthGeneration.h"
#include "DigitSettings.h"
#include "EntryGridExchange.h"
#include "EntryGridRules.h"
#include "EntryHeaderBand.h"
#include "EntryWindowPlaces.h"
#include "EntryWindowRun.h"
#include "FlexGrid.h"
#include "KeyedStatusBar.h"
#include "ModalChild.h"
#include "ModuleSub.h"
#include "OpenSurveyState.h"
#include "Permeate.h"
#include "RegSub.h"
#include "RegSub01.h"
#include "StringSub01.h"
#include "Twips.h"
#include "UiServices.h"
#include "ValueMarkers.h"
#include "NumberBox.h"
#include "WindowKeys.h"
#include "frmCreateDepth.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// In twips, like MinimumHeight. The header band is placed once, from the grid's position at load,
// while layoutControls later moves the grid to this top; a value that differs from the form's grid
// position would pull labels and grid apart.
constexpr double GridTop = 2550;
constexpr double MinimumHeight = 6000;
const QString InputTypeValue = QStringLiteral("測定データ_入力方法");

// The index is the value kept in state.inputType and in the registry, so the order must not
// change. The strain window offers only the first two.
const char* const InputTypeCaptions[] = {"行単位(横)入力", "列単位(縦)入力", "項目単位入力"};

} // namespace

// Only stores its arguments: the controls do not exist yet, so the derived window sets up its form
// first and then calls loadWindow. The section differs by kind, which lets each kind remember its
// own input method.
MeasurementEntryWindow::MeasurementEntryWindow(const EntryGridColumns& columns, const QString& formName,
                                               QWidget* parent)
    : QDialog(parent), m_columns(columns), m_formName(formName),
      m_section(columns.kind == StrainGaugeKind ? QStringLiteral("パイプ歪計") : QStringLiteral("傾斜計"))
{
    MarkProgramWindow(this);
}

// Position and input method are saved however the window was left, Cancel included.
MeasurementEntryWindow::~MeasurementEntryWindow()
{
    SaveFormPosition(this, m_formName);
    SaveRegistryString(ApplicationTitle, m_section, InputTypeValue, QString::number(state.inputType));
}

void MeasurementEntryWindow::loadWindow(const QString& gridName)
{
    // The form must contain these names, because findChild answers null for a missing one and most
    // pointers are used below without a test. cmdViewGraph may be null, as in the strain window.
    m_grid = findChild<FlexGrid*>(gridName);
    // Replaces the adapter built on a null grid; from here on the editing rules reach the real
    // cells.
    m_cells = FlexGridCells(m_grid);
    lbl調査名称 = findChild<QLabel*>(QStringLiteral("lbl調査名称"));
    lbl測点名 = findChild<QLabel*>(QStringLiteral("lbl測点名"));
    date試験日 = findChild<DatePicker*>(QStringLiteral("date試験日"));
    txt開始時間 = findChild<QLineEdit*>(QStringLiteral("txt開始時間"));
    txt測定者 = findChild<QLineEdit*>(QStringLiteral("txt測定者"));
    txt天候 = findChild<QLineEdit*>(QStringLiteral("txt天候"));
    txt孔内水位 = findChild<FormattedNumberBox*>(QStringLiteral("txt孔内水位"));
    txt備考 = findChild<QLineEdit*>(QStringLiteral("txt備考"));
    lbl初期値 = findChild<QLabel*>(QStringLiteral("lbl初期値"));
    cbo初期日時 = findChild<QComboBox*>(QStringLiteral("cbo初期日時"));
    cmd深度作成 = findChild<QPushButton*>(QStringLiteral("cmd深度作成"));
    cmdViewGraph = findChild<QPushButton*>(QStringLiteral("cmdViewGraph"));
    cmdOK = findChild<QPushButton*>(QStringLiteral("cmdOK"));
    cmdCancel = findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    sbStatusBar = findChild<KeyedStatusBar*>(QStringLiteral("sbStatusBar"));

    sbStatusBar->addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID:"), KeyedStatusBar::TextPanel, 1400);
    sbStatusBar->addPanel(QStringLiteral("測定No"), QStringLiteral("測定No:"), KeyedStatusBar::TextPanel, 1400);
    sbStatusBar->addPanel(QStringLiteral("日付"), QString(), KeyedStatusBar::DatePanel, 1500);
    sbStatusBar->addPanel(QStringLiteral("時刻"), QString(), KeyedStatusBar::TimePanel, 1000);
    // The timer is only prepared here, not started. It is single-shot, so one start gives at most
    // one automatic OK.
    if (m_columns.kind == StrainGaugeKind) {
        tmrAutoResist = new QTimer(this);
        tmrAutoResist->setObjectName(QStringLiteral("tmrAutoResist"));
        tmrAutoResist->setSingleShot(true);
        tmrAutoResist->setInterval(AutoResistIntervalMs());
        connect(tmrAutoResist, &QTimer::timeout, this, [this] { autoResistFired(); });
    }
    CreatePermeate(this);
    // Gives the spare height of the dialog to the grid's parent; layoutControls then divides that
    // height between the grid and the buttons.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->setStretchFactor(m_grid->parentWidget(), 1);
    sbStatusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont gridFont = m_grid->font();
    gridFont.setPixelSize(12);
    m_grid->setFont(gridFont);
    m_grid->verticalHeader()->setDefaultSectionSize(TwipsToPixelsY(300));
    txt孔内水位->setFormatString(QStringLiteral("0.00"));
    txt開始時間->setProperty("FormatString", QStringLiteral("h:mm"));
    // Tested once at load, so the chart has to be installed before the window is created.
    if (cmdViewGraph) cmdViewGraph->setEnabled(bool(EntryPlaces().RunProfileChart));

    // The menus come first because chooseInputType and applyEditMode below set check marks on
    // their actions.
    buildMenus();
    connectControls();

    // The load: position, input method, grid and layout, input mode.
    RestoreFormPosition(this, m_formName);
    // Text that is no number reads as 0, and chooseInputType turns an index the window does not
    // offer into 0: a stored "2" gives method 0 in the strain window.
    chooseInputType(GetRegistryString(ApplicationTitle, m_section, InputTypeValue, QStringLiteral("0")).toInt());
    // The order matters: setupGrid sets the column count and widths, chooseLayout then fixes
    // columns among them, and BuildHeaderBand measures the finished columns.
    setupGrid();
    chooseLayout();
    BuildHeaderBand(m_grid, m_columns, cmd深度作成);
    state.editMode = 0;
    applyEditMode();
    layoutControls();
}

void MeasurementEntryWindow::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    layout()->setMenuBar(bar);
    mnuInputType0 = bar->addMenu(QStringLiteral("入力方法"));
    mnuInputType0->setObjectName(QStringLiteral("mnuInputType0"));
    const int methods = m_columns.kind == StrainGaugeKind ? 2 : 3;
    for (int k = 0; k < methods; ++k) {
        mnuInputType[k] = mnuInputType0->addAction(QString::fromUtf8(InputTypeCaptions[k]));
        mnuInputType[k]->setObjectName(QStringLiteral("mnuInputType_%1").arg(k));
        mnuInputType[k]->setCheckable(true);
        connect(mnuInputType[k], &QAction::triggered, this, [this, k] { chooseInputType(k); });
    }
    mnuEditMode = bar->addMenu(QStringLiteral("編集モード(&E)"));
    mnuEditMode->setObjectName(QStringLiteral("mnuEditMode"));
    mnuEditModeInput = mnuEditMode->addAction(QStringLiteral("入力モード(&I)"));
    mnuEditModeInput->setObjectName(QStringLiteral("mnuEditModeInput"));
    mnuEditModeSelect = mnuEditMode->addAction(QStringLiteral("選択モード(&S)"));
    mnuEditModeSelect->setObjectName(QStringLiteral("mnuEditModeSelect"));
    for (QAction* a : {mnuEditModeInput, mnuEditModeSelect}) a->setCheckable(true);
    connect(mnuEditModeInput, &QAction::triggered, this, [this] { chooseEditMode(0); });
    connect(mnuEditModeSelect, &QAction::triggered, this, [this] { chooseEditMode(1); });
}

void MeasurementEntryWindow::connectControls()
{
    // Qt emits this for changes made from code too, so filling the list or selecting an entry in
    // it can already recompute the grid.
    connect(cbo初期日時, &QComboBox::currentIndexChanged, this, [this] { applyReferenceAndRecalc(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { pressOK(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { pressCancel(); });
    connect(cmd深度作成, &QPushButton::clicked, this, [this] { createDepthColumn(); });
    if (cmdViewGraph) connect(cmdViewGraph, &QPushButton::clicked, this, [this] { viewGraph(); });
    connect(txt開始時間, &QLineEdit::editingFinished, this, [this] { normaliseStartTime(); });
    connect(m_grid, &FlexGrid::currentCellMoved, this, [this] { queueKeeper(); });
    connect(m_grid, &FlexGrid::afterEdit, this, [this](int row, int col) { endEdit(row, col); });
    connect(m_grid, &FlexGrid::editorEnterPressed, this, [this] { enterInEditor(); });
    // An editor that closes without a move to another cell would otherwise leave the grid with no
    // open editor; the keeper gets a chance to reopen one.
    connect(m_grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { queueKeeper(); });
    // handled is only ever set to true here; for other keys it keeps the value the grid gave it.
    connect(m_grid, &FlexGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers modifiers, bool* handled) {
        if (handleClipboardKey(key, modifiers)) *handled = true;
    });
    m_grid->installEventFilter(this);
}

void MeasurementEntryWindow::setupGrid()
{
    m_grid->clearCells();
    m_grid->setCols(m_columns.count);
    // The title row, which stays empty under the header band, and one data row.
    m_grid->setRows(2);
    m_grid->setBackColor(EntryGridBackColor);
    m_grid->setEditable(true);
    const bool strain = m_columns.kind == StrainGaugeKind;
    const QString computed = strain ? QStringLiteral("####0.000") : GetNumberFormat(true);
    for (int c = 0; c < m_columns.count; ++c) {
        // In twips. Column 0 gets width 0 and is hidden, depth keeps 840, and the other columns
        // get 1680 in the strain window or 840 in the inclinometer window. For the columns the
        // band names that makes 840 + 6 x 1680 = 10920 and 14 x 840 = 11760, both within the
        // window widths in layoutControls.
        double width = 840;
        QString format = computed;
        if (c == 0) width = 0, format = QStringLiteral("##0");
        else if (c == 1) format = QStringLiteral("####0.00");
        else if (strain) width = 1680;
        // Reading columns replace the format chosen above but keep its width. The remaining
        // columns after depth hold computed values and use the other format.
        if (c == m_columns.reading1[0] || c == m_columns.reading2[0] || c == m_columns.reading1[1] ||
            c == m_columns.reading2[1])
            format = strain ? QStringLiteral("####0.00") : GetNumberFormat(false);
        m_grid->setColWidth(c, width);
        m_grid->setColFormat(c, format);
        m_grid->setColMarkers(c, true);  // a reading or result may be "NP" or "－"
        m_grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void MeasurementEntryWindow::chooseLayout()
{
    const auto& list = CurrentSurvey.MeasurementList;
    // Measurement 1 is the first, and so is a new one (-1) while the list's upper bound is 0. With
    // an upper bound of 3, a new measurement is not the first and takes its initial values from a
    // reference.
    state.firstMeasurement = CurrentMeasurementNo == 1 || (CurrentMeasurementNo == -1 && list.UpperBound() == 0);
    // fixedCols() depends on the state, so firstMeasurement has to be set before this. The depth
    // button and the reference choice exclude each other: one shows exactly when the other is
    // hidden.
    m_grid->setFixedCols(state.fixedCols());
    cmd深度作成->setVisible(state.firstMeasurement);
    lbl初期値->setVisible(!state.firstMeasurement);
    cbo初期日時->setVisible(!state.firstMeasurement);
}

void MeasurementEntryWindow::layoutControls()
{
    // Resize events can arrive before loadWindow has found the grid, and a minimised window has no
    // useful size to lay out.
    if (isMinimized() || !m_grid) return;
    const double width = m_columns.kind == StrainGaugeKind ? 11685 : 12400;
    setMinimumWidth(TwipsToPixelsX(width));
    // An equal minimum and maximum pin the width, so only the height can be changed by hand. While
    // maximised, the maximum is left alone.
    if (!isMaximized()) setMaximumWidth(TwipsToPixelsX(width));
    const int menuAndStatus = (layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0) +
                              sbStatusBar->sizeHint().height();
    // MinimumHeight covers the client area only, so menu and status bar are added on top.
    setMinimumHeight(TwipsToPixelsY(MinimumHeight) + menuAndStatus);
    QWidget* client = m_grid->parentWidget();
    const int gridTop = TwipsToPixelsY(GridTop);
    // The grid takes what is left under its top after the button row and 120 twips, half of them
    // above the buttons and half below. At 15 twips to the pixel, a client height of 600 and
    // buttons of 25 give 600 - 170 - 25 - 8 = 397 px. A low window still keeps 600 twips of grid.
    const int gridHeight = std::max(TwipsToPixelsY(600), client->height() - gridTop - cmdOK->height() -
                                                             TwipsToPixelsY(120));
    m_grid->setGeometry(m_grid->x(), gridTop, m_grid->width(), gridHeight);
    const int buttonTop = gridTop + gridHeight + TwipsToPixelsY(60);
    for (QPushButton* b : {cmdOK, cmdCancel, cmdViewGraph}) {
        if (b) b->move(b->x(), buttonTop);
    }
}

void MeasurementEntryWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

void MeasurementEntryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    layoutControls();
    // Show events can come again, for instance after the window was minimised; only the first one
    // colours and tidies the grid, so a half-entered grid is not tidied on a later one.
    if (!m_shownOnce) {
        m_shownOnce = true;
        activate();
        queueKeeper();
    }
}

bool MeasurementEntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still reaches the grid.
    if (watched == m_grid && event->type() == QEvent::FocusIn) queueKeeper();
    return QDialog::eventFilter(watched, event);
}

void MeasurementEntryWindow::recalcGrid()
{
    if (m_columns.kind == StrainGaugeKind) RecalcStrainGrid(m_cells, state);
    else RecalcTiltGrid(m_cells, state);
}

void MeasurementEntryWindow::colorGrid()
{
    if (m_columns.kind == StrainGaugeKind) ColorStrainGrid(m_cells, state);
    else ColorTiltGrid(m_cells, state);
}

// The flag goes unchanged to the rules: activate passes 0, pressOK passes -1.
void MeasurementEntryWindow::tidyGrid(int flag)
{
    if (m_columns.kind == StrainGaugeKind) TidyStrainGrid(m_cells, state, flag);
    else TidyTiltGrid(m_cells, state, flag);
}

// The reference must be in the grid before recalcGrid, because the change columns are the measured
// value minus the initial value (M - M0).
void MeasurementEntryWindow::applyReferenceAndRecalc()
{
    const double code = ReferenceCodeOfChoice(cbo初期日時->currentIndex(), cbo初期日時->currentText());
    if (m_columns.kind == StrainGaugeKind) ApplyStrainReference(m_cells, state, CurrentSurvey, CurrentMeasurementNo, code);
    else ApplyTiltReference(m_cells, state, CurrentSurvey, CurrentMeasurementNo, code);
    recalcGrid();
}

// Runs at the first show and again whenever the outermost child has closed.
void MeasurementEntryWindow::activate()
{
    colorGrid();
    tidyGrid(0);
    if (m_columns.kind == StrainGaugeKind) applyReferenceAndRecalc();
}

void MeasurementEntryWindow::chooseInputType(int k)
{
    const int methods = m_columns.kind == StrainGaugeKind ? 2 : 3;
    // An index outside this kind's methods falls back to 0.
    if (k < 0 || k >= methods) k = 0;
    state.inputType = int16_t(k);
    // The actions are checkable but form no group, so the marks are set by hand. This also
    // restores the mark when the user clicks the active method, which Qt has just unchecked.
    for (int i = 0; i < methods; ++i) {
        if (mnuInputType[i]) mnuInputType[i]->setChecked(i == k);
    }
}

void MeasurementEntryWindow::chooseEditMode(int mode)
{
    state.editMode = int16_t(mode == 1 ? 1 : 0);
    applyEditMode();
}

void MeasurementEntryWindow::applyEditMode()
{
    const bool select = state.editMode == 1;
    mnuEditModeInput->setChecked(!select);
    mnuEditModeSelect->setChecked(select);
    m_grid->setRangeSelection(select);
    if (select) {
        // Taking the focus out of the grid makes an open cell editor commit and close before range
        // selection is used; the focus then returns to the grid.
        txt備考->setFocus();
        if (m_grid->isEditing()) m_grid->setFocus();
        m_grid->setFocus();
    } else {
        m_grid->clearSelection();
        // Back in input mode the keeper decides whether the current cell opens for typing.
        queueKeeper();
    }
}

// One user action can raise several requests, such as a cell move, a closing editor and a focus
// change; the flag folds them into one pass. The pass is queued because these signals arrive while
// the grid is still in the middle of its own change.
void MeasurementEntryWindow::queueKeeper()
{
    if (m_keeperQueued) return;
    m_keeperQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the pass, so that a request raised by keepCursor itself queues another
        // pass instead of being lost.
        m_keeperQueued = false;
        keepCursor();
    }, Qt::QueuedConnection);
}

void MeasurementEntryWindow::keepCursor()
{
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on the cell editor inside the grid, hence the ancestor test. With the
    // focus elsewhere nothing happens, or opening an editor would pull the user out of another
    // field.
    const bool gridFocused = focus && (focus == m_grid || m_grid->isAncestorOf(focus));
    if (!gridFocused || !isVisible()) return;
    // The rules may work on the cursor through m_cells; their answer says whether the current cell
    // should be opened for editing.
    const bool open = m_columns.kind == StrainGaugeKind ? KeepStrainCursor(m_cells, state, m_grid->isEditing())
                                                        : KeepTiltCursor(m_cells, state, m_grid->isEditing());
    if (open) m_grid->editCell();
}

void MeasurementEntryWindow::endEdit(int row, int col)
{
    if (m_columns.kind == StrainGaugeKind) BackSolveStrainCell(m_cells, state, row, col);
    else BackSolveTiltCell(m_cells, state, row, col);
}

void MeasurementEntryWindow::enterInEditor()
{
    if (m_columns.kind == StrainGaugeKind) MoveStrainCursor(m_cells, state);
    else MoveTiltCursor(m_cells, state);
    // The move comes first, then the recomputation. The queued keeper runs after both and so sees
    // the new cell and the new values.
    recalcGrid();
    queueKeeper();
}

bool MeasurementEntryWindow::handleClipboardKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Ctrl+X copies just like Ctrl+C and leaves the cells as they are. This test comes first, so
    // Insert with both Ctrl and Shift held copies and does not paste.
    if ((ctrl && (key == Qt::Key_C || key == Qt::Key_X || key == Qt::Key_Insert))) {
        clipboard->clear();
        clipboard->setText(m_grid->clipText());
        return true;
    }
    if ((ctrl && key == Qt::Key_V) || (shift && key == Qt::Key_Insert)) {
        const PastedRange range = m_columns.kind == StrainGaugeKind
                                      ? PasteStrainText(m_cells, state, clipboard->text())
                                      : PasteTiltText(m_cells, state, clipboard->text());
        if (range.pasted) m_grid->selectRange(range.top, range.left, range.bottom, range.right);
        if (!range.unreadable.isEmpty()) {
            // The field as it was copied, cut where a long one would widen the box past the screen.
            const QString field = range.unreadable.size() > 40 ? range.unreadable.left(40) + QChar(0x2026)
                                                                : range.unreadable;
            MsgBox(QStringLiteral("貼り付けるデータに数値でない値[%1]が有ります。\n貼り付けを中止しました。").arg(field),
                   vbExclamation);
        }
        // Counts as handled even when nothing was pasted, so the grid does not act on the key as
        // well.
        return true;
    }
    return false;
}

void MeasurementEntryWindow::normaliseStartTime()
{
    const double time = TextToTime(txt開始時間->text());
    // Text that gives no time empties the field. setText does not emit editingFinished, so this
    // handler does not call itself again.
    txt開始時間->setText(IsMissing(time) ? QString() : FormatByCode(FormatValue::date(time), -12));
}

void MeasurementEntryWindow::pressOK()
{
    // Moving the focus from the cell editor to the grid commits the value still being typed;
    // without this the tidying and the caller's store would miss it.
    if (m_grid->isEditing()) m_grid->setFocus();
    tidyGrid(-1);
    // Shift is read at this moment, so holding it also turns an automatic OK into answer 2.
    pbRetuen = IsShiftDown() ? 2 : 1;
    CurrentSurvey.Modified = -1;
    // Hidden, not destroyed: RunEntryWindow still reads the answer and stores the contents from
    // this window.
    hide();
}

void MeasurementEntryWindow::pressCancel()
{
    pbRetuen = 0;
    hide();
}

void MeasurementEntryWindow::autoResistFired()
{
    tmrAutoResist->stop();
    // Pressing OK now would hide the window beneath its running child. The OK is held instead, and
    // withChild presses it once the last child has closed.
    if (childOpen()) {
        m_autoOkHeld = true;
        return;
    }
    pressOK();
}

// Children are counted instead of flagged, so with nested runs only the outermost one activates
// the window. Activation comes before a held OK, so the grid is coloured and tidied again before
// it is handed over.
template <typename Run>
void MeasurementEntryWindow::withChild(Run run)
{
    ++m_childDepth;
    run();
    --m_childDepth;
    if (m_childDepth > 0) return;
    activate();
    if (m_autoOkHeld) {
        // Cleared first, so one held OK is pressed only once.
        m_autoOkHeld = false;
        pressOK();
    }
}

void MeasurementEntryWindow::createDepthColumn()
{
    withChild([this] {
        frmCreateDepth dialog(this);
        const QPoint origin = frameGeometry().topLeft();
        dialog.move(origin.x() + TwipsToPixelsX(600), origin.y() + TwipsToPixelsY(3300));
        dialog.txt削孔深度->setValue(DrilledDepthPreset(CurrentSurvey.Detail.削孔深度));
        RunModalChild(this, &dialog, 0);
        // The dialog is a local object, so its fields remain readable after its modal run has
        // ended.
        const double drilled = dialog.txt削孔深度->value();
        // Depths up to and including 0.01 count as no depth: OK with an empty or zero depth leaves
        // the column as it was.
        if (dialog.pbRetuen == 1 && drilled > 0.01) {
            const DepthGeneration generation =
                GenerateDepths(drilled, dialog.txt測定開始深度->value(), dialog.txt測定間隔->value());
            // Too many depths only bring the message; the grid keeps its old depth column.
            if (generation.tooMany) {
                MsgBox(QStringLiteral("作成する深度が多すぎます。\n測定間隔を大きくして下さい。"), vbExclamation,
                       QStringLiteral("エラー"));
            } else {
                WriteDepthColumn(m_cells, generation.depths);
                colorGrid();
            }
        }
        update();
    });
}

void MeasurementEntryWindow::viewGraph()
{
    const auto& run = EntryPlaces().RunProfileChart;
    // The rows exchanged below are inclinometer rows, so a strain window leaves here even when a
    // chart is installed.
    if (!run || m_columns.kind != InclinometerKind) return;
    withChild([this, &run] {
        // ChartDepthRows is shared with the chart and is refilled before each run, so it starts
        // from the grid as it stands now. Mode 0 copies grid to rows, mode 1 rows to grid.
        BindTiltDepthGrid(0, ChartDepthRows, m_cells);
        // Any answer other than 1 leaves the grid untouched, whatever the chart did to the shared
        // rows.
        if (run(this) == 1) {
            BindTiltDepthGrid(1, ChartDepthRows, m_cells);
            recalcGrid();
        }
    });
}
