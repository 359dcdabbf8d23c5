// The main window on a private program folder: captions and buttons with and without files,
// the File menu's new, open, close and master commands, the work-window openers, the fixed
// size and the shut-down.

#include "DataBase01.h"
#include "DisplayPath.h"
#include "FileDialogs.h"
#include "HelpWindow.h"
#include "HtmlHelp.h"
#include "InformationRecords.h"
#include "Initialize01.h"
#include "ProgramFolderFixture.h"
#include "ProgramSettings.h"
#include "RecordingUi.h"
#include "RegSub.h"
#include "WaitMessage.h"
#include "WorkWindows.h"
#include "frmMain.h"
#include "frmMessage.h"
#include "ui_frmMain.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

namespace {

// Hashes the whole content, so a change of a single byte shows. A file that cannot be opened gives
// an empty array instead of a hash.
QByteArray digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The next file dialog answers name (empty: cancelled) and remembers what it was asked.
struct DialogAnswer {
    // The runner captures this object by address, so the object has to stay in place until its
    // destructor removes the runner. A second answer replaces the first; tests that need several
    // therefore give each one its own scope.
    explicit DialogAnswer(const QString& name) {
        SetFileDialogRunner([this, name](QWidget*, const FileDialogRequest& r) {
            // Only the latest request is kept, so read it before another dialog is triggered.
            asked = r;
            return name;
        });
    }
    // Without this the installed runner would go on writing to a destroyed object.
    ~DialogAnswer() { SetFileDialogRunner(nullptr); }
    FileDialogRequest asked;
};

// Registers every work window as a dialog that closes itself at once, counting the openings.
struct RegisteredWorkWindows {
    RegisteredWorkWindows() {
        for (WorkWindow w : {WorkWindow::TiltSiteList, WorkWindow::StrainSiteList, WorkWindow::RainfallInput,
                             WorkWindow::DigitSettings})
            RegisterWorkWindow(w, [this, w](QWidget* owner) {
                // The owner is noted as it was handed over, null included, because tests compare
                // it.
                owners.append(owner);
                opened.append(w);
                auto dialog = std::make_unique<QDialog>(owner);
                // A zero timer fires as soon as an event loop runs, so a dialog run modally closes
                // without a user. The dialog is also the timer's context: if it is deleted first,
                // the call is dropped.
                QTimer::singleShot(0, dialog.get(), &QDialog::reject);
                return dialog;
            });
    }
    // Registrations outlive a single test, so they are taken back here; otherwise the test that
    // expects disabled buttons would depend on the order of the tests.
    ~RegisteredWorkWindows() {
        for (WorkWindow w : {WorkWindow::TiltSiteList, WorkWindow::StrainSiteList, WorkWindow::RainfallInput,
                             WorkWindow::DigitSettings})
            UnregisterWorkWindow(w);
    }
    QList<QWidget*> owners;
    QList<WorkWindow> opened;
};

}  // namespace

// Every test function gets a new program folder and main window from init(), and cleanup() takes
// them down again. The paths and information records that the tests compare are globals, so a test
// that changes them relies on the next init() to set them again. Tests put a RecordingUi in place
// before they trigger a command, and read the message boxes from it afterwards.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> world;
    // Declared after the folder, so it is also destroyed before it if cleanup() never gets to run.
    std::unique_ptr<frmMain> main;

    // Some tests have a local RecordingUi of the same name, which hides this helper; they write
    // main->ui() instead.
    const Ui::frmMain& ui() const { return main->ui(); }
    QString sample(const char* name) const { return world->sampleFolder() + u'/' + QLatin1String(name); }

private slots:
    // The order matters: the folder has to exist before the application is initialized on it, and
    // the main window is built last, on the paths and settings this has loaded.
    void init() {
        world = std::make_unique<ProgramFolderFixture>();
        // Lives to the end of init(), so message boxes during start-up are recorded instead of
        // waiting for a click.
        RecordingUi quiet;
        QVERIFY(InitializeApplication(world->programFolder()));
        // The global pointer refers to this object, and the test deletes it in cleanup() unless
        // the shut-down has already cleared the pointer.
        auto* message = new frmMessage();
        message->Init();
        WaitMessageWindow = message;
        main = std::make_unique<frmMain>();
    }
    void cleanup() {
        // The window goes before the folder whose files it works on.
        main.reset();
        // After a tested shut-down the pointer is null; the cast then gives null and the delete
        // does nothing.
        delete dynamic_cast<frmMessage*>(WaitMessageWindow);
        world.reset();
    }

    void captionsNameTheCurrentFiles() {
        // The main window was built before these registrations, so it needs the refresh that
        // follows to enable its buttons.
        RegisteredWorkWindows windows;
        main->RefreshMainWindow();
        // The real path lies in the temporary folder; the part that is the personal folder is
        // shown under its display name.
        const QString shownData = QStringLiteral("[マイ ドキュメント/Data_Kestrune/SampleHizumi.DKR]");
        QCOMPARE(main->windowTitle(), QStringLiteral("ひずみ観測データ処理 ") + shownData);
        QCOMPARE(ui().lblKestruneDataFile->text(), QStringLiteral("測定データファイル:") + shownData);
        QCOMPARE(ui().lblRainfallFile->text(),
                 QStringLiteral("雨量データファイル：[マイ ドキュメント/Data_Kestrune/SampleAme.AME]"));
        QVERIFY(ui().cmdMenu_1->isEnabled() && ui().cmdMenu_2->isEnabled());
        QVERIFY(ui().cmdMenuRainfallInput->isEnabled());
        QCOMPARE(ui().cmdMenu_1->toolTip(), QStringLiteral("孔内傾斜計データ処理"));
    }

    void workWindowsStayDisabledUntilRegistered() {
        // The sample files are all there, so the missing registrations alone must keep the buttons
        // and the settings item disabled.
        main->RefreshMainWindow();
        QVERIFY(!ui().cmdMenu_1->isEnabled());
        QVERIFY(!ui().cmdMenu_2->isEnabled());
        QVERIFY(!ui().cmdMenuRainfallInput->isEnabled());
        QVERIFY(!ui().mnuFileSetting->isEnabled());
    }

    void buttonsOpenTheirWindowOwnedByTheMainWindow() {
        RegisteredWorkWindows windows;
        main->RefreshMainWindow();
        ui().cmdMenu_2->click();
        ui().cmdMenuRainfallInput->click();
        ui().mnuFileSetting->trigger();
        QCOMPARE(windows.opened,
                 (QList<WorkWindow>{WorkWindow::StrainSiteList, WorkWindow::RainfallInput, WorkWindow::DigitSettings}));
        // The settings window is opened without an owner, unlike the two windows behind the
        // buttons.
        QCOMPARE(windows.owners, (QList<QWidget*>{main.get(), main.get(), nullptr}));
    }

    void closeDisablesBothInstrumentButtonsOnly() {
        RegisteredWorkWindows windows;
        // No refresh is called here: the close command has to update the captions and buttons
        // itself.
        ui().mnuFileClose->trigger();
        QCOMPARE(CurrentDataFilePath, QString());
        QCOMPARE(main->windowTitle(), QStringLiteral("ひずみ観測データ処理 [データ無]"));
        QCOMPARE(ui().lblKestruneDataFile->text(), QStringLiteral("測定データファイル:[データ無]"));
        QVERIFY(!ui().cmdMenu_1->isEnabled() && !ui().cmdMenu_2->isEnabled());
        // Rainfall input depends on the rainfall file, which closing the data file leaves alone.
        QVERIFY(ui().cmdMenuRainfallInput->isEnabled());
    }

    void deletedRainfallFileShowsNoData() {
        // The path variable keeps its value, so the refresh has to look on the disk to notice the
        // loss.
        QVERIFY(QFile::remove(RainfallFilePath));
        main->RefreshMainWindow();
        QCOMPARE(ui().lblRainfallFile->text(), QStringLiteral("雨量データファイル：[データ無]"));
        QVERIFY(!ui().cmdMenuRainfallInput->isEnabled());
    }

    // A name that a sample holds, as it is or in another letter case, is refused whatever the
    // dialog answered: the sample stays as it was, nothing is made and no path changes.
    void newOntoAnExistingNameIsRefused_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("answer");  // in the samples' folder
        QTest::addColumn<QString>("holder");  // the sample that holds the name
        // Qt Test calls a _data function before init(), so the rows hold plain names and patterns,
        // and the test function joins them with the folder.
        const QString newData = QStringLiteral("歪み観測データファイルを作成");
        // The chosen name has the rainfall extension although the dialog asks for data files, so
        // the refusal cannot rest on the extension.
        QTest::newRow("data file onto the rainfall sample")
            << "mnuFileNew" << newData << "/*.DKR" << "SampleAme.AME" << "SampleAme.AME";
        // On a file system that tells letter cases apart, samplehizumi.dkr does not exist; a plain
        // existence check would let it through and create a second file beside the sample.
        QTest::newRow("data file in another case")
            << "mnuFileNew" << newData << "/*.DKR" << "samplehizumi.dkr" << "SampleHizumi.DKR";
        QTest::newRow("rainfall file in another case") << "mnuFileRainfallDataNew" << QStringLiteral("雨量データファイルを作成")
                                                       << "/*.ame" << "SampleAme.ame" << "SampleAme.AME";
    }
    void newOntoAnExistingNameIsRefused() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, pattern);
        QFETCH(QString, answer);
        QFETCH(QString, holder);
        const QDir folder(world->sampleFolder());
        const QByteArray before = digest(folder.filePath(holder));
        // Hidden files are listed too, so that a temporary file left behind would also show.
        const QStringList files = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QStringList paths{MasterFilePath, RainfallFilePath, CurrentDataFilePath};
        DialogAnswer dialog(folder.filePath(answer));
        RecordingUi ui;
        // Rows name an action by its object name, which findChild looks up in the window.
        main->findChild<QAction*>(item)->trigger();
        QCOMPARE(dialog.asked.title, title);
        QCOMPARE(dialog.asked.presetName, world->sampleFolder() + pattern);
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("既に同じデータファイルが有ります。")});
        QCOMPARE(ui.boxes[0].title, QStringLiteral("警告"));
        // The style is compared as a whole, so an added button or another icon would fail here.
        QCOMPARE(ui.boxes[0].style, int(vbExclamation));
        QCOMPARE(digest(folder.filePath(holder)), before);
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
        QCOMPARE((QStringList{MasterFilePath, RainfallFilePath, CurrentDataFilePath}), paths);
    }

    void newDataFileIsMadeFromTheTemplateAndBecomesCurrent() {
        // Closing first empties the current path, so the comparison below can only succeed if the
        // new command sets it.
        ui().mnuFileClose->trigger();
        const QString name = world->path(QStringLiteral("New.DKR"));
        DialogAnswer answer(name);
        RecordingUi ui;
        // The local recorder hides the ui() helper, hence the way through main.
        main->ui().mnuFileNew->trigger();
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(CurrentDataFilePath, name);
        QVERIFY(QFileInfo(name).isFile());
        QCOMPARE(DataInformation.DataBaseType, DataFileType);
    }

    // A template that cannot be copied is reported with the reason; no path changes.
    void uncopiableTemplateIsReportedAndNoPathChanges_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("removedTemplate");  // empty: the template is there
        QTest::addColumn<QString>("target");           // relative to the test folder
        QTest::addColumn<QString>("reasonNames");
        QTest::newRow("rainfall template missing")
            << "mnuFileRainfallDataNew" << "RainfallData.DB0" << "New.ame" << "RainfallData.DB0";
        QTest::newRow("data template missing") << "mnuFileNew" << "MeasureKR.DB0" << "New.DKR" << "MeasureKR.DB0";
        // Here the template is in place and the target's folder is not. The command must not
        // create the folder, and the message has to name it.
        QTest::newRow("target folder missing") << "mnuFileNew" << "" << "gone/New.DKR" << "gone";
    }
    void uncopiableTemplateIsReportedAndNoPathChanges() {
        QFETCH(QString, item);
        QFETCH(QString, removedTemplate);
        QFETCH(QString, target);
        QFETCH(QString, reasonNames);
        // An empty name means that nothing is removed. QFile::remove is checked, as a template
        // left in place would make the row test an ordinary success.
        if (!removedTemplate.isEmpty()) QVERIFY(QFile::remove(world->programFolder() + u'/' + removedTemplate));
        const QStringList paths{MasterFilePath, RainfallFilePath, CurrentDataFilePath};
        DialogAnswer answer(world->path(target));
        RecordingUi ui;
        main->findChild<QAction*>(item)->trigger();
        // A failed comparison leaves the function, so the first box is read only when there is
        // one.
        QCOMPARE(ui.boxes.size(), 1);
        QVERIFY2(ui.boxes[0].text.contains(reasonNames), qPrintable(ui.boxes[0].text));
        QCOMPARE((QStringList{MasterFilePath, RainfallFilePath, CurrentDataFilePath}), paths);
        // A failed copy must not leave a partial or empty file under the chosen name.
        QVERIFY(!QFileInfo::exists(world->path(target)));
    }

    void cancelledNewAndOpenDialogs() {
        const QString dataPath = CurrentDataFilePath;
        RecordingUi ui;
        {
            // Braces are needed: with round brackets around QString() this line would declare a
            // function. The block ends this answer before the next one is installed, since the
            // destructor clears the runner.
            DialogAnswer cancelled{QString()};
            main->ui().mnuFileNew->trigger();
        }
        QCOMPARE(CurrentDataFilePath, dataPath);
        {
            // A cancelled open dialog reopens and rechecks the current file.
            DialogAnswer cancelled{QString()};
            main->ui().mnuFileOpen->trigger();
            QCOMPARE(cancelled.asked.title, QStringLiteral("歪み観測データファイルをを開く"));
            QVERIFY(cancelled.asked.fileMustExist);
        }
        // The path is the same whether or not the file was reopened; the empty message list below
        // shows that the recheck had no complaint.
        QCOMPARE(CurrentDataFilePath, dataPath);
        QCOMPARE(ui.texts(), QStringList());
    }

    // Each file dialog of the File menu and the tool bar, cancelled: what it asks for, and that
    // cancelling changes no path.
    void fileDialogsAskWithTheirTitleFilterAndPreset_data() {
        QTest::addColumn<QString>("item");  // an action's objectName, or "tool:" + a tool-bar key
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        // A keyword stands in for the path, because the rows are made before init() has set the
        // current files. The test function resolves it.
        QTest::addColumn<QString>("preset");  // "data", "rainfall", "master", or "samples/" + a pattern
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("mustExist");
        // Filters come as pairs of description and pattern, separated by bars; here two pairs, the
        // second for all files.
        const QString dkr = QStringLiteral("歪み観測ファイル(*.DKR)|*.DKR|すべてのﾌｧｲﾙ (*.*)|*.*");
        QTest::newRow("新規作成") << "mnuFileNew" << QStringLiteral("歪み観測データファイルを作成") << dkr
                              << "samples/*.DKR" << true << false;
        QTest::newRow("tool 新規作成") << QStringLiteral("tool:新規作成") << QStringLiteral("歪み観測データファイルを作成")
                                   << dkr << "samples/*.DKR" << true << false;
        QTest::newRow("開く") << "mnuFileOpen" << QStringLiteral("歪み観測データファイルをを開く") << dkr << "data" << false
                            << true;
        QTest::newRow("tool 開く") << QStringLiteral("tool:開く") << QStringLiteral("歪み観測データファイルをを開く") << dkr
                                 << "data" << false << true;
        // Neither a save dialog nor one that demands an existing file, so any typed name comes
        // back. The command must check it, which missingFilesChosenForRainfallOrMasterAreRefused
        // covers.
        QTest::newRow("雨量データ選択") << "mnuFileRainfallData" << QStringLiteral("雨量データファイルを開く")
                                 << QStringLiteral("雨量データファイル(*.ame)|*.ame|すべてのﾌｧｲﾙ (*.*)|*.*") << "rainfall"
                                 << false << false;
        QTest::newRow("新規雨量ﾃﾞｰﾀ作成") << "mnuFileRainfallDataNew" << QStringLiteral("雨量データファイルを作成")
                                    << QStringLiteral("雨量ファイル(*.ame)|*.ame|すべてのﾌｧｲﾙ (*.*)|*.*") << "samples/*.ame"
                                    << true << false;
        QTest::newRow("ﾏｽﾀｰﾃﾞｰﾀ") << "mnuFileMasterData" << QStringLiteral("マスターファイルを開く")
                                << QStringLiteral("マスターファイル(*.mkr)|*.mkr|すべてのﾌｧｲﾙ (*.*)|*.*") << "master" << false
                                << false;
    }
    void fileDialogsAskWithTheirTitleFilterAndPreset() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, preset);
        QFETCH(bool, save);
        QFETCH(bool, mustExist);
        const QStringList paths{MasterFilePath, RainfallFilePath, CurrentDataFilePath};
        const QString expectedPreset = preset == QLatin1String("data")       ? CurrentDataFilePath
                                       : preset == QLatin1String("rainfall") ? RainfallFilePath
                                       : preset == QLatin1String("master")   ? MasterFilePath
                                                                             : world->sampleFolder() + preset.mid(7);
        DialogAnswer cancelled{QString()};
        RecordingUi boxes;
        // The prefix has five characters, so "tool:開く" leaves the key "開く". Each tool-bar row
        // expects the same request as the menu item of that name.
        if (item.startsWith(QLatin1String("tool:"))) ui().tbToolBar->button(item.mid(5))->trigger();
        else main->findChild<QAction*>(item)->trigger();
        QCOMPARE(cancelled.asked.title, title);
        QCOMPARE(cancelled.asked.filter, filter);
        QCOMPARE(cancelled.asked.presetName, expectedPreset);
        QCOMPARE(cancelled.asked.save, save);
        QCOMPARE(cancelled.asked.fileMustExist, mustExist);
        QVERIFY(!cancelled.asked.confirmOverwrite);  // the File menu decides about existing files itself
        QCOMPARE((QStringList{MasterFilePath, RainfallFilePath, CurrentDataFilePath}), paths);
        QCOMPARE(boxes.texts(), QStringList());
    }

    // A usable file chosen or created through each menu item becomes the current file of its kind.
    void chosenOrCreatedFilesBecomeCurrent() {
        // Copies under other names are needed, since choosing the file that is already current
        // would prove nothing. The new rainfall file gets only a name here, because the command
        // refuses a name that exists.
        const QString otherData = world->path(QStringLiteral("Other.DKR"));
        const QString otherRain = world->path(QStringLiteral("Other.ame"));
        const QString otherMaster = world->path(QStringLiteral("Other.MKR"));
        QVERIFY(QFile::copy(CurrentDataFilePath, otherData));
        QVERIFY(QFile::copy(RainfallFilePath, otherRain));
        QVERIFY(QFile::copy(MasterFilePath, otherMaster));
        const QString newRain = world->path(QStringLiteral("New.ame"));
        RecordingUi boxes;
        const struct {
            QAction* action;
            QString answer;
            // A reference to the global path, not a copy, so that it shows the value after the
            // command has run.
            const QString& current;
        } steps[] = {
            {ui().mnuFileOpen, otherData, CurrentDataFilePath},
            {ui().mnuFileRainfallData, otherRain, RainfallFilePath},
            {ui().mnuFileMasterData, otherMaster, MasterFilePath},
            {ui().mnuFileRainfallDataNew, newRain, RainfallFilePath},
        };
        // The answer lives for one round of the loop, so each command meets only its own file
        // name. The rainfall file is created last and is therefore the one the caption shows
        // below.
        for (const auto& step : steps) {
            DialogAnswer answer(step.answer);
            step.action->trigger();
            QCOMPARE(step.current, step.answer);
        }
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(RainfallInformation.DataBaseType, RainfallFileType);
        // This file lies outside the personal folder, so its path is shown in full.
        QCOMPARE(ui().lblRainfallFile->text(), QStringLiteral("雨量データファイル：[") + newRain + u']');
    }

    // A name typed into a dialog that lets any name through is checked and refused, and no file
    // is made under it.
    void missingFilesChosenForRainfallOrMasterAreRefused() {
        // Both paths are noted before the commands, because a refusal has to leave the earlier
        // files in force.
        const QString rainfall = RainfallFilePath;
        const QString master = MasterFilePath;
        const QString missingRain = world->path(QStringLiteral("Missing.ame"));
        const QString missingMaster = world->path(QStringLiteral("Missing.MKR"));
        RecordingUi boxes;
        {
            DialogAnswer answer(missingRain);
            ui().mnuFileRainfallData->trigger();
        }
        {
            DialogAnswer answer(missingMaster);
            ui().mnuFileMasterData->trigger();
        }
        // A file that is not there is named as missing, not called broken.
        const QString missing = QStringLiteral("\nファイルまたはフォルダが見つかりません。");
        // One box for each command, in order: the first line tells the kind of file, the second
        // its path, the third the reason.
        QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("雨量データファイルが開けません。\n") + missingRain + missing,
                                          QStringLiteral("マスターデータファイルが開けません。\n") + missingMaster + missing}));
        QCOMPARE(RainfallFilePath, rainfall);
        QCOMPARE(MasterFilePath, master);
        // Opening a database can create the file; a refused name must not leave one behind.
        QVERIFY(!QFileInfo::exists(missingRain) && !QFileInfo::exists(missingMaster));
    }

    void menusCarryTheirItemsInOrder() {
        QStringList shown;
        for (QAction* menu : main->menuBar()->actions()) {
            QStringList items;
            // Separators become a dash, so their places are compared along with the items. Every
            // entry of the menu bar is expected to have a menu of its own; one without would give
            // a null pointer here.
            for (QAction* item : menu->menu()->actions()) items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            shown << menu->text() + QStringLiteral(": ") + items.join(u',');
        }
        QCOMPARE(shown, (QStringList{
                            QStringLiteral("ﾌｧｲﾙ(&F): 新規作成(&N),開く(&O)...,閉じる(&C),-,雨量データ選択,新規雨量ﾃﾞｰﾀ作成,-,"
                                           "ﾏｽﾀｰﾃﾞｰﾀ,-,終了(&X)"),
                            QStringLiteral("設定(&S): 設定(&S)"),
                            QStringLiteral("ﾍﾙﾌﾟ(&H): 目次(&C),キーワード(&I),-,ﾊﾞｰｼﾞｮﾝ情報(&A)"),
                        }));
        QCOMPARE(ui().mnuFileNew->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        // In milliseconds, so the timer is due every ten seconds.
        QCOMPARE(main->Timer1()->interval(), 10000);
    }

    void allFilesFilterShowsNamesWithoutExtension() {
        // Qt takes the patterns from the brackets at the end, so they are appended to a
        // description that has brackets already. The upper-case form is added for file systems
        // that tell cases apart, and *.* becomes *, as it would otherwise miss names without a
        // dot.
        QCOMPARE(QtNameFilters(QStringLiteral("雨量データファイル(*.ame)|*.ame|すべてのﾌｧｲﾙ (*.*)|*.*")),
                 (QStringList{QStringLiteral("雨量データファイル(*.ame) (*.ame *.AME)"),
                              QStringLiteral("すべてのﾌｧｲﾙ (*.*) (*)")}));
    }

    void masterThatFailsItsCheckLeavesThePreviousInForce() {
        const QString master = MasterFilePath;
        // A measurement data file offered as the master: it exists and is a file of the program,
        // but of the wrong kind. The message therefore says broken, not missing.
        DialogAnswer answer(sample("SampleHizumi.DKR"));
        RecordingUi ui;
        main->ui().mnuFileMasterData->trigger();
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("マスターデータファイルが壊れています。\n") + sample("SampleHizumi.DKR")});
        QCOMPARE(MasterFilePath, master);
        // The refused file must not stay open after the failed check.
        QVERIFY(!MasterConnection.IsOpen());
    }

    void rainfallChoiceThatFailsItsCheckLeavesThePrevious() {
        const QString rainfall = RainfallFilePath;
        // The same wrong kind of file, this time for the rainfall choice.
        DialogAnswer answer(sample("SampleHizumi.DKR"));
        RecordingUi ui;
        main->ui().mnuFileRainfallData->trigger();
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("雨量データファイルが壊れています。\n") + sample("SampleHizumi.DKR")});
        QCOMPARE(RainfallFilePath, rainfall);
    }

    void windowKeepsItsFixedSize() {
        const QSize fixed = main->size();
        // Equal limits are what keep the user from resizing the window.
        QCOMPARE(main->minimumSize(), main->maximumSize());
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // The size of the inner area only; menu bar and tool bar come on top of it.
        QCOMPARE(ui().centralwidget->size(), QSize(850, 631));
        main->showMaximized();
        // The change of state goes through the event loop and the window system, so the test waits
        // until the window has left the maximized state.
        QTRY_VERIFY(!(main->windowState() & Qt::WindowMaximized));
        QCOMPARE(main->size(), fixed);
    }

    void shutDownSavesSettingsAndPosition() {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->move(120, 90);
        // A guarded pointer turns null when the window is deleted, so the check after closing can
        // accept both a deleted and a hidden help window.
        QPointer<HelpWindow> help = ShowHelpContents(nullptr, HelpFile);
        // Copied before the close, so the comparison does not depend on what the shut-down does
        // with the global.
        const QString dataPath = CurrentDataFilePath;
        QVERIFY(main->close());
        QVERIFY(help.isNull() || !help->isVisible());
        // The default is empty, so the expected path can only come from the stored setting.
        QCOMPARE(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("カレントデータファイル"), {}),
                 dataPath);
        // The section name begins with a full-width letter and has to match exactly. Only the
        // presence of a value is tested, as a window manager may place the window elsewhere than
        // asked.
        QVERIFY(!GetRegistryString(ApplicationTitle, QStringLiteral("ＦormPosition"), QStringLiteral("MainLeft"), {})
                     .isEmpty());
        QVERIFY(!main->Timer1()->isActive());
        QVERIFY(WaitMessageWindow == nullptr);
    }

    void displayPathReplacesOnlyAWholeFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("personal");
        QTest::addColumn<QString>("shown");
        const QString docs = QStringLiteral("/home/u/Documents");
        // Inside the folder, the folder part is replaced and the rest stays:
        // /home/u/Documents/a/b.DKR is shown as マイ ドキュメント/a/b.DKR.
        QTest::newRow("inside") << docs + "/a/b.DKR" << docs << QStringLiteral("マイ ドキュメント/a/b.DKR");
        QTest::newRow("other case") << QStringLiteral("/HOME/u/documents/b.DKR") << docs
                                    << QStringLiteral("マイ ドキュメント/b.DKR");
        // The text begins like the personal folder, but no slash follows at its end, so it is a
        // different folder and nothing is replaced.
        QTest::newRow("longer folder name") << QStringLiteral("/home/u/DocumentsOld/b.DKR") << docs
                                            << QStringLiteral("/home/u/DocumentsOld/b.DKR");
        // Only paths below the folder are shortened; the folder alone has no slash after it and
        // stays as it is.
        QTest::newRow("the folder itself") << docs << docs << docs;
        QTest::newRow("trailing slash") << docs + "/b.DKR" << docs + "/" << QStringLiteral("マイ ドキュメント/b.DKR");
        // With an empty folder each absolute path would seem to lie inside it, so an empty one
        // must switch the replacement off.
        QTest::newRow("no personal folder") << QStringLiteral("/b.DKR") << QString() << QStringLiteral("/b.DKR");
        QTest::newRow("outside") << QStringLiteral("/data/b.DKR") << docs << QStringLiteral("/data/b.DKR");
    }
    void displayPathReplacesOnlyAWholeFolder() {
        QFETCH(QString, path);
        QFETCH(QString, personal);
        QFETCH(QString, shown);
        QCOMPARE(DisplayPath(path, personal), shown);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowQTest.moc"
