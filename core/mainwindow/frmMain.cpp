/*
 * Runs the main window: it builds the controls, wires them to commands, and shuts the program's
 * other windows down when it closes. A file command typically runs a file dialog, hands the path
 * to a command function and then calls RefreshMainWindow, which works out captions and enabled
 * buttons afresh from the shared path variables. Work windows come from the registry in
 * WorkWindows and are followed by the same refresh. Closing by button, menu or title bar ends in
 * closeEvent, which stops the timer and runs unload once.
 */
#include "frmMain.h"

#include "CtrlSub01.h"
#include "DataBase01.h"
#include "FileDialogs.h"
#include "HtmlHelp.h"
#include "Initialize01.h"
#include "MainWindowCommands.h"
#include "ModalChild.h"
#include "Permeate.h"
#include "PictureList.h"
#include "ProgramSettings.h"
#include "RegSub01.h"
#include "ReportControlStandIn.h"
#include "ReportViewer.h"
#include "Twips.h"
#include "WaitMessage.h"
#include "WindowKeys.h"
#include "WorkWindows.h"
#include "frmAbout.h"
#include "ui_frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {
// Set by the constructor and cleared by the destructor. It is a plain pointer without ownership,
// so callers must expect null before and after the window's life.
frmMain* theMainWindow = nullptr;

const QString DataFileFilter = QStringLiteral("歪み観測ファイル(*.DKR)|*.DKR|すべてのﾌｧｲﾙ (*.*)|*.*");
}  // namespace

frmMain* MainWindowInstance() { return theMainWindow; }

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent),
      m_ui(std::make_unique<Ui::frmMain>()),
      m_report(std::make_unique<ReportControlStandIn>()),
      m_timer(new QTimer(this)) {
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    theMainWindow = this;
    InstallReportViewer(this);  // report documents open in our viewer, over this window
    setUpControls();
    connectCommands();

    // Load.
    RestoreFormPosition(this, QStringLiteral("Main"));
    // Tells onActivate to centre the window the first time it becomes active, which replaces the
    // position the window has until then.
    m_firstActivation = true;
    m_ui->ZClock1->setShowSeconds(true);
    // Must come after setUpControls, which gives these buttons the captions.
    for (ModifierButton* button : {m_ui->cmdMenu_1, m_ui->cmdMenu_2})
        button->setToolTip(button->captionStd());
    RefreshMainWindow();
}

frmMain::~frmMain() {
    // The check keeps a window that is being destroyed from clearing the pointer of another one
    // constructed after it.
    if (theMainWindow == this) theMainWindow = nullptr;
}

// The window owns the control, so the reference is valid only as long as the window exists.
ReportControl& frmMain::crdCrDraw() { return *m_report; }

void frmMain::setUpControls() {
    // The design client area plus the menu bar; the window keeps this size.
    setFixedSize(850, 631 + m_ui->menubar->sizeHint().height());
    CreatePermeate(this);

    for (ModifierButton* button : {m_ui->cmdMenu_1, m_ui->cmdMenu_2, m_ui->cmdMenuRainfallInput, m_ui->cmdMenuExit})
        SetButtonCaptions(button, button->text(), QString(), QString(), QString());
    m_ui->alblアプリケーションタイトル->setCaption(QStringLiteral("ひずみ観測データ処理 "));

    KeyedToolBar* tools = m_ui->tbToolBar;
    tools->setIconSize(QSize(16, 16));
    tools->addButton(QStringLiteral("新規作成"), imlToolbarIcons(), QStringLiteral("New"));
    tools->addButton(QStringLiteral("開く"), imlToolbarIcons(), QStringLiteral("Open"));
    tools->addSeparatorButton();
    tools->addButton(QStringLiteral("ﾍﾙﾌﾟ"), imlToolbarIcons(), QStringLiteral("Help"));

    KeyedStatusBar* status = m_ui->sbStatusBar;
    status->addPanel(QStringLiteral("ｽﾃｰﾀｽ"), QStringLiteral("ｽﾃｰﾀｽ"), KeyedStatusBar::TextPanel, -1);
    status->addPanel(QStringLiteral("Date"), QString(), KeyedStatusBar::DatePanel, 1500);
    status->addPanel(QStringLiteral("Time"), QString(), KeyedStatusBar::TimePanel, 1000);

    m_timer->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds: the timeout handler in connectCommands runs every 10 seconds.
    m_timer->setInterval(10000);
    m_timer->start();
}

void frmMain::connectCommands() {
    connect(m_ui->cmdMenu_1, &QPushButton::clicked, this, [this] { openWorkWindow(WorkWindow::TiltSiteList); });
    connect(m_ui->cmdMenu_2, &QPushButton::clicked, this, [this] { openWorkWindow(WorkWindow::StrainSiteList); });
    connect(m_ui->cmdMenuRainfallInput, &QPushButton::clicked, this,
            [this] { openWorkWindow(WorkWindow::RainfallInput); });
    // Goes through close() rather than quitting the application, so that closeEvent gets to save
    // the settings and close the other windows.
    connect(m_ui->cmdMenuExit, &QPushButton::clicked, this, [this] { close(); });

    connect(m_ui->mnuFileNew, &QAction::triggered, this, [this] { fileNew(); });
    connect(m_ui->mnuFileOpen, &QAction::triggered, this, [this] { fileOpen(); });
    connect(m_ui->mnuFileClose, &QAction::triggered, this, [this] { fileClose(); });
    connect(m_ui->mnuFileRainfallData, &QAction::triggered, this, [this] { fileRainfallData(); });
    connect(m_ui->mnuFileRainfallDataNew, &QAction::triggered, this, [this] { fileRainfallDataNew(); });
    connect(m_ui->mnuFileMasterData, &QAction::triggered, this, [this] { fileMasterData(); });
    connect(m_ui->mnuFileExit, &QAction::triggered, this, [this] { close(); });
    connect(m_ui->mnuFileSetting, &QAction::triggered, this, [this] { openSettings(); });
    connect(m_ui->mnuHelpContents, &QAction::triggered, this, [this] { helpContents(); });
    connect(m_ui->HelpKeyword, &QAction::triggered, this, [this] { helpKeyword(); });
    connect(m_ui->mnuHelpAbout, &QAction::triggered, this, [this] { helpAbout(); });
    connect(m_ui->tbToolBar, &KeyedToolBar::buttonClicked, this, [this](const QString& key) { runToolBarButton(key); });

    // Restarts the title animation on each tick. onActivate drives the same label with other
    // values, so both places set all three values before start() instead of relying on what the
    // other left.
    connect(m_timer, &QTimer::timeout, this, [this] {
        AnimatedLabel* title = m_ui->alblアプリケーションタイトル;
        title->setActionInterval(30);
        title->setActionStep(20);
        title->setActionType(10);
        title->start();
    });
}

void frmMain::RefreshMainWindow() {
    const MainWindowView view = ComputeMainWindowView(CurrentDataFilePath, RainfallFilePath, GetSpecialFolderPath(5));
    setWindowTitle(view.caption);
    m_ui->lblKestruneDataFile->setText(view.dataLabel);
    m_ui->lblRainfallFile->setText(view.rainfallLabel);
    // Two conditions must hold: the view allows the button for the current files, and the window
    // has a registered factory. Registering a window does not refresh by itself; the button
    // follows at the next RefreshMainWindow, at the latest when the main window is activated
    // again.
    m_ui->cmdMenu_1->setEnabled(view.dataButtons && IsWorkWindowRegistered(WorkWindow::TiltSiteList));
    m_ui->cmdMenu_2->setEnabled(view.dataButtons && IsWorkWindowRegistered(WorkWindow::StrainSiteList));
    m_ui->cmdMenuRainfallInput->setEnabled(view.rainfallButton && IsWorkWindowRegistered(WorkWindow::RainfallInput));
    m_ui->mnuFileSetting->setEnabled(IsWorkWindowRegistered(WorkWindow::DigitSettings));
}

bool frmMain::event(QEvent* event) {
    // WindowActivate also arrives when the user returns from another window, so onActivate must be
    // fit to run many times.
    if (event->type() == QEvent::WindowActivate) onActivate();
    return QMainWindow::event(event);
}

void frmMain::onActivate() {
    if (m_firstActivation) {
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->geometry();
            const QSize outer = frameGeometry().size();
            // Centres the outer frame, title bar included, on the full screen area. An 860 pixel
            // wide frame on a 1920 pixel wide screen that begins at x = 1920 goes to 1920 + (1920
            // - 860) / 2 = 2450; without area.left() it would land on another screen.
            move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
        }
        m_firstActivation = false;
    }
    AnimatedLabel* title = m_ui->alblアプリケーションタイトル;
    title->setActionInterval(5);
    title->setActionStep(20);
    title->setActionType(7);
    title->start();
    RefreshMainWindow();
}

void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
        !(windowState() & Qt::WindowMinimized)) {
        // Undoes maximising, since the window keeps a fixed size. The change waits for the next
        // pass of the event loop because this state change is still being delivered. The lambda
        // reads the state again at that time, and passing this as context drops the call if the
        // window is destroyed first.
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
    QMainWindow::changeEvent(event);
}

void frmMain::openWorkWindow(WorkWindow window) {
    std::unique_ptr<QDialog> dialog = CreateWorkWindow(window, this);
    // No factory is registered, so there is nothing to open or refresh.
    if (!dialog) return;
    RunModalChild(this, dialog.get(), 20);
    // Destroys the dialog before the refresh, so that anything its destructor still changes is
    // seen by RefreshMainWindow.
    dialog.reset();
    RefreshMainWindow();
}

void frmMain::openSettings() {
    // Made without an owner, unlike the other work windows, so it is placed relative to the main
    // window by hand and made application modal explicitly.
    std::unique_ptr<QDialog> dialog = CreateWorkWindow(WorkWindow::DigitSettings, nullptr);
    if (!dialog) return;
    dialog->move(x() + TwipsToPixelsX(500), y() + TwipsToPixelsY(800));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    dialog.reset();
    RefreshMainWindow();
}

// The keys are the first strings given to addButton in setUpControls and must match exactly,
// half-width characters included; an unknown key does nothing. The menu items call the same
// commands without this catch.
void frmMain::runToolBarButton(const QString& key) {
    try {
        if (key == QStringLiteral("新規作成")) fileNew();
        else if (key == QStringLiteral("開く")) fileOpen();
        else if (key == QStringLiteral("ﾍﾙﾌﾟ")) helpContents();
    } catch (...) {
        // A failing tool-bar command leaves the window as it is.
    }
}

void frmMain::fileNew() {
    FileDialogRequest request{QStringLiteral("歪み観測データファイルを作成"), DataFileFilter,
                              NewFilePresetName(CurrentDataFilePath, QStringLiteral("*.DKR")), true, false};
    // The dialog's result is passed on unchanged, so a cancelled dialog reaches the command as an
    // empty string. Only fileOpen substitutes its preset name.
    NewDataFileCommand(RunFileDialog(this, request));
    RefreshMainWindow();
}

void frmMain::fileOpen() {
    FileDialogRequest request{QStringLiteral("歪み観測データファイルをを開く"), DataFileFilter,
                              OpenDataPresetName(CurrentDataFilePath, GetSpecialFolderPath(5)), false, true};
    const QString chosen = RunFileDialog(this, request);
    // A cancelled dialog keeps its preset name, as the classic dialog did.
    OpenDataFileCommand(chosen.isEmpty() ? request.presetName : chosen);
    RefreshMainWindow();
}

void frmMain::fileClose() {
    CloseDataFileCommand();
    RefreshMainWindow();
}

void frmMain::fileRainfallData() {
    FileDialogRequest request{QStringLiteral("雨量データファイルを開く"),
                              QStringLiteral("雨量データファイル(*.ame)|*.ame|すべてのﾌｧｲﾙ (*.*)|*.*"), RainfallFilePath,
                              false, false};
    ChooseRainfallFileCommand(RunFileDialog(this, request));
    RefreshMainWindow();
}

void frmMain::fileRainfallDataNew() {
    FileDialogRequest request{QStringLiteral("雨量データファイルを作成"),
                              QStringLiteral("雨量ファイル(*.ame)|*.ame|すべてのﾌｧｲﾙ (*.*)|*.*"),
                              NewFilePresetName(RainfallFilePath, QStringLiteral("*.ame")), true, false};
    NewRainfallFileCommand(RunFileDialog(this, request));
    RefreshMainWindow();
}

void frmMain::fileMasterData() {
    FileDialogRequest request{QStringLiteral("マスターファイルを開く"),
                              QStringLiteral("マスターファイル(*.mkr)|*.mkr|すべてのﾌｧｲﾙ (*.*)|*.*"), MasterFilePath, false,
                              false};
    ChooseMasterFileCommand(RunFileDialog(this, request));
    RefreshMainWindow();
}

void frmMain::helpContents() { ShowHelpContents(nullptr, HelpFile); }

void frmMain::helpKeyword() { ShowHelpKeyword(nullptr, HelpFile, QString()); }

void frmMain::helpAbout() {
    // Lives on the stack and blocks in exec(). A system report still open at that point is its
    // child and is destroyed with it on return.
    frmAbout about(this);
    about.exec();
}

void frmMain::closeEvent(QCloseEvent* event) {
    m_timer->stop();
    unload();
    // Accepted unconditionally: by now the settings are saved and the other windows have been told
    // to close.
    event->accept();
}

void frmMain::unload() {
    // A window can receive more than one close event. The flag is never reset, so the steps below
    // run once in the window's life.
    if (m_unloaded) return;
    m_unloaded = true;
    SaveProgramSettings();
    // Every other window, the most recently made first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* window = *it;
        // A window with a parent is left to that parent, which destroys it together with itself.
        if (window == this || window->parentWidget() != nullptr) continue;
        // The wait message is skipped here because it is deleted outright below.
        if (WaitMessageWindow && window == dynamic_cast<QWidget*>(WaitMessageWindow)) continue;
        if (window->isVisible()) window->close();
    }
    CloseHelpWindow();
    if (auto* message = dynamic_cast<QWidget*>(WaitMessageWindow)) {
        // The shared pointer is cleared before the delete, so code that runs during the
        // destruction does not find a half-destroyed window through it.
        WaitMessageWindow = nullptr;
        delete message;
    }
    // Still inside closeEvent, before Qt hides the window, so the position is the one on screen.
    SaveFormPosition(this, QStringLiteral("Main"));
}
