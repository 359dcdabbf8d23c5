/*
 * Keeps the surveys of one kind in a grid whose column 1 holds each survey's key, and runs the
 * commands on them. Commands take the key of the current row into the shared CurrentSurveyId, act
 * through the survey data access or the survey window, and then refill the grid. In
 * CurrentSurveyId a positive value is a stored survey, 0 is none and -1 is one not yet stored. A
 * derived form has to call attach before anything uses the grid, and supplies openKindSurvey to
 * show its own survey window.
 */
#include "SiteListWindow.h"

#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "GridCtrl01.h"
#include "ItemListGrid.h"
#include "KeyedStatusBar.h"
#include "ListGridSetup.h"
#include "LeadingNumber.h"
#include "ModalChild.h"
#include "ModifierButton.h"
#include "OpenSurveyState.h"
#include "Permeate.h"
#include "RegSub01.h"
#include "ResizeSub01.h"
#include "SurveyDataAccess.h"
#include "SurveyWindow.h"
#include "UiServices.h"
#include "WindowKeys.h"

#include <QAction>
#include <QHeaderView>
#include <cmath>

namespace {

const ListColumn SiteColumns[] = {
    {u"No", 400, u"####0", Qt::AlignRight | Qt::AlignVCenter},
    {u"ID", 50, u"####0", Qt::AlignRight | Qt::AlignVCenter},
    {u"調査名称", 3000, u"", Qt::AlignLeft | Qt::AlignVCenter},
    {u"測点名", 1000, u"", Qt::AlignLeft | Qt::AlignVCenter},
};

} // namespace

// The modified flag counts only when the answer is neither 1 nor 2: answer 0 with flag -1 asks the
// user, answer 0 with flag 0 discards.
SurveyWindowOutcome OutcomeOfSurveyWindow(int32_t pbRetuen, int16_t modifiedFlag)
{
    if (pbRetuen == 1) return SurveyWindowOutcome::Save;
    if (pbRetuen == 2) return SurveyWindowOutcome::SaveAsNew;
    return modifiedFlag != 0 ? SurveyWindowOutcome::AskToSave : SurveyWindowOutcome::Discard;
}

SiteListWindow::SiteListWindow(int32_t kind, const QString& positionKey, const QString& widthKey, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_positionKey(positionKey), m_widthKey(widthKey)
{
    MarkProgramWindow(this);
}

SiteListWindow::~SiteListWindow()
{
    SaveFormPosition(this, m_positionKey);
    // The grid is null if attach never ran, and then there are no widths to save.
    if (m_controls.grid) SaveGridColumnWidths(*m_controls.grid, m_widthKey);
}

void SiteListWindow::attach(const SiteListControls& controls)
{
    m_controls = controls;
    CreatePermeate(this);
    MakeNamedSeparators(this);
    RestoreFormPosition(this, m_positionKey);
    setUpGrid();
    観測地域Update(0);
    // Has to follow setUpGrid, which writes the default widths and would overwrite the restored
    // ones.
    RestoreGridColumnWidths(*m_controls.grid, m_widthKey);
    // The refill leaves the title row current, so the last survey is chosen here if there is one.
    if (m_controls.grid->rows() > 1) m_controls.grid->setRow(m_controls.grid->rows() - 1);
    connectCommands();
}

void SiteListWindow::setUpGrid()
{
    FlexGrid* grid = m_controls.grid;
    SetUpListGrid(grid, SiteColumns, 240 + 256 * 240 + 65536 * 255); // RGB(240, 240, 255)
    grid->setSortOnHeaderClick(true);
    grid->setRowDragging(true);
}

void SiteListWindow::connectCommands()
{
    const SiteListControls& c = m_controls;
    FlexGrid* grid = c.grid;
    connect(grid, &QTableWidget::cellClicked, this, [this](int, int) { CurrentSurveyId = currentRowId(); });
    // The key is taken before the sort moves the rows, while the current row still belongs to the
    // chosen survey.
    connect(grid, &FlexGrid::beforeSort, this, [this](int) { CurrentSurveyId = currentRowId(); });
    OpenItemsByEnterAndDoubleClick(grid, this, [this] { openCurrentSurvey(); });
    connect(c.cmdOK, &QPushButton::clicked, this, [this] { openCurrentSurvey(); });
    connect(c.mnuInputData, &QAction::triggered, this, [this] { openCurrentSurvey(); });
    connect(c.mnuNewPoint, &QAction::triggered, this, [this] { newSurvey(); });
    connect(c.mnuCopyData, &QAction::triggered, this, [this] { copyCurrentSurvey(); });
    connect(c.mnuDelData, &QAction::triggered, this, [this] { deleteCurrentSurvey(); });
    connect(c.cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

void SiteListWindow::観測地域Update(int32_t)
{
    EntryList<SurveyHead> heads;
    const int32_t n = ListSurveyHeads(m_kind, heads, 0);
    FlexGrid* grid = m_controls.grid;
    // Cutting back to the title row drops the old contents first. Three surveys then give four
    // rows, with data in rows 1 to 3.
    grid->setRows(1);
    grid->setRows(n + 1);
    for (int32_t i = 1; i <= n; ++i) {
        grid->setTextMatrix(i, 0, QString::number(i));
        grid->setTextMatrix(i, 1, QString::number(heads[i].観測ID));
        grid->setTextMatrix(i, 2, heads[i].調査名称);
        grid->setTextMatrix(i, 3, heads[i].測点名);
    }
    // The rows are in file order again, so a sort mark left from an earlier header click would be
    // misleading.
    grid->horizontalHeader()->setSortIndicatorShown(false);
    grid->setRow(0);
}

int32_t SiteListWindow::currentRowId() const
{
    const FlexGrid* grid = m_controls.grid;
    // Covers the title row and also a grid without a current row.
    if (grid->row() < 1) return 0;
    const double id = Runtime::ReadLeadingNumber(grid->textMatrix(grid->row(), 1));
    // The range is tested before the conversion, so a number too large for 32 bits gives 0, the
    // value for no survey, instead of overflowing.
    return std::fabs(id) < 2147483647.0 ? int32_t(std::lround(id)) : 0;
}

void SiteListWindow::openCurrentSurvey()
{
    CurrentSurveyId = currentRowId();
    // Key 0 means no survey row is current, so nothing opens.
    if (CurrentSurveyId != 0) openKindSurvey();
}

void SiteListWindow::newSurvey()
{
    CurrentSurveyId = -1;
    openKindSurvey();
}

// Mode 1 of openSave fills the window before the loop, and mode 0 stores the survey. The loop
// repeats only after a failed save; a successful save or a decision not to save ends it.
void SiteListWindow::runSurveyWindow(std::unique_ptr<SurveyWindow> window, OpenSaveProcedure openSave)
{
    openSave(1, window.get());
    // Kept because saving as new overwrites the shared key with -1. After a failed save it is put
    // back, so the next pass shows the right caption and a plain save again goes to the survey
    // that was opened.
    const int32_t openedId = CurrentSurveyId;
    for (;;) {
        SetButtonCaptions(window->controls().cmdOK,
                          CurrentSurveyId == -1 ? QStringLiteral("登録") : QStringLiteral("更新"),
                          QStringLiteral("追加登録"), QString(), QString());
        // Clears the answer of the previous pass, so a window closed without an answer counts as a
        // cancel and not as the earlier 1 or 2.
        window->pbRetuen = 0;
        RunModalChild(this, window.get(), 40);
        bool save = false;
        switch (OutcomeOfSurveyWindow(window->pbRetuen, CurrentSurvey.Modified)) {
        case SurveyWindowOutcome::SaveAsNew:
            CurrentSurveyId = -1;
            save = true;
            break;
        case SurveyWindowOutcome::Save:
            save = true;
            break;
        case SurveyWindowOutcome::AskToSave:
            save = MsgBox(QStringLiteral("データが変更されています。\r保存しますか？"), vbYesNo | vbExclamation,
                          QStringLiteral("確認")) == vbYes;
            break;
        case SurveyWindowOutcome::Discard:
            break;
        }
        // The test stops at the first condition when nothing is to be saved, so openSave is not
        // called then.
        if (!save || openSave(0, window.get())) break;
        // The save failed and the user was told: the survey window again, the survey as it stands.
        CurrentSurveyId = openedId;
    }
    window.reset();
    観測地域Update(0);
    // A new survey that was discarded leaves the key at -1, and the title row stays current.
    if (CurrentSurveyId >= 1) SelectGridRowById(m_controls.grid, CurrentSurveyId);
}

void SiteListWindow::copyCurrentSurvey()
{
    CurrentSurveyId = currentRowId();
    if (CurrentSurveyId <= 0) return;
    WaitCursor wait;
    // The survey is loaded into the shared CurrentSurvey, replacing whatever it held.
    SelectGridRowById(m_controls.grid, CurrentSurveyId);
    // A survey that can no longer be read is not copied: its defaults would be stored instead.
    if (!LoadSaveSurvey(m_kind, LoadSurveyOp, CurrentSurveyId, CurrentSurvey)) return;
    // With -1 the loaded data is stored as a new survey and not over its source. The new row is
    // selected below only if the key has become positive.
    CurrentSurveyId = -1;
    SaveSurvey(m_kind, CurrentSurveyId, CurrentSurvey);
    観測地域Update(0);
    if (CurrentSurveyId > 0) SelectGridRowById(m_controls.grid, CurrentSurveyId);
}

void SiteListWindow::deleteCurrentSurvey()
{
    CurrentSurveyId = currentRowId();
    if (CurrentSurveyId > 0) {
        SelectGridRowById(m_controls.grid, CurrentSurveyId);
        if (MsgBox(QStringLiteral("データを削除しますか？"), vbOKCancel) == vbOK)
            LoadSaveSurvey(m_kind, DeleteSurveyOp, CurrentSurveyId, CurrentSurvey);
        // The key is cleared even when the user declines, so after this command no survey counts
        // as chosen.
        CurrentSurveyId = 0;
        m_controls.grid->setRow(0);
    }
    観測地域Update(0);
}

void SiteListWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Resize events can arrive before attach has supplied the controls, hence the test of the
    // grid.
    if (!isMinimized() && m_controls.grid) LayoutListForm(this, m_controls.grid, m_controls.cmdOK, m_controls.cmdCancel);
}
