// The boxes that tell a failure of a file, met on the program's own paths: the main window on a
// copy of the samples, the windows driven by clicks and typing, the real boxes read and
// photographed, the files read back. Each box names its file, breaks the path only after a folder
// separator, and gives the true reason: a data file replaced while it was open, a rainfall file
// without its table of days, and a path the engine cannot take through the file's folder.

#include "ClickedSurveySteps.h"

#include "BoxAnswering.h"
#include "Connection.h"
#include "DataBaseAccessRainfall.h"
#include "DatabasePasswords.h"
#include "FileDialogTyping.h"
#include "FlexGrid.h"
#include "MenuClicks.h"
#include "PathInBox.h"
#include "ProgramTranslations.h"
#include "RainfallWindows.h"
#include "ResolvingEngine.h"
#include "TestPictures.h"
#include "frmMain.h"
#include "frm傾斜Input.h"
#include "frm雨量Input.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm雨量Input.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolBar>

#include <cstdio>

namespace {

const QString PictureGroup = QStringLiteral("failure-boxes");
const QString SaveQuestion = QStringLiteral("データが変更されています。\n保存しますか？");

QString unbroken(QString text) { return text.remove(u'\n'); }

// Replaces file by a copy of itself, as `cp file copy; mv copy file` does: the same content and
// modes at the path, another file than the one opened there.
bool replaceByCopy(const QString& file) {
    const QString copy = file + QStringLiteral(".copy");
    return QFile::copy(file, copy) &&
           std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(file).constData()) == 0;
}

// The stations of the rainfall file: "key:place" in key order.
QStringList storedStations() {
    CloseAllDatabases();
    EntryList<RainfallHead> stations;
    const int32_t n = ListRainfallStations(stations, 0);
    QStringList all;
    for (int32_t i = 1; i <= n; ++i) all << QStringLiteral("%1:%2").arg(stations[i].観測ID).arg(stations[i].観測場所名);
    CloseAllDatabases();
    return all;
}

}  // namespace

class FailureBoxesQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;

    // A box's text checked as the user reads it: the program's lines in order, the path broken
    // after its separators only.
    static void verifyBox(const QString& shownText, const QString& expected, const QString& path) {
        QCOMPARE(unbroken(shownText), unbroken(expected));
        QVERIFY2(shownText.startsWith(expected.section(u'\n', 0, 0) + u'\n'), qPrintable(shownText));
        QVERIFY2(ShowsPathBrokenAtSeparators(shownText, path), qPrintable(shownText));
    }

private slots:
    void initTestCase() { InstallQtTranslations(); }
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        RegisterRainfallWindows();
        main = ShownMainWindow();
        QVERIFY(main);
    }
    void cleanup() {
        UnregisterWorkWindow(WorkWindow::RainfallInput);
        main.reset();
        world.reset();
    }

    // The data file replaced by a writable copy while the survey window has it open: the save
    // says so, naming the file; はい again stores the survey in the file now at the path.
    void aDataFileReplacedWhileOpenIsToldSoAndTheSaveTriedAgain() {
        const QString file = CurrentDataFilePath;
        const QString failure = QStringLiteral("データを保存できませんでした。\n") + file +
                                QStringLiteral("\nファイルが開かれた後で移動されたか、別のファイルに置き換えられました。");
        ScriptedChildren script;
        script.then(OpenFirstSurveyByClicks)
            .then([&](QDialog* child) {
                auto* window = ShownChild<frm傾斜Input>(child);
                QVERIFY(window);
                QVERIFY(replaceByCopy(file));
                QTest::mouseClick(window->ui().cmdDetail, Qt::LeftButton);
                QTest::mouseClick(window->ui().cmdCancel, Qt::LeftButton);
            })
            .then([](QDialog* child) { RenamePointByTyping(child, QStringLiteral("BV-1改")); })
            .then([&](QDialog* child) {
                auto* window = ShownChild<frm傾斜Input>(child);
                QVERIFY(window);
                QCOMPARE(window->ui().txt測点名->text(), QStringLiteral("BV-1改"));
                QTest::mouseClick(window->ui().cmdCancel, Qt::LeftButton);
            });
        BoxAnswering boxes(BoxRequest::Click, QMessageBox::Yes, PictureGroup, QStringLiteral("save-question"));
        boxes.then(QMessageBox::Ok, QStringLiteral("data-file-replaced")).then(QMessageBox::Yes);
        QTest::mouseClick(main->ui().cmdMenu_1, Qt::LeftButton);
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Detail", "frm傾斜Input"}));
        QCOMPARE(boxes.text, SaveQuestion);
        QCOMPARE(boxes.later.size(), 2);
        verifyBox(boxes.later.value(0), failure, file);
        QCOMPARE(boxes.later.value(1), SaveQuestion);
        QCOMPARE(SurveyWorld::storedHeads(InclinometerKind).value(0).section(u'/', 1), QStringLiteral("BV-1改"));
    }

    // A rainfall file whose table of days is gone: reading a station's days and storing a new
    // station both fail, naming the file and the missing table; the stations stay as they were.
    void aRainfallFileWithoutItsDaysNamesTheFileAndTheTable() {
        const QString file = RainfallFilePath;
        const QString reason = QStringLiteral("\nファイルに表[雨量Data]が有りません。");
        {
            CloseAllDatabases();
            kdb::Connection c;
            QVERIFY(c.Open(file, DefaultDatabasePwd) == kdb::OpenResult::Ok);
            QVERIFY(c.Execute(QStringLiteral("DROP TABLE 雨量Data")));
        }
        const QStringList stations = storedStations();
        QVERIFY(!stations.isEmpty());

        QStringList shownModes;
        ScriptedChildren script;
        script.then([&](QDialog* child) {
            auto* window = ShownChild<frm雨量Input>(child);
            QVERIFY(window);
            const Ui::frm雨量Input& u = window->ui();
            FlexGrid* list = u.grid観測地域;
            const QPoint first = list->visualRect(list->model()->index(0, 2)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
            shownModes << QString::number(window->mode());
            ClickMenuItem(u.menubar, u.mnuNewPoint);
            shownModes << QString::number(window->mode());
            QTest::mouseClick(u.txt観測地域, Qt::LeftButton);
            typeText(u.txt観測地域, QStringLiteral("湯沢観測所"));
            QTest::mouseClick(u.cmdOK, Qt::LeftButton);
            shownModes << QString::number(window->mode());
            SaveTestPicture(window, PictureGroup, QStringLiteral("rainfall-after-failures"));
            QTest::mouseClick(u.cmdCancel, Qt::LeftButton);
            QTest::mouseClick(u.cmdClose, Qt::LeftButton);
        });
        BoxAnswering boxes(BoxRequest::Click, QMessageBox::Ok, PictureGroup, QStringLiteral("rainfall-days-unreadable"));
        boxes.then(QMessageBox::Ok, QStringLiteral("rainfall-days-not-stored"));
        QTest::mouseClick(main->ui().cmdMenuRainfallInput, Qt::LeftButton);
        QCOMPARE(script.opened, QStringList{"frm雨量Input"});
        verifyBox(boxes.text, QStringLiteral("雨量データを読み込めませんでした。\n") + file + reason, file);
        QCOMPARE(boxes.later.size(), 1);
        verifyBox(boxes.later.value(0), QStringLiteral("雨量データを保存できませんでした。\n") + file + reason, file);
        // The days could not be shown, and the new station stayed on the screen, not stored.
        QCOMPARE(shownModes, (QStringList{"0", "1", "1"}));
        QCOMPARE(storedStations(), stations);
    }

    // 開く with a data file at a path beyond the engine's 512 bytes, on an engine that resolves
    // the folder's short name back to that path: the box says the path is too long.
    void aPathTheEngineCannotTakeThroughItsFolderIsTooLong() {
        QString folder = world->folder.path(QStringLiteral("地すべり観測"));
        while (QFile::encodeName(folder).size() < 600)
            folder += QStringLiteral("/観測データ%1").arg(QFile::encodeName(folder).size());
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/赤谷地区.DKR");
        QVERIFY(QFile::copy(CurrentDataFilePath, file));

        ResolvingEngine newer;
        QVERIFY(newer.ok());
        FileDialogTyping typing(file, 0, PictureGroup, QStringLiteral("open-through-folder"));
        BoxAnswering box(BoxRequest::Escape, QMessageBox::Ok, PictureGroup, QStringLiteral("path-too-long-for-engine"));
        box.pictureOver(main.get());
        QTest::mouseClick(main->ui().tbToolBar->widgetForAction(main->ui().tbToolBar->button(QStringLiteral("開く"))),
                          Qt::LeftButton);
        QVERIFY(typing.seen && typing.closedByEnter);
        QVERIFY(box.seen);
        verifyBox(box.text, QStringLiteral("データファイルが開けません。\n") + Runtime::MessagePath(file) +
                                QStringLiteral("\nパスが長すぎます。"),
                  file);
        QVERIFY(!box.stayedUp);
        QCOMPARE(box.later, QStringList());
        QCOMPARE(CurrentDataFilePath, QString());
        QVERIFY(!main->ui().cmdMenu_1->isEnabled());
    }
};

QTEST_MAIN(FailureBoxesQTest)
#include "FailureBoxesQTest.moc"
