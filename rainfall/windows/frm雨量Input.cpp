/*
 * Switches one window between a list of stations and the entry of one station's days, with m_mode
 * deciding which controls show and which handlers act. A list row sets CurrentRainfallStationNo,
 * EnterRainfallDataMode loads that station into CurrentRainfallStation, and LoadSaveRainfallEntry
 * moves it into the controls or from them to the store. The number must therefore be set before a
 * load. In the day grid, cell moves and focus queue an editor through a zero timer: the date
 * picker for dates, the grid's own editor for rainfall.
 */
#include "frm雨量Input.h"

#include "ControlTag.h"
#include "DataBaseAccessRainfall.h"
#include "DateSerial.h"
#include "FlexGrid.h"
#include "FloatingCellEditor.h"
#include "GridCtrl01.h"
#include "ItemListGrid.h"
#include "LeadingNumber.h"
#include "ModalChild.h"
#include "Module雨量.h"
#include "PatternFormatter.h"
#include "Permeate.h"
#include "RainfallDayGrid.h"
#include "RegSub01.h"
#include "ResizeSub01.h"
#include "Rounding.h"
#include "SmallestWindow.h"
#include "StringSub01.h"
#include "Twips.h"
#include "UiServices.h"
#include "ValueMarkers.h"
#include "WindowKeys.h"
#include "frm雨量Detail.h"
#include "frm雨量InputList.h"
#include "frm雨量Print.h"
#include "ui_frm雨量Input.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace {
const QString PositionName = QStringLiteral("frm雨量Input");
constexpr int ListMode = 0;
constexpr int EntryMode = 1;
constexpr int ChildDim = 40;
constexpr double ListTop = 480;  // the station list starts below the header row (twips)
// Columns of the day grid; the rainfall lies between these two and is reached as RemarkColumn - 1.
constexpr int DateColumn = 0;
constexpr int RemarkColumn = 2;

int32_t numberOf(const QString& text) { return Runtime::CLngRound(Runtime::ReadLeadingNumber(text)); }
QString dateText(double date) { return Runtime::FormatWithPattern(date, QStringLiteral("yyyy/mm/dd")); }

// The current empty date cell takes the day after the date above (AutoFillNextDate), unless a store would not keep
// that day (it is after today): the cell then stays empty.
void fillNextDay(FlexGrid* grid) {
    AutoFillNextDate(grid, true);
    // The check reads the filled cell back, so a cell that AutoFillNextDate left empty is not
    // tested further.
    if (!grid->text().isEmpty() && !StoresDayOfCell(grid->text())) grid->setText(QString());
}
}  // namespace

// The grids are set up before any signal is connected, so building them calls no handler. m_mode
// already starts as ListMode, which lets the first refresh choose a row; setting the mode last
// then shows, lays out and focuses the list.
frm雨量Input::frm雨量Input(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frm雨量Input>()) {
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    layout()->setMenuBar(m_ui->menubar);
    QAction* bar = m_ui->mnuEdit->insertSeparator(m_ui->mnuNewPoint);
    bar->setObjectName(QStringLiteral("mnuEditBar0"));
    m_ui->sbStatusBar->addPanel(QStringLiteral("ｽﾃｰﾀｽ"), QString(), KeyedStatusBar::TextPanel, -1);
    CreatePermeate(this);
    m_ui->client->installEventFilter(this);

    RestoreFormPosition(this, PositionName);
    setUpGrids();
    connectCommands();
    connectDayGrid();
    RefreshRainfallStationList(0);
    SetRainfallInputMode(ListMode);
}

frm雨量Input::~frm雨量Input() { SaveFormPosition(this, PositionName); }

void frm雨量Input::setUpGrids() {
    FlexGrid* list = m_ui->grid観測地域;
    list->setCols(3);
    list->setFixedCols(1);
    const struct {
        const char16_t* title;
        double width;
        const char16_t* format;
    } columns[] = {{u"No", 400, u"####0"}, {u"ID", 600, u"####0"}, {u"観測地域", 1000, u""}};
    for (int c = 0; c < 3; ++c) {
        list->setTextMatrix(0, c, QString::fromUtf16(columns[c].title));
        list->setColWidth(c, columns[c].width);
        list->setColFormat(c, QString::fromUtf16(columns[c].format));
    }
    list->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    list->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->setDefaultSectionSize(TwipsToPixelsY(330));
    list->setSortOnHeaderClick(true);
    list->setRowDragging(true);
    HighlightCurrentRow(list);

    SetupRainfallDayGrid(*m_ui->grid雨量);
    m_ui->grid雨量->horizontalHeader()->setStretchLastSection(true);
    // Focus entering the grid is seen in eventFilter, which queues an editor for the current cell.
    m_ui->grid雨量->installEventFilter(this);
    m_ui->dtPick->hide();
}

void frm雨量Input::connectCommands() {
    FlexGrid* list = m_ui->grid観測地域;
    connect(list, &FlexGrid::currentCellMoved, this, [this] { listRowChosen(); });
    OpenItemsByEnterAndDoubleClick(list, this, [this] { inputStation(); });
    // The station under the cursor before a sort is the one selected after it.
    connect(list, &FlexGrid::beforeSort, this, [this] {
        if (m_ui->grid観測地域->row() >= 1) CurrentRainfallStationNo = stationOfListRow();
    });
    connect(list, &FlexGrid::afterSort, this, [this, list] {
        // Sorting carries the old numbers along with their rows, so mode 1 writes the No column
        // again from the row positions.
        RefreshRainfallStationList(1);
        SelectGridRowById(list, CurrentRainfallStationNo);
    });
    connect(list, &FlexGrid::rowMoved, this, [this] { RefreshRainfallStationList(1); });

    connect(m_ui->mnuInputData, &QAction::triggered, this, [this] { inputStation(); });
    connect(m_ui->mnuNewPoint, &QAction::triggered, this, [this] { newStation(); });
    connect(m_ui->mnuDelData, &QAction::triggered, this, [this] { deleteStation(); });
    connect(m_ui->cmdClose, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });

    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] { acceptEntry(); });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] { cancelEntry(); });
    connect(m_ui->cmdDetail, &QPushButton::clicked, this, [this] { openDetail(); });
    connect(m_ui->cmdListInput, &QPushButton::clicked, this, [this] { openYearTable(); });
    connect(m_ui->cndPrint, &QPushButton::clicked, this, [this] { printYearSheet(); });
    connect(m_ui->mnuPrint日雨量年表, &QAction::triggered, this, [this] { printYearSheet(); });
}

// ---- Modes and layout ---------------------------------------------------------------------

void frm雨量Input::SetRainfallInputMode(int mode) {
    // Set before any control is shown or hidden, because layOut and the focus and cell handlers
    // that these calls can trigger decide by it.
    m_mode = mode;
    const bool list = mode == ListMode;
    const bool entry = mode == EntryMode;
    m_ui->mnuEdit->menuAction()->setVisible(list);
    m_ui->fraStationList->setVisible(list);
    m_ui->mnuPrint->menuAction()->setVisible(entry);
    for (QWidget* w : {static_cast<QWidget*>(m_ui->lblLalel_1), static_cast<QWidget*>(m_ui->txt観測地域),
                       static_cast<QWidget*>(m_ui->grid雨量), static_cast<QWidget*>(m_ui->cmdOK),
                       static_cast<QWidget*>(m_ui->cmdCancel)})
        w->setVisible(entry);
    // The picker is missing from the controls above because even in entry mode it shows only while
    // a date cell is being edited.
    if (!entry) hideDatePicker();
    // The list holds no loaded entry: its header offers printing the selected station only.
    m_ui->cmdListInput->setEnabled(entry);
    m_ui->cmdDetail->setEnabled(entry);
    // A station list that could not be read offers nothing that reads or writes a station.
    for (QAction* command : {m_ui->mnuInputData, m_ui->mnuNewPoint, m_ui->mnuDelData, m_ui->mnuPrint日雨量年表})
        command->setEnabled(!m_listUnreadable);
    m_ui->cndPrint->setEnabled(!m_listUnreadable);
    // In entry mode LoadSaveRainfallEntry writes this label itself, as the number or "New".
    if (list) m_ui->lblNo->setText(CurrentRainfallStationNo > 0 ? QString::number(CurrentRainfallStationNo) : QString());
    // A change of mode need not resize the client, so the resize filter alone would leave the
    // newly shown controls unplaced.
    layOut();
    // The list takes the keys in its mode, on the selected station: Enter opens it.
    if (list) m_ui->grid観測地域->setFocus();
}

void frm雨量Input::layOut() {
    if (isMinimized()) return;
    QWidget* client = m_ui->client;
    KeyedStatusBar* bar = m_ui->sbStatusBar;
    if (m_mode == EntryMode) {
        LayoutEntryForm(this, m_ui->grid雨量, m_ui->lblLimiterTop, m_ui->lblLimiter, m_ui->cmdOK, m_ui->cmdCancel);
        QLineEdit* place = m_ui->txt観測地域;
        place->resize(std::max(0, client->width() - place->x() - TwipsToPixelsX(60)), place->height());
        return;
    }
    // At 96 dpi the 480 twips are 32 pixels: a client 600 high with a status bar of 20 gives the
    // frame 600 - 32 - 20 = 548. The lower bound of 0 covers a client shorter than header and bar
    // together.
    const int top = TwipsToPixelsY(ListTop);
    const int statusH = bar->isHidden() ? 0 : bar->height();
    m_ui->fraStationList->setGeometry(0, top, client->width(), std::max(0, client->height() - top - statusH));
    LayoutListForm(this, m_ui->grid観測地域, m_ui->cmdClose, m_ui->cmdClose);
    bar->setGeometry(0, client->height() - statusH, client->width(), statusH);
    // The header row above the list, and the list's own smallest between it and the status bar.
    const QSize header = SmallestClientSize(client, {{m_ui->fraStationList}, {}, bar});
    const QSize list = m_ui->fraStationList->minimumSize();
    SetSmallestClientSize(client, QSize(std::max(header.width(), list.width()),
                                        std::max(header.height(), top + list.height() + statusH)));
}

// Both cases only observe the event and pass it on, so the resize or focus change still takes its
// normal course.
bool frm雨量Input::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->client && event->type() == QEvent::Resize) layOut();
    if (watched == m_ui->grid雨量 && event->type() == QEvent::FocusIn) openEditorSoon();
    return QDialog::eventFilter(watched, event);
}

// ---- Station list ---------------------------------------------------------------------------

void frm雨量Input::RefreshRainfallStationList(int mode) {
    // Mode 0 fills the rows from the file; any other mode keeps the rows as they stand on the
    // screen and renumbers them.
    FlexGrid* list = m_ui->grid観測地域;
    // While this is set listRowChosen returns at once, so emptying and filling the grid cannot
    // overwrite CurrentRainfallStationNo before the selection is restored from it.
    m_refreshingList = true;
    if (mode == 0) {
        EntryList<RainfallHead> stations;
        // After one failed read the flag stays set for the life of the window and the file is not
        // asked for the list again.
        const std::optional<int32_t> read = m_listUnreadable ? std::nullopt : ReadRainfallStations(stations);
        if (!read && !m_listUnreadable) {
            // The flag goes up before the mode is applied again, since SetRainfallInputMode
            // disables the commands by it.
            m_listUnreadable = true;
            SetRainfallInputMode(m_mode);
        }
        const int32_t n = read.value_or(0);
        // Cutting back to the title row drops the old rows before the new ones are made. Three
        // stations give four rows, with station i in row i because the list counts from 1; a
        // failed read leaves the titles alone.
        list->setRows(1);
        list->setRows(n + 1);
        for (int32_t i = 1; i <= n; ++i) {
            list->setTextMatrix(i, 0, QString::number(i));
            list->setTextMatrix(i, 1, QString::number(stations[i].観測ID));
            list->setTextMatrix(i, 2, stations[i].観測場所名);
        }
    } else {
        EntryList<RainfallHead> stations;
        for (int i = 1; i < list->rows(); ++i) {
            RainfallHead head;
            head.ViewNo = Runtime::CIntRound(i);
            head.観測ID = numberOf(list->textMatrix(i, 1));
            head.観測場所名 = list->textMatrix(i, 2);
            stations.Append(head);
            list->setTextMatrix(i, 0, QString::number(i));
        }
        // Display numbers are not stored: the list is read again from the file in key order.
        if (!m_listUnreadable) ListRainfallStations(stations, 1);
    }
    SelectGridRowById(list, CurrentRainfallStationNo);
    m_refreshingList = false;
    // Called directly because row changes were ignored during the refresh; the row now current
    // decides the station number and the label.
    if (m_mode == ListMode) listRowChosen();
}

int32_t frm雨量Input::stationOfListRow() const {
    // The title row counts as no selection and answers 0, which the callers treat as no station.
    const FlexGrid* list = m_ui->grid観測地域;
    return list->row() >= 1 ? numberOf(list->textMatrix(list->row(), 1)) : 0;
}

void frm雨量Input::listRowChosen() {
    if (m_refreshingList || m_mode != ListMode) return;
    // On the title row the earlier number is kept, so a refresh can still look for that station.
    if (m_ui->grid観測地域->row() >= 1) CurrentRainfallStationNo = stationOfListRow();
    m_ui->lblNo->setText(CurrentRainfallStationNo > 0 ? QString::number(CurrentRainfallStationNo) : QString());
}

void frm雨量Input::inputStation() {
    if (m_mode != ListMode || m_listUnreadable) return;
    CurrentRainfallStationNo = stationOfListRow();
    if (CurrentRainfallStationNo != 0) EnterRainfallDataMode();
}

void frm雨量Input::newStation() {
    if (m_mode != ListMode || m_listUnreadable) return;
    // A number no listed station has; EnterRainfallDataMode replaces it with the one in the loaded
    // header, and any number below 1 is shown as "New".
    CurrentRainfallStationNo = -1;
    EnterRainfallDataMode();
}

void frm雨量Input::deleteStation() {
    if (m_mode != ListMode || m_listUnreadable) return;
    FlexGrid* list = m_ui->grid観測地域;
    if (CurrentRainfallStationNo > 0) {
        // The cursor goes to the station before the question, so the user sees which one is meant;
        // the flag keeps this move from changing the number.
        m_refreshingList = true;
        SelectGridRowById(list, CurrentRainfallStationNo);
        m_refreshingList = false;
        if (MsgBox(QStringLiteral("データを削除しますか？"), vbOKCancel) == vbOK) {
            LoadSaveRainfallStation(DeleteStationOp, CurrentRainfallStationNo, CurrentRainfallStation);
            // With the number cleared and the cursor on the title row, the refresh below does not
            // go looking for the station that was just deleted.
            CurrentRainfallStationNo = 0;
            m_refreshingList = true;
            list->setRow(0);
            m_refreshingList = false;
        }
    }
    RefreshRainfallStationList(0);
}

// ---- Entry ----------------------------------------------------------------------------------

void frm雨量Input::EnterRainfallDataMode() {
    // A station that cannot be read leaves the list as it was.
    if (LoadRainfallStation(CurrentRainfallStationNo, CurrentRainfallStation) == StationLoad::Unreadable) return;
    CurrentRainfallStationNo = CurrentRainfallStation.Head.観測ID;
    // The mode comes before the filling, because dayCellMoved and openEditorIfDue ignore the day
    // grid outside EntryMode.
    SetRainfallInputMode(EntryMode);
    LoadSaveRainfallEntry(0);
    m_ui->grid雨量->setCurrent(m_ui->grid雨量->rows() - 1, DateColumn);
    // The filling gave the focus to the grid and the cell moves queued an editor. With the focus
    // ending here, openEditorIfDue finds the grid without it and opens nothing until the user
    // enters the grid.
    m_ui->txt観測地域->setFocus();
}

bool frm雨量Input::LoadSaveRainfallEntry(int mode) {
    FlexGrid* grid = m_ui->grid雨量;
    RainfallStation& station = CurrentRainfallStation;
    if (mode == 0) {
        // Kept apart from CurrentRainfallStationNo so that a store goes to the station whose days
        // the controls hold.
        m_entryStationNo = CurrentRainfallStationNo;
        m_ui->lblNo->setText(m_entryStationNo < 1 ? QStringLiteral("New")
                                                  : Runtime::FormatWithPattern(m_entryStationNo, QStringLiteral("###0")));
        m_ui->txt観測地域->setText(station.Head.観測場所名);
        hideDatePicker();
        ShowDayTexts(*grid, DayTextsOfStation(station));
        fillNextDay(grid);
        grid->setFocus();
        return true;
    }
    const FlexGrid* list = m_ui->grid観測地域;
    // The list is hidden during entry but keeps its cursor, and its No column supplies the display
    // number; on the title row it is 0.
    station.Head.ViewNo = list->row() >= 1 ? Runtime::CIntRound(numberOf(list->textMatrix(list->row(), 0))) : 0;
    station.Head.観測ID = m_entryStationNo;
    station.Head.観測場所名 = m_ui->txt観測地域->text();
    station.Rows = StationRowsOfDayTexts(ReadDayTexts(*grid));
    // The number is passed as a local copy and taken over only after the store succeeded. A failed
    // store thus leaves both station numbers as they were, and a second store of the same entry
    // uses the number the first one gave back.
    int32_t stationNo = m_entryStationNo;
    if (!SaveRainfallStation(stationNo, station)) return false;
    m_entryStationNo = stationNo;
    CurrentRainfallStationNo = stationNo;
    return true;
}

void frm雨量Input::acceptEntry() {
    // A store that failed keeps every typed row on the screen.
    if (!LoadSaveRainfallEntry(1)) return;
    // List mode is set first, since the refresh lets the selected row set the number and label
    // only in that mode.
    SetRainfallInputMode(ListMode);
    RefreshRainfallStationList(0);
}

void frm雨量Input::cancelEntry() {
    // The typed rows are dropped, because the next entry fills the controls again from the file.
    // Rows already stored by printing from the entry stay stored.
    SetRainfallInputMode(ListMode);
    RefreshRainfallStationList(0);
}

void frm雨量Input::openDetail() {
    if (m_mode != EntryMode) return;
    auto dialog = std::make_unique<frm雨量Detail>(this);
    // Mode 1 runs before the dialog is shown and mode 0 only after "ＯＫ", so the numbers run
    // opposite to LoadSaveRainfallEntry, where 0 fills the controls.
    BindRainfallDetail(1, *this, *dialog);
    RunModalChild(this, dialog.get(), ChildDim);
    if (dialog->pbRetuen == 1) BindRainfallDetail(0, *this, *dialog);
}

void frm雨量Input::openYearTable() {
    if (m_mode != EntryMode) return;
    hideDatePicker();
    auto dialog = std::make_unique<frm雨量InputList>(this);
    BindRainfallYearTable(1, *this, *dialog);
    RunModalChild(this, dialog.get(), ChildDim);
    if (dialog->pbRetuen == 1) BindRainfallYearTable(0, *this, *dialog);
}

void frm雨量Input::printYearSheet() {
    if (m_mode == EntryMode) {
        // The entry is stored before printing, so the typed days are in the file by then. A
        // station still shown as "New" is not printed, and neither is one whose store failed.
        if (m_entryStationNo < 1 || !LoadSaveRainfallEntry(1)) return;
    } else {
        // From the list: the selected station as the file holds it; the entry is not stored.
        if (m_listUnreadable || stationOfListRow() < 1) return;
        CurrentRainfallStationNo = stationOfListRow();
        const StationLoad load = LoadRainfallStation(CurrentRainfallStationNo, CurrentRainfallStation);
        if (load == StationLoad::Unreadable) return;
        if (load == StationLoad::Missing) {  // gone since the list was read
            CurrentRainfallStationNo = 0;
            RefreshRainfallStationList(0);
            return;
        }
    }
    auto dialog = std::make_unique<frm雨量Print>(this);
    dialog->SetID();
    RunModalChild(this, dialog.get(), ChildDim);
}

// ---- Editing the daily grid -----------------------------------------------------------------

void frm雨量Input::connectDayGrid() {
    FlexGrid* grid = m_ui->grid雨量;
    DatePicker* picker = m_ui->dtPick;
    // Hidden when the grid scrolls or the user resizes a column; Tab and Shift+Tab in it leave the grid.
    KeepEditorOnCell(picker, grid);
    connect(grid, &FlexGrid::currentCellMoved, this, [this] { dayCellMoved(); });
    connect(grid, &FlexGrid::startEdit, this, [this](int row, int col, bool* cancel) { startDayEdit(row, col, cancel); });
    connect(grid, &FlexGrid::editorEnterPressed, this, [this] { dayEditorEnter(); });
    connect(grid, &FlexGrid::beforeSort, this, [this] { hideDatePicker(); });
    // Each change of date goes straight into the cell, but only while the picker lies on the
    // current cell; otherwise a late change would write into another row.
    connect(picker, &QDateEdit::dateChanged, this, [grid, picker] {
        if (EditorLiesOnCurrentCell(picker, grid)) grid->setText(dateText(picker->value()));
    });
    connect(picker, &DatePicker::keyDown, this,
            [this](int key, Qt::KeyboardModifiers, bool* handled) { datePickerKey(key, handled); });
    connect(picker, &DatePicker::focusLost, this, [this] {
        // The picker's own calendar takes the focus while it is open.
        if (!QApplication::activePopupWidget()) hideDatePicker();
    });
}

void frm雨量Input::dayCellMoved() {
    if (m_mode != EntryMode) return;
    FlexGrid* grid = m_ui->grid雨量;
    if (grid->row() < 1 && grid->rows() > 2) grid->setRow(1);
    // The remarks are shown only: the cursor goes back to the rainfall.
    if (grid->col() == RemarkColumn) grid->setCol(RemarkColumn - 1);
    openEditorSoon();
}

void frm雨量Input::openEditorSoon() {
    // Waiting for the event loop lets the click, move or focus change under way finish first.
    // openEditorIfDue looks at the state afresh, so several queued calls do not open several
    // editors.
    QTimer::singleShot(0, this, [this] { openEditorIfDue(); });
}

void frm雨量Input::openEditorIfDue() {
    FlexGrid* grid = m_ui->grid雨量;
    if (m_mode != EntryMode || !grid->hasFocus() || grid->row() < 1) return;
    if (!grid->cellIsVisible(grid->row(), grid->col())) return;
    // Dates are edited in the picker, not in the grid's editor, so for them its visibility is what
    // counts. editCell on a date raises startEdit, where startDayEdit refuses the grid's editor
    // and shows the picker instead.
    const bool due = grid->col() == DateColumn ? m_ui->dtPick->isHidden() : !grid->isEditing();
    if (due) grid->editCell();
}

void frm雨量Input::startDayEdit(int row, int col, bool* cancel) {
    FlexGrid* grid = m_ui->grid雨量;
    if (col != DateColumn) {
        // The rainfall of a day the store would not keep takes no typing: a key typed there rings the bell.
        *cancel = !StoresDayOfCell(grid->textMatrix(row, DateColumn));
        return;
    }
    *cancel = true;
    if (row > 0 && grid->cellIsVisible(row, col)) showDatePicker();
}

void frm雨量Input::showDatePicker() {
    FlexGrid* grid = m_ui->grid雨量;
    DatePicker* picker = m_ui->dtPick;
    if (!LayEditorOnCell(grid, picker)) return;
    const QString text = grid->text();
    const double date = TextToDate(text);
    {
        // Setting the range or value would otherwise emit dateChanged and write a date nobody
        // chose: an empty cell opens the picker on today but must stay empty until a date is
        // changed or confirmed.
        const QSignalBlocker quiet(picker);
        // Only the days a store keeps can be typed or chosen.
        picker->setDateRange(DatePicker::fromSerial(FirstStoredDay()), DatePicker::fromSerial(LastStoredDay()));
        picker->setValue(IsMissing(date) ? Runtime::TodayDate() : date);
    }
    // The text from before the edit; Escape puts it back, undoing the dates that dateChanged has
    // written meanwhile.
    SetControlTag(picker, text);
    picker->show();
    picker->raise();
    picker->setFocus();
}

// Hidden, the picker gives the focus back to the grid (CellEditorFocus.h).
void frm雨量Input::hideDatePicker() {
    if (m_ui->dtPick->isHidden()) return;
    m_ui->dtPick->hide();
}

void frm雨量Input::datePickerKey(int key, bool* handled) {
    FlexGrid* grid = m_ui->grid雨量;
    DatePicker* picker = m_ui->dtPick;
    switch (key) {
    case Qt::Key_Escape:
        grid->setText(ControlTag(picker));
        hideDatePicker();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Written even when the date was not changed, as no dateChanged came then: Enter on an
        // empty cell takes today.
        grid->setText(dateText(picker->value()));
        // Hidden before the cell moves, so the grid has the focus again when the queued
        // openEditorIfDue asks for it.
        hideDatePicker();
        grid->setCol(grid->col() + 1);
        break;
    // In a QDateEdit the arrows would step the date; here they move between rows, stopping at row
    // 1 and at the last row.
    case Qt::Key_Up:
        hideDatePicker();
        if (grid->row() > 1) grid->setRow(grid->row() - 1);
        break;
    case Qt::Key_Down:
        hideDatePicker();
        if (grid->row() < grid->rows() - 1) grid->setRow(grid->row() + 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // Paging keys page the grid, as they do in the rainfall column.
        hideDatePicker();
        QKeyEvent page(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &page);
        break;
    }
    // Other keys leave *handled untouched, so typing digits or moving between year, month and day
    // stays with the picker.
    default: return;
    }
    *handled = true;
}

void frm雨量Input::dayEditorEnter() {
    FlexGrid* grid = m_ui->grid雨量;
    // With three columns the limit is 1: Enter goes from the date (0) to the rainfall (1), and
    // from the rainfall to the date of the next row.
    if (grid->col() < grid->cols() - 2) {
        grid->setCol(grid->col() + 1);
    } else {
        grid->setCol(DateColumn);
        grid->setLeftCol(0);
        // On the last row a new one is added first, so that the move down has a row to go to.
        if (grid->row() == grid->rows() - 1) grid->setRows(grid->rows() + 1);
        grid->setRow(grid->row() + 1);
    }
    // Tested after the move, so it concerns the new cell: below 2024/05/10 an empty date becomes
    // 2024/05/11, while a date already there is kept.
    if (grid->col() == DateColumn && grid->text().trimmed().isEmpty()) fillNextDay(grid);
}
