#pragma once
// The site list of either instrument kind (frm傾斜List, frm歪List): the surveys of the kind in
// the observation data file, and the commands that open, create, copy and delete one. Surveys
// reach the file only through the survey load, save and delete.

#include <QDialog>
#include <cstdint>
#include <memory>

class FlexGrid;
class KeyedStatusBar;
class ModifierButton;
class QAction;
class SurveyWindow;

// The controls of one site list, as its form names them.
struct SiteListControls {
    FlexGrid* grid = nullptr;  // grid観測地域
    ModifierButton* cmdOK = nullptr;
    ModifierButton* cmdCancel = nullptr;
    KeyedStatusBar* sbStatusBar = nullptr;
    QAction* mnuInputData = nullptr;
    QAction* mnuNewPoint = nullptr;
    QAction* mnuCopyData = nullptr;
    QAction* mnuDelData = nullptr;
};

template <typename Ui>
SiteListControls SiteListControlsOf(Ui& ui)
{
    return {ui.grid観測地域, ui.cmdOK,      ui.cmdCancel,   ui.sbStatusBar,
            ui.mnuInputData, ui.mnuNewPoint, ui.mnuCopyData, ui.mnuDelData};
}

// The survey window's answer turned into what the list does: save it (as a new survey for 2),
// or, after a cancel, ask whether a changed survey is to be saved.
enum class SurveyWindowOutcome { Save, SaveAsNew, AskToSave, Discard };
SurveyWindowOutcome OutcomeOfSurveyWindow(int32_t pbRetuen, int16_t modifiedFlag);

class SiteListWindow : public QDialog {
public:
    ~SiteListWindow() override;

    const SiteListControls& controls() const { return m_controls; }

    // Refills the list from the file in key order (every caller passes mode 0); the title row
    // becomes current.
    void 観測地域Update(int32_t mode);

    // The commands of the list, as its buttons, menus and keys run them.
    void openCurrentSurvey();
    void newSurvey();
    void copyCurrentSurvey();
    void deleteCurrentSurvey();

    // The key in column 1 of the current row (0 for the title row).
    int32_t currentRowId() const;

protected:
    SiteListWindow(int32_t kind, const QString& positionKey, const QString& widthKey, QWidget* parent);
    // Call once after the form's set-up: sets up and fills the list, connects the commands.
    void attach(const SiteListControls& controls);
    void resizeEvent(QResizeEvent* event) override;

    // Shows the survey window of the kind for CurrentSurveyId and stores what it answers.
    virtual void openKindSurvey() = 0;
    // The body of OpenTiltSurvey / OpenStrainSurvey: load, show, save or ask, refill. A save that
    // fails shows the window again with the survey as it stands.
    using OpenSaveProcedure = bool (*)(int32_t mode, QWidget* window);
    void runSurveyWindow(std::unique_ptr<SurveyWindow> window, OpenSaveProcedure openSave);

private:
    void setUpGrid();
    void connectCommands();

    int32_t m_kind;
    QString m_positionKey;
    QString m_widthKey;
    SiteListControls m_controls;
};
