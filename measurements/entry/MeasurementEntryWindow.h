#pragma once
// The shared implementation of the two measurement entry windows (frm傾斜Experiment and
// frm歪Experiment): grid set-up and layouts, activation, the cursor keeper, input and edit
// modes, copy and paste, OK, Cancel, the depth-column dialog, the chart and the auto-OK.

#include "EntryGridColumns.h"
#include "FlexGridCells.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class FlexGrid;
class KeyedStatusBar;
class DatePicker;
class FormattedNumberBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

class MeasurementEntryWindow : public QDialog {
public:
    ~MeasurementEntryWindow() override;

    // Answer to the caller: 0 cancel (also the frame's close), 1 OK, 2 OK with Shift held.
    int32_t pbRetuen = 0;
    // mInputType, mEditMode, mFirstMeasurement and mReferenceNo.
    EntryGridState state;

    int32_t kind() const { return m_columns.kind; }
    const EntryGridColumns& columns() const { return m_columns; }
    FlexGrid* grid() const { return m_grid; }
    EntryCells& cells() { return m_cells; }

    // Controls found by their names after the form's set-up.
    QLabel* lbl調査名称 = nullptr;
    QLabel* lbl測点名 = nullptr;
    DatePicker* date試験日 = nullptr;
    QLineEdit* txt開始時間 = nullptr;
    QLineEdit* txt測定者 = nullptr;
    QLineEdit* txt天候 = nullptr;
    FormattedNumberBox* txt孔内水位 = nullptr;  // format "0.00"
    QLineEdit* txt備考 = nullptr;
    QLabel* lbl初期値 = nullptr;
    QComboBox* cbo初期日時 = nullptr;
    QPushButton* cmd深度作成 = nullptr;
    QPushButton* cmdViewGraph = nullptr;  // inclinometer window only
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    KeyedStatusBar* sbStatusBar = nullptr;
    QTimer* tmrAutoResist = nullptr;     // strain window only
    QMenu* mnuInputType0 = nullptr;
    QAction* mnuInputType[3] = {};
    QMenu* mnuEditMode = nullptr;
    QAction* mnuEditModeInput = nullptr;
    QAction* mnuEditModeSelect = nullptr;

    // The reference choice applied to the grid and the grid recomputed (a change of cbo初期日時).
    void applyReferenceAndRecalc();
    // Click of mnuInputType(k): the input method and its check marks.
    void chooseInputType(int k);
    // mnuEditModeInput / mnuEditModeSelect: 0 input, 1 select.
    void chooseEditMode(int mode);
    // Input or select mode on the grid and the menu.
    void applyEditMode();
    // One pass of the cursor keeper; the window runs it when the cell changes, an editor closes
    // or the grid gains the focus.
    void keepCursor();
    // Copy (Ctrl+C, Ctrl+X, Ctrl+Insert) and paste (Ctrl+V, Shift+Insert); true when handled.
    bool handleClipboardKey(int key, Qt::KeyboardModifiers modifiers);
    // Colours and tidies the grid (the strain window also applies its reference and recomputes).
    void activate();
    // Click of cmdOK / cmdCancel.
    void pressOK();
    void pressCancel();
    // Click of cmd深度作成 and of cmdViewGraph.
    void createDepthColumn();
    void viewGraph();
    // Whether a child of this window (depth dialog, chart) is running.
    bool childOpen() const { return m_childDepth > 0; }
    // The grid's recomputation, colours and tidying of this window's kind.
    void recalcGrid();
    void colorGrid();
    void tidyGrid(int flag);
    // Clears the grid to its columns, widths, formats and two rows.
    void setupGrid();

protected:
    // Finds the controls of the form just set up, builds menus, timers and header band, then
    // performs the window's load: position, input method, grid set-up, layout, input mode.
    MeasurementEntryWindow(const EntryGridColumns& columns, const QString& formName, QWidget* parent);
    void loadWindow(const QString& gridName);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void connectControls();
    void chooseLayout();
    void layoutControls();
    void queueKeeper();
    void endEdit(int row, int col);
    void enterInEditor();
    void normaliseStartTime();
    void autoResistFired();
    // Runs a child's handler counted as an open child; afterwards the window is activated again
    // and a held auto-OK is pressed.
    template <typename Run>
    void withChild(Run run);

    EntryGridColumns m_columns;
    QString m_formName;
    QString m_section;
    FlexGrid* m_grid = nullptr;
    FlexGridCells m_cells{nullptr};
    bool m_shownOnce = false;
    bool m_keeperQueued = false;
    bool m_autoOkHeld = false;
    int m_childDepth = 0;
};
