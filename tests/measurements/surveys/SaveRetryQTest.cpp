// Saving through the program's own path when the data file cannot be written, or lies at a long
// path: the main window on a copy of the samples, the site list, the survey window and its header
// dialog driven by clicks and typing, the real boxes answered, and the data file read back.

#include "ClickedSurveySteps.h"

#include "BoxAnswering.h"
#include "DataBaseAccessDataKR.h"
#include "FileDialogTyping.h"
#include "FilePaths.h"
#include "FlexGrid.h"
#include "LongFolders.h"
#include "OrdinaryUser.h"
#include "ProgramTranslations.h"
#include "RegSub01.h"
#include "TestPictures.h"
#include "frmMain.h"
#include "frm傾斜Input.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

namespace {

const QString PictureGroup = QStringLiteral("save-retry");
const QString SaveQuestion = QStringLiteral("データが変更されています。\n保存しますか？");

// A box's text without the line breaks the box added to fit.
QString unbroken(QString text) { return text.remove(u'\n'); }

}  // namespace

class SaveRetryQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;

    // A folder of the world for long folders, which its removal empties.
    QString longFoldersBase() const {
        const QString base = world->folder.path(QStringLiteral("long"));
        return QDir().mkpath(base) ? base : QString();
    }

private slots:
    void initTestCase() { InstallQtTranslations(); }  // as the program starts: the boxes' buttons in Japanese
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        main = ShownMainWindow();
        QVERIFY(main);
    }
    void cleanup() {
        main.reset();
        world.reset();
    }

    // Renamed in 詳細, キャンセル and はい: the save fails and says why; once the file may be
    // written, キャンセル and はい again store the name.
    void aSaveThatFailedIsTriedAgainOnceTheFileMayBeWritten_data() {
        QTest::addColumn<int>("block");
        for (const WriteBlock& block : WriteBlocks) QTest::newRow(block.name) << int(&block - WriteBlocks);
    }
    void aSaveThatFailedIsTriedAgainOnceTheFileMayBeWritten() {
        QFETCH(int, block);
        const QString file = CurrentDataFilePath;
        const QString folder = QFileInfo(file).absolutePath();
        // The ordinary user owns the samples' folder and the settings, as the user who started
        // the program does, and may write the pictures.
        const QString pictures = TestPictureFolder(PictureGroup);
        QVERIFY(AsOrdinaryUser::LetThrough(world->folder.root.path()) && AsOrdinaryUser::HandOverAll(folder) &&
                AsOrdinaryUser::HandOverAll(world->folder.settingsFolder()) && AsOrdinaryUser::HandOverAll(pictures) &&
                AsOrdinaryUser::LetThrough(QFileInfo(pictures).absolutePath()));
        QVERIFY(ApplyWriteBlock(&WriteBlocks[block], file, folder));
        const QString failure = QStringLiteral("データを保存できませんでした。\n") + file + u'\n' +
                                QString::fromUtf8(WriteBlocks[block].reason);

        QString pointAfterFailure;
        ScriptedChildren script;
        script.then(OpenFirstSurveyByClicks)
            .then([&](QDialog* child) {
                auto* window = ShownChild<frm傾斜Input>(child);
                QVERIFY(window);
                QCOMPARE(window->ui().txt測点名->text(), QStringLiteral("BV-1"));
                QTest::mouseClick(window->ui().cmdDetail, Qt::LeftButton);
                QTest::mouseClick(window->ui().cmdCancel, Qt::LeftButton);
            })
            .then([](QDialog* child) { RenamePointByTyping(child, QStringLiteral("BV-1改")); })
            .then([&](QDialog* child) {
                auto* window = ShownChild<frm傾斜Input>(child);
                QVERIFY(window);
                pointAfterFailure = window->ui().txt測点名->text();
                QVERIFY(ApplyWriteBlock(nullptr, file, folder));  // as the file's owner
                QTest::mouseClick(window->ui().cmdCancel, Qt::LeftButton);
            });
        BoxAnswering boxes(BoxRequest::Escape, QMessageBox::Yes, PictureGroup, QStringLiteral("save-question"));
        boxes.then(QMessageBox::Ok, QStringLiteral("save-failure-%1").arg(block)).then(QMessageBox::Yes);
        {
            AsOrdinaryUser user;
            QVERIFY(user.ok());
            QTest::mouseClick(main->ui().cmdMenu_1, Qt::LeftButton);
        }
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Detail", "frm傾斜Input"}));
        QCOMPARE(boxes.text, SaveQuestion);
        QVERIFY(boxes.stayedUp);
        QCOMPARE(boxes.later.size(), 2);
        // The box breaks long lines to fit; the first line the program gave stays as it was.
        QCOMPARE(unbroken(boxes.later[0]), unbroken(failure));
        QVERIFY(boxes.later[0].startsWith(QStringLiteral("データを保存できませんでした。\n")));
        QCOMPARE(boxes.later[1], SaveQuestion);
        QCOMPARE(pointAfterFailure, QStringLiteral("BV-1改"));
        QCOMPARE(SurveyWorld::storedHeads(InclinometerKind).value(0).section(u'/', 1), QStringLiteral("BV-1改"));
    }

    // 開く with a path of more than 512 bytes typed, the survey renamed and saved, the file
    // compacted by the next start, and read back.
    void aFileBeyondTheEnginesPathLimitIsOpenedSavedAndCompacted() {
        const QString base = longFoldersBase();
        const LongFolders::Removal removal(base);
        const QString folder = LongFolders::Make(base, 600);
        QVERIFY(!folder.isEmpty());
        const QString file = folder + QStringLiteral("/赤谷地区.DKR");
        QVERIFY(QFile::copy(CurrentDataFilePath, file));
        QVERIFY(QFile::encodeName(file).size() > 512);

        {
            FileDialogTyping typing(file, 0, PictureGroup, QStringLiteral("open-long-path"));
            QTest::mouseClick(main->ui().tbToolBar->widgetForAction(main->ui().tbToolBar->button(QStringLiteral("開く"))),
                              Qt::LeftButton);
            QVERIFY(typing.seen && typing.closedByEnter);
        }
        QCOMPARE(CurrentDataFilePath, file);
        QVERIFY(main->ui().cmdMenu_1->isEnabled());
        SaveTestPicture(main.get(), PictureGroup, QStringLiteral("main-long-path"));

        RecordingUi ui;
        ScriptedChildren script;
        script.then(OpenFirstSurveyByClicks)
            .then([](QDialog* child) {
                auto* window = ShownChild<frm傾斜Input>(child);
                QVERIFY(window);
                QTest::mouseClick(window->ui().cmdDetail, Qt::LeftButton);
                QTest::mouseClick(window->ui().cmdOK, Qt::LeftButton);
            })
            .then([](QDialog* child) { RenamePointByTyping(child, QStringLiteral("BV-長")); });
        QTest::mouseClick(main->ui().cmdMenu_1, Qt::LeftButton);
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.texts(), QStringList());

        // The next start compacts a file last changed on another day of the month.
        SaveProgramSettings();
        CloseAllDatabases();
        const QDateTime now = QDateTime::currentDateTime();
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(now.addDays(-1), QFileDevice::FileModificationTime));
        touched.close();
        QVERIFY(InitializeApplication(world->folder.programFolder()));
        QCOMPARE(CurrentDataFilePath, file);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/.赤谷地区Bak.bac")));
        QCOMPARE(QFileInfo(file).lastModified().date().day(), now.date().day());
        QCOMPARE(SurveyWorld::storedHeads(InclinometerKind).value(0).section(u'/', 1), QStringLiteral("BV-長"));
        QCOMPARE(ui.texts(), QStringList());
    }

    // 雨量データ選択 with a path typed that is longer than the system takes: the message names the
    // path and says so, and the rainfall file stays as it was.
    void aPathTooLongForTheSystemIsNamedWhenChosen() {
        const QString base = longFoldersBase();
        const LongFolders::Removal removal(base);
        const QString folder = LongFolders::Make(base, 4200);
        QVERIFY(!folder.isEmpty());
        QVERIFY(LongFolders::CopyInto(RainfallFilePath, folder, QStringLiteral("雨量.AME")));
        const QString before = RainfallFilePath;
        const QString tooLong = folder + QStringLiteral("/雨量.AME");

        FileDialogTyping typing(tooLong, 0, PictureGroup, QStringLiteral("choose-too-long"));
        BoxAnswering box(BoxRequest::Escape, QMessageBox::Ok, PictureGroup, QStringLiteral("path-too-long"));
        QTest::keyClick(main.get(), Qt::Key_F, Qt::AltModifier);
        auto* file = main->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        QTRY_VERIFY(file->isVisible());
        for (int i = 0; i < 3; ++i) QTest::keyClick(file, Qt::Key_Down);
        QCOMPARE(file->activeAction(), main->ui().mnuFileRainfallData);
        QTest::keyClick(file, Qt::Key_Return);
        QVERIFY(typing.seen && typing.closedByEnter);
        QVERIFY(box.seen);
        const QString firstLine = QStringLiteral("雨量データファイルが開けません。\n");
        const QString reason = QStringLiteral("\nパスが長すぎます。");
        QVERIFY(box.text.startsWith(firstLine) && box.text.endsWith(reason));
        const QString shown =
            unbroken(box.text.mid(firstLine.size(), box.text.size() - firstLine.size() - reason.size()));
        QVERIFY2(LongFolders::NamesLongPath(shown, tooLong), qPrintable(shown));
        QCOMPARE(box.later, QStringList());
        QCOMPARE(RainfallFilePath, before);
    }
};

QTEST_MAIN(SaveRetryQTest)
#include "SaveRetryQTest.moc"
