// The program's file dialogs as a user meets them on a system whose locale is not Japanese
// (run under LANG=C.UTF-8): opened from the main window's File menu on a copy of the samples,
// Japanese throughout, file kinds and dates (yyyy/MM/dd HH:mm) shown whole, closed by a click;
// each file type listed once, a typed name saved with its type's extension and listed by the
// dialog that opens that type, and a typed name that a file holds in another letter case refused.

#include "BoxAnswering.h"
#include "DataBase01.h"
#include "DataBaseAccessRainfall.h"
#include "InformationRecords.h"
#include "MenuClicks.h"
#include "Initialize01.h"
#include "ProgramFolderFixture.h"
#include "ProgramTranslations.h"
#include "RecordingUi.h"
#include "SurveyDataAccess.h"
#include "WaitMessage.h"
#include "FileDialogTyping.h"
#include "frmMain.h"
#include "frmMessage.h"
#include "ui_frmMain.h"

#include "TestPictures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

namespace {

// What the open file dialog showed, read when it came up.
struct SeenDialog {
    QString title;
    QString folderKind;     // the type column of the folder row
    QString fileDate;       // the date column of the file row
    QString fileSize;       // the size column of the file row
    QString expectedDate;   // the file's date as the program writes dates
    bool dateShownWhole = false;
    bool kindShownWhole = false;
    bool sizeShownWhole = false;
    QStringList english;    // captions with Latin words
    bool closedByClick = false;
};

// Latin words in the dialog's own captions; the name box, the folder box and the type filters
// show the user's own names and patterns and are left out.
QStringList englishCaptions(const QFileDialog* dialog, const QTreeView* list)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible()) texts << label->text();
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible()) texts << button->text() << button->toolTip();
    for (int c = 0; c < list->header()->count(); ++c)
        if (!list->header()->isSectionHidden(c)) texts << list->model()->headerData(c, Qt::Horizontal).toString();
    QStringList english;
    for (const QString& t : texts)
        if (word.match(t).hasMatch()) english << t;
    return english;
}

// The row of a name in the list's current folder.
int rowOf(const QTreeView* list, const QString& name)
{
    const QModelIndex root = list->rootIndex();
    for (int r = 0; r < list->model()->rowCount(root); ++r)
        if (list->model()->index(r, 0, root).data().toString() == name) return r;
    return -1;
}

bool shownWhole(const QTreeView* list, int column, const QString& text)
{
    const QHeaderView* header = list->header();
    const int needed = list->fontMetrics().horizontalAdvance(text) + 2 * list->fontMetrics().averageCharWidth();
    const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
    return header->sectionSize(column) >= needed && right <= list->viewport()->width();
}

// Opens the menu bar's menu that holds the item and clicks the item, as a user does.
void clickMenuItem(QMainWindow* window, const QString& itemName)
{
    ClickMenuItem(window->menuBar(), window->findChild<QAction*>(itemName));
}

// Whether the next file dialog to come up lists the name in the folder, reached from the folder
// it opens on by double-clicks on the folders in between; closed with キャンセル.
class ListedCheck {
public:
    ListedCheck(QString name, QString folder) : m_name(std::move(name)), m_folder(std::move(folder))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    bool seen = false;
    bool inFolder = false;
    bool listed = false;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || seen) return;
        seen = true;
        m_timer.stop();
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* icons = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (list && icons) {
            QAbstractItemView* shown = icons->isVisible() ? icons : list;
            const QStringList steps = QDir(dialog->directory()).relativeFilePath(m_folder).split(u'/');
            for (const QString& step : steps) {
                if (step.isEmpty() || step == QStringLiteral(".") || step == QStringLiteral("..")) break;
                if (!QTest::qWaitFor([&] { return rowOf(list, step) >= 0; }, 2000)) break;
                const QModelIndex folder = list->model()->index(rowOf(list, step), 0, list->rootIndex());
                const QPoint centre = shown->visualRect(folder).center();
                QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(shown->viewport(), Qt::LeftButton, {}, centre);
            }
            inFolder = QDir(dialog->directory()) == QDir(m_folder);
            // The folder is read in the background.
            listed = QTest::qWaitFor([&] { return rowOf(list, m_name) >= 0; }, 2000);
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (QAbstractButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr)
            QTest::mouseClick(cancel, Qt::LeftButton);
        if (dialog->isVisible()) dialog->reject();
    }
    QString m_name;
    QString m_folder;
    QTimer m_timer;
};

} // namespace

class FileDialogQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> world;
    std::unique_ptr<frmMain> main;

private slots:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().language(), QLocale::C);  // run under LANG=C.UTF-8
        InstallQtTranslations();
    }
    void init()
    {
        world = std::make_unique<ProgramFolderFixture>();
        RecordingUi quiet;
        QVERIFY(InitializeApplication(world->programFolder()));
        auto* message = new frmMessage();
        message->Init();
        WaitMessageWindow = message;
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
        main->show();
    }
    void cleanup()
    {
        main.reset();
        delete dynamic_cast<frmMessage*>(WaitMessageWindow);
        world.reset();
    }

    void fileDialogsShowJapaneseKindsAndWholeDates_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::newRow("開く") << "mnuFileOpen" << QStringLiteral("歪み観測データファイルをを開く");
        QTest::newRow("新規作成") << "mnuFileNew" << QStringLiteral("歪み観測データファイルを作成");
    }
    void fileDialogsShowJapaneseKindsAndWholeDates()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        // A folder and a file in each folder the dialogs may open on.
        for (const QString& folder : {QFileInfo(CurrentDataFilePath).absolutePath(), world->sampleFolder()}) {
            QVERIFY(QDir(folder).mkpath(QStringLiteral("写真")));
            QFile file(folder + QStringLiteral("/測点A.DKR"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(QByteArray(2500, 'x')), 2500);
        }
        SeenDialog seen;
        bool found = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || found) return;
            found = true;
            poll.stop();
            seen.title = dialog->windowTitle();
            auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* detail = dialog->findChild<QToolButton*>(QStringLiteral("detailModeButton"));
            if (list && detail) {
                QTest::mouseClick(detail, Qt::LeftButton);
                (void)QTest::qWaitFor([&] { return rowOf(list, QStringLiteral("写真")) >= 0 && rowOf(list, QStringLiteral("測点A.DKR")) >= 0; }, 5000);
                const QModelIndex root = list->rootIndex();
                const int folderRow = rowOf(list, QStringLiteral("写真"));
                const int fileRow = rowOf(list, QStringLiteral("測点A.DKR"));
                if (folderRow >= 0 && fileRow >= 0) {
                    seen.folderKind = list->model()->index(folderRow, 2, root).data().toString();
                    seen.fileDate = list->model()->index(fileRow, 3, root).data().toString();
                    seen.fileSize = list->model()->index(fileRow, 1, root).data().toString();
                    seen.sizeShownWhole = shownWhole(list, 1, seen.fileSize);
                    seen.expectedDate = QFileInfo(dialog->directory().filePath(QStringLiteral("測点A.DKR")))
                                            .lastModified()
                                            .toString(QStringLiteral("yyyy/MM/dd HH:mm"));
                    seen.dateShownWhole = shownWhole(list, 3, seen.fileDate);
                    const QString fileKind = list->model()->index(fileRow, 2, root).data().toString();
                    seen.kindShownWhole = shownWhole(list, 2, seen.folderKind) && shownWhole(list, 2, fileKind);
                }
                seen.english = englishCaptions(dialog, list);
            }
            SaveTestPicture(dialog, QStringLiteral("file-dialogs"), QString::fromUtf8(QTest::currentDataTag()));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (QAbstractButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr)
                QTest::mouseClick(cancel, Qt::LeftButton);
            seen.closedByClick = !dialog->isVisible();
            if (!seen.closedByClick) dialog->reject();
        });
        poll.start();
        const QString before = CurrentDataFilePath;
        main->findChild<QAction*>(item)->trigger();
        QVERIFY(found);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.folderKind, QStringLiteral("フォルダ"));
        QVERIFY(seen.kindShownWhole);
        QCOMPARE(seen.fileDate, seen.expectedDate);
        QVERIFY(seen.dateShownWhole);
        QCOMPARE(seen.fileSize, QStringLiteral("2 KB"));
        QVERIFY(seen.sizeShownWhole);
        QCOMPARE(seen.english, QStringList());
        QVERIFY(seen.closedByClick);
        QCOMPARE(CurrentDataFilePath, before);
    }

    void aTypedNameGetsTheChosenTypesExtension_data()
    {
        QTest::addColumn<QString>("item");       // the command that asks for the new file's name
        QTest::addColumn<int>("typeSteps");      // down-arrow presses in the type list
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");      // the file made, in the dialog's folder
        QTest::addColumn<QStringList>("types");  // the type list as shown
        QTest::addColumn<bool>("listed");        // 開く lists the data file made (data files only)
        const QStringList dataTypes{QStringLiteral("歪み観測ファイル(*.DKR)"), QStringLiteral("すべてのﾌｧｲﾙ (*.*)")};
        const QStringList rainTypes{QStringLiteral("雨量ファイル(*.ame)"), QStringLiteral("すべてのﾌｧｲﾙ (*.*)")};
        QTest::newRow("data file, bare name") << "mnuFileNew" << 0 << QStringLiteral("現場A")
                                              << QStringLiteral("現場A.DKR") << dataTypes << true;
        QTest::newRow("data file, lower-case extension") << "mnuFileNew" << 0 << QStringLiteral("現場A.dkr")
                                                         << QStringLiteral("現場A.dkr") << dataTypes << true;
        QTest::newRow("data file, dotted name") << "mnuFileNew" << 0 << QStringLiteral("現場A.v2")
                                                << QStringLiteral("現場A.v2.DKR") << dataTypes << true;
        QTest::newRow("data file, every file chosen") << "mnuFileNew" << 1 << QStringLiteral("現場A")
                                                      << QStringLiteral("現場A") << dataTypes << false;
        QTest::newRow("rainfall file, bare name") << "mnuFileRainfallDataNew" << 0 << QStringLiteral("雨量B")
                                                  << QStringLiteral("雨量B.ame") << rainTypes << false;
    }
    void aTypedNameGetsTheChosenTypesExtension()
    {
        QFETCH(QString, item);
        QFETCH(int, typeSteps);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QStringList, types);
        QFETCH(bool, listed);
        const bool rainfall = item == QStringLiteral("mnuFileRainfallDataNew");
        const QString folder = QFileInfo(rainfall ? RainfallFilePath : CurrentDataFilePath).absolutePath();
        const QString expected = QDir(folder).filePath(saved);
        QVERIFY(!QFileInfo::exists(expected));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        {
            RecordingUi boxes;
            FileDialogTyping typing(typed, typeSteps, QStringLiteral("filedialogs"),
                                    QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u','));
            clickMenuItem(main.get(), item);
            QVERIFY(typing.seen);
            QCOMPARE(typing.types, types);
            QCOMPARE(typing.chosenType, types.at(typeSteps));
            QVERIFY(typing.closedByEnter);
            QCOMPARE(boxes.texts(), QStringList());
        }
        QVERIFY2(QFileInfo(expected).isFile(), qPrintable(expected));
        QCOMPARE(QDir(folder).entryList({QFileInfo(typed).completeBaseName() + u'*'}, QDir::Files),
                 QStringList{saved});  // nothing else made
        QCOMPARE(rainfall ? RainfallFilePath : CurrentDataFilePath, expected);

        if (rainfall) return;
        // With no file open, 開く selects none: a file it lists is one its type takes in.
        clickMenuItem(main.get(), QStringLiteral("mnuFileClose"));
        QVERIFY(CurrentDataFilePath.isEmpty());
        ListedCheck open(saved, folder);
        clickMenuItem(main.get(), QStringLiteral("mnuFileOpen"));
        QVERIFY(open.seen);
        QVERIFY(open.inFolder);
        QCOMPARE(open.listed, listed);
    }

    // A new file's name typed into the dialog, in the samples' folder: a name that a file there
    // holds in another letter case is taken, and the program says so and makes nothing; a name
    // that only looks like a file's makes its file.
    void aNameHeldInAnotherLetterCaseIsTaken_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("present");  // a copy of the current file of the kind put there first
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("made");     // the file made; empty: the name is refused
        QTest::newRow("data file, extension in lower case") << "mnuFileNew" << "" << "SampleHizumi.dkr" << "";
        QTest::newRow("rainfall file, bare name") << "mnuFileRainfallDataNew" << "" << "SampleAme" << "";
        QTest::newRow("data file, full-width letters in lower case")
            << "mnuFileNew" << QStringLiteral("現場Ａ.DKR") << QStringLiteral("現場ａ") << "";
        QTest::newRow("data file, ASCII beside full-width letters")
            << "mnuFileNew" << QStringLiteral("現場Ａ.DKR") << QStringLiteral("現場A") << QStringLiteral("現場A.DKR");
        QTest::newRow("rainfall file, half-width beside full-width kana")
            << "mnuFileRainfallDataNew" << QStringLiteral("サンプル.AME") << QStringLiteral("ｻﾝﾌﾟﾙ")
            << QStringLiteral("ｻﾝﾌﾟﾙ.ame");
    }
    void aNameHeldInAnotherLetterCaseIsTaken()
    {
        QFETCH(QString, item);
        QFETCH(QString, present);
        QFETCH(QString, typed);
        QFETCH(QString, made);
        const bool rainfall = item == QStringLiteral("mnuFileRainfallDataNew");
        const QDir folder(world->sampleFolder());
        if (!present.isEmpty())
            QVERIFY(QFile::copy(rainfall ? RainfallFilePath : CurrentDataFilePath, folder.filePath(present)));
        const QStringList before = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QStringList paths{MasterFilePath, RainfallFilePath, CurrentDataFilePath};
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        const QString picture = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',');
        {
            BoxAnswering warning(BoxRequest::Escape, QMessageBox::Ok, QStringLiteral("filedialogs"),
                                 picture + QStringLiteral("-box"));
            warning.pictureOver(main.get());
            FileDialogTyping typing(typed, 0, QStringLiteral("filedialogs"), picture);
            clickMenuItem(main.get(), item);
            QVERIFY(typing.seen);
            QVERIFY(typing.closedByEnter);
            QCOMPARE(warning.seen, made.isEmpty());
            if (made.isEmpty()) {
                QCOMPARE(warning.text, QStringLiteral("既に同じデータファイルが有ります。"));
                QCOMPARE(warning.title, QStringLiteral("警告"));
                QCOMPARE(warning.icon, QMessageBox::Warning);
                QCOMPARE(warning.buttons, QStringList{QStringLiteral("OK")});
                QVERIFY(!warning.stayedUp);
                QCOMPARE(warning.later, QStringList());
            }
        }
        QStringList expected = before;
        if (!made.isEmpty()) expected << made;
        expected.sort();
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        if (made.isEmpty()) {
            QCOMPARE((QStringList{MasterFilePath, RainfallFilePath, CurrentDataFilePath}), paths);
            return;
        }
        QCOMPARE(rainfall ? RainfallFilePath : CurrentDataFilePath, folder.filePath(made));
        QCOMPARE(rainfall ? CurrentDataFilePath : RainfallFilePath, paths.at(rainfall ? 2 : 1));
    }

    // A name typed into an open dialog that no file has as typed, but one file has in another
    // letter case, opens that file, as on a file system that ignores letter case; the file
    // becomes the current one of its kind and is read back through it. A name that only looks
    // like the file's (full-width letters for ASCII ones) opens nothing.
    void aNameHeldInAnotherLetterCaseOpensThatFile_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");  // the file opened, in the folder the dialog opens on; empty: none
        QTest::newRow("開く, the name in lower case") << "mnuFileOpen" << "samplehizumi.dkr" << "SampleHizumi.DKR";
        QTest::newRow("開く, the name in upper case") << "mnuFileOpen" << "SAMPLEHIZUMI.DKR" << "SampleHizumi.DKR";
        QTest::newRow("雨量データ選択") << "mnuFileRainfallData" << "sampleame.ame" << "SampleAme.AME";
        QTest::newRow("ﾏｽﾀｰﾃﾞｰﾀ") << "mnuFileMasterData" << "masterkr.mkr" << "MasterKR.MKR";
        QTest::newRow("雨量データ選択, full-width letters") << "mnuFileRainfallData"
                                                          << QStringLiteral("ＳａｍｐｌｅＡｍｅ.ＡＭＥ") << "";
    }
    void aNameHeldInAnotherLetterCaseOpensThatFile()
    {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        QString* current = item == QStringLiteral("mnuFileOpen")           ? &CurrentDataFilePath
                           : item == QStringLiteral("mnuFileRainfallData") ? &RainfallFilePath
                                                                           : &MasterFilePath;
        const QString folder = QFileInfo(*current).absolutePath();
        const QString expected = opened.isEmpty() ? *current : folder + u'/' + opened;
        QVERIFY(QFileInfo(expected).isFile());
        // With no data file open, 開く opens on the personal folder: the sample is typed as a path.
        if (item == QStringLiteral("mnuFileOpen")) {
            clickMenuItem(main.get(), QStringLiteral("mnuFileClose"));
            QVERIFY(CurrentDataFilePath.isEmpty());
            typed = QStringLiteral("Data_Kestrune/") + typed;
        }
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        const QString picture = QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-').remove(u',');
        {
            RecordingUi boxes;
            BoxAnswering notFound(BoxRequest::Click, QMessageBox::Ok);  // the file dialog's own "file not found"
            FileDialogTyping typing(typed, 0, QStringLiteral("filedialogs"), QStringLiteral("open-") + picture);
            clickMenuItem(main.get(), item);
            QVERIFY(typing.seen);
            QVERIFY2(!notFound.seen, qPrintable(notFound.text));
            QVERIFY(typing.acceptOffered);  // 開く(O) can be pressed for the name typed
            QVERIFY(typing.closedByEnter);
            const QStringList refused{QStringLiteral("雨量データファイルが開けません。\n") + folder + u'/' + typed +
                                      QStringLiteral("\nファイルまたはフォルダが見つかりません。")};
            QCOMPARE(boxes.texts(), opened.isEmpty() ? refused : QStringList());
        }
        QCOMPARE(*current, expected);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
        // The file is the one in use: its open check ran, and it is read through the program.
        if (current == &CurrentDataFilePath) {
            QVERIFY2(main->windowTitle().endsWith(u'/' + opened + u']'), qPrintable(main->windowTitle()));
            EntryList<SurveyHead> heads;
            QVERIFY(ListSurveyHeads(InclinometerKind, heads, 0) > 0);
        } else if (current == &RainfallFilePath) {
            EntryList<RainfallHead> stations;
            QVERIFY(ListRainfallStations(stations, 0) > 0);
        } else {
            QCOMPARE(MasterInformation.DataBaseType, MasterFileType);
        }
        CloseAllDatabases();
    }

    // What the dialog remembers (its history, the folder last seen) stays in the settings of the
    // world it was shown in: the next world's dialog neither writes into the folder of the world
    // before it, which is gone, nor makes that folder again.
    void theDialogRemembersInTheSettingsOfItsOwnWorld()
    {
        QStringList earlier;
        for (int round = 0; round < 2; ++round) {
            if (round > 0) {
                cleanup();
                init();
            }
            ListedCheck open(QStringLiteral("SampleHizumi.DKR"), world->sampleFolder());
            clickMenuItem(main.get(), QStringLiteral("mnuFileOpen"));
            QVERIFY(open.seen);
            QVERIFY(open.listed);
            const QString dialogSettings = world->settingsFolder() + QStringLiteral("/QtProject.conf");
            QVERIFY2(QFileInfo::exists(dialogSettings), qPrintable(dialogSettings));
            const QString visited = QSettings(dialogSettings, QSettings::IniFormat)
                                        .value(QStringLiteral("FileDialog/lastVisited"))
                                        .toUrl()
                                        .toLocalFile();
            QVERIFY2(visited.startsWith(world->root.path() + u'/'), qPrintable(visited));
            for (const QString& gone : earlier) QVERIFY2(!QFileInfo::exists(gone), qPrintable(gone));
            earlier << world->root.path();
        }
    }
};

QTEST_MAIN(FileDialogQTest)
#include "FileDialogQTest.moc"
