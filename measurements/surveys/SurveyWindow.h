#pragma once
// The survey window of either instrument kind (frm傾斜Input, frm歪Input): the open survey's
// names and its measurement list, and the commands that open the survey's child windows.
// It never writes the data file; its opener saves after reading pbRetuen.

#include <QDialog>
#include <cstdint>

class FlexGrid;
class KeyedStatusBar;
class ModifierButton;
class QAction;
class QLabel;
class QLineEdit;

// The controls of one survey window, as its form names them.
struct SurveyWindowControls {
    ModifierButton* cmdDetail = nullptr;
    ModifierButton* cmdNewExperiment = nullptr;
    ModifierButton* cmdEditExperiment = nullptr;
    ModifierButton* cmdPrint = nullptr;
    ModifierButton* cmdGraph = nullptr;
    ModifierButton* cmdOK = nullptr;
    ModifierButton* cmdCancel = nullptr;
    QLineEdit* txt調査名称 = nullptr;
    QLineEdit* txt測点名 = nullptr;
    FlexGrid* grid = nullptr;  // grid傾斜試験 or grid歪試験
    KeyedStatusBar* sbStatusBar = nullptr;
    QLabel* lblLimiterTop = nullptr;
    QLabel* lblLimiter = nullptr;
    QAction* mnuDataNew = nullptr;
    QAction* mnuDataEdit = nullptr;
    QAction* mnuDataDelete = nullptr;
    QAction* mnuEditDetail = nullptr;
    QAction* mnuImport = nullptr;  // the strain window's only
    QAction* mnuPrint01 = nullptr;
    QAction* mnuPrint02 = nullptr;
};

// The same controls taken from either form's generated Ui class.
template <typename Ui>
SurveyWindowControls SurveyControlsOf(Ui& ui, FlexGrid* grid, QAction* mnuImport)
{
    return {ui.cmdDetail,  ui.cmdNewExperiment, ui.cmdEditExperiment, ui.cmdPrint,      ui.cmdGraph,
            ui.cmdOK,      ui.cmdCancel,        ui.txt調査名称,       ui.txt測点名,     grid,
            ui.sbStatusBar, ui.lblLimiterTop,   ui.lblLimiter,        ui.mnuDataNew,    ui.mnuDataEdit,
            ui.mnuDataDelete, ui.mnuEditDetail, mnuImport,            ui.mnuPrint01,    ui.mnuPrint02};
}

class SurveyWindow : public QDialog {
public:
    ~SurveyWindow() override;

    // The answer of the modal run: 0 cancelled (also by the close box), 1 OK, 2 OK with Shift.
    int32_t pbRetuen = 0;

    int32_t instrumentKind() const { return m_kind; }
    const SurveyWindowControls& controls() const { return m_controls; }

    // The commands of the window, as its buttons and menus run them.
    void newMeasurement();
    void editSelectedMeasurement();
    void deleteSelectedMeasurement();
    void openHeaderDialog();
    void printTables();
    void planGraphs();
    void importLoggerFiles();

    // The number in column 0 of the list's current row (0 for the title row).
    int32_t selectedMeasurement() const;

protected:
    SurveyWindow(int32_t kind, const QString& positionKey, QWidget* parent);
    // Call once after the form's set-up: sets up the list and connects the commands.
    void attach(const SurveyWindowControls& controls);
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpList();
    void connectCommands();
    void selectMeasurementRow();

    int32_t m_kind;
    QString m_positionKey;
    SurveyWindowControls m_controls;
};
