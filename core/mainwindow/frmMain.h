#pragma once
// The main window: the hub of the program. It shows the current observation data file and
// rainfall file, opens the work windows, lets the user choose and create files, and closing it
// is the program's shut-down. It also carries the report control every print job uses.

#include <QMainWindow>
#include <memory>

class QTimer;
class ReportControl;
class ReportControlStandIn;
enum class WorkWindow;

namespace Ui {
class frmMain;
}

class frmMain : public QMainWindow {
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The report control `crdCrDraw` that print jobs hand to their drawing class.
    ReportControl& crdCrDraw();
    QTimer* Timer1() const { return m_timer; }
    const Ui::frmMain& ui() const { return *m_ui; }

    // Puts the current file names on the captions and enables the buttons accordingly.
    void RefreshMainWindow();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpControls();
    void connectCommands();
    void onActivate();
    void openWorkWindow(WorkWindow window);
    void openSettings();
    void runToolBarButton(const QString& key);
    void unload();

    void fileNew();
    void fileOpen();
    void fileClose();
    void fileRainfallData();
    void fileRainfallDataNew();
    void fileMasterData();
    void helpContents();
    void helpKeyword();
    void helpAbout();

    std::unique_ptr<Ui::frmMain> m_ui;
    std::unique_ptr<ReportControlStandIn> m_report;
    QTimer* m_timer;
    bool m_firstActivation = true;
    bool m_unloaded = false;
};

// The one main window while it exists, else null (print jobs reach crdCrDraw through it).
frmMain* MainWindowInstance();
