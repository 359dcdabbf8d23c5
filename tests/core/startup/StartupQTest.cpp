// Start-up on a private program folder, personal folder and settings store: the first start,
// the files that are missing or of the wrong kind, the second instance and the splash wait.

#include "BoxAnswering.h"
#include "DataBase01.h"
#include "DataBaseAccessRainfall.h"
#include "GraphTypeNames.h"
#include "InformationRecords.h"
#include "Initialize01.h"
#include "InstanceLock.h"
#include "LongFolders.h"
#include "MainModule.h"
#include "ProgramTranslations.h"
#include "ProgramFolderFixture.h"
#include "ProgramFolders.h"
#include "PathInBox.h"
#include "ProgramSettings.h"
#include "RecordingUi.h"
#include "RegSub.h"
#include "SurveyDataAccess.h"
#include "WaitMessage.h"
#include "frmMain.h"
#include "frmMessage.h"
#include "frmSplash.h"

#include "TestPictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <array>
#include <vector>

namespace {
const QString Settings = QStringLiteral("Settings");

// QVERIFY returns only from this helper: a failed write marks the test as failed, but the calling
// test goes on.
void presetSetting(const QString& name, const QString& value) {
    QVERIFY(SaveRegistryString(ApplicationTitle, Settings, name, value));
}
// A value that is not stored comes back as an empty string, so comparing with QString() does not
// tell a missing value from an empty one.
QString storedSetting(const QString& name) { return GetRegistryString(ApplicationTitle, Settings, name, QString()); }
}  // namespace

// Qt Test runs the private slots one by one and feeds a slot from the rows of its _data partner
// where there is one. Tests that start the program create ProgramFolderFixture first, so that
// presets, locks and copied files land in its private folders. RecordingUi collects message boxes
// as texts, whereas BoxAnswering and the timer in the message box test deal with real ones. The
// program's own state is global and is carried from test to test, so expected paths are built from
// the current fixture.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartMakesMasterAndUsesCheckedSamples() {
        ProgramFolderFixture world;
        RecordingUi ui;
        QVERIFY(InitializeApplication(world.programFolder()));

        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(ProgramFolder, world.programFolder());
        QCOMPARE(PersonalFolder, world.documents());
        QCOMPARE(HelpFile, world.programFolder() + QStringLiteral("/Kestrune.chm"));
        QCOMPARE(MasterFilePath, world.programFolder() + QStringLiteral("/MasterKR.MKR"));
        QVERIFY(QFileInfo(MasterFilePath).isFile());
        QCOMPARE(RainfallFilePath, world.sampleFolder() + QStringLiteral("/SampleAme.AME"));
        QCOMPARE(CurrentDataFilePath, world.sampleFolder() + QStringLiteral("/SampleHizumi.DKR"));
        QVERIFY(QFileInfo(RainfallFilePath).isFile());
        QVERIFY(QFileInfo(CurrentDataFilePath).isFile());
        QCOMPARE(DataInformation.DataBaseType, DataFileType);
        QCOMPARE(RainfallInformation.DataBaseType, RainfallFileType);
        QCOMPARE(GraphTypeNames[0], QStringLiteral(" ------ "));
        QCOMPARE(GraphTypeNames[6], QStringLiteral("変動方向図"));
        // Start-up has read the kinds of the files into the information records above, but it
        // leaves no connection open behind it.
        QVERIFY(!MasterConnection.IsOpen() && !DataConnection.IsOpen() && !RainfallConnection.IsOpen());

        // The store holds the digit defaults from the first start on, but no path yet.
        QCOMPARE(storedSetting(QStringLiteral("小数桁数_入力")), QStringLiteral("2"));
        QCOMPARE(storedSetting(QStringLiteral("小数桁数_計算")), QStringLiteral("3"));
        QCOMPARE(storedSetting(QStringLiteral("マスタートデータファイル")), QString());
        QCOMPARE(storedSetting(QStringLiteral("カレントデータファイル")), QString());
    }

    void missingMasterAndTemplateEndsTheProgram() {
        ProgramFolderFixture world;
        // Start-up makes a missing master from this template. With both gone it has nothing to
        // work with, shows one critical box naming the path where the master should be, and
        // returns false.
        QVERIFY(QFile::remove(world.programFolder() + QStringLiteral("/MasterKR.db0")));
        RecordingUi ui;
        QVERIFY(!InitializeApplication(world.programFolder()));
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("マスターデータファイルが有りません。\n") + world.programFolder() +
                                         QStringLiteral("/MasterKR.MKR")});
        QCOMPARE(ui.boxes[0].style, int(vbCritical));
        QCOMPARE(ui.boxes[0].title, ApplicationTitle);
    }

    void masterOfAnotherKindEndsAndResetsTheSetting() {
        ProgramFolderFixture world;
        const QString wrongMaster = world.path(QStringLiteral("Wrong.MKR"));
        // A survey data file under a master's name: the file exists and has the right ending, so
        // only a look at its contents can refuse it.
        QVERIFY(QFile::copy(world.programFolder() + QStringLiteral("/SampleHizumi.DKR"), wrongMaster));
        presetSetting(QStringLiteral("マスタートデータファイル"), wrongMaster);
        RecordingUi ui;
        QVERIFY(!InitializeApplication(world.programFolder()));
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("マスターデータファイルが壊れています。\n") + wrongMaster});
        // The setting is reset even though start-up fails; otherwise the next start would meet the
        // same wrong file again.
        QCOMPARE(storedSetting(QStringLiteral("マスタートデータファイル")),
                 world.programFolder() + QStringLiteral("/MasterKR.MKR"));
        // The master is checked before the samples are copied, so a start that ends here leaves no
        // sample folder.
        QVERIFY(!QFileInfo::exists(world.sampleFolder()));
    }

    void missingDataFileFallsBackToTheSample() {
        ProgramFolderFixture world;
        // A path inside the fixture at which no file is ever made. Unlike a missing master, a
        // missing data file does not end the program: it is reported once, and the sample takes
        // its place.
        const QString gone = world.path(QStringLiteral("Gone.DKR"));
        presetSetting(QStringLiteral("カレントデータファイル"), gone);
        RecordingUi ui;
        QVERIFY(InitializeApplication(world.programFolder()));
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("観測データ[") + gone + QStringLiteral("]データが有りません")});
        QCOMPARE(ui.boxes[0].style, int(vbOKOnly));
        QCOMPARE(CurrentDataFilePath, world.sampleFolder() + QStringLiteral("/SampleHizumi.DKR"));
    }

    // A kept path longer than the system reaches (beyond 4096 bytes) names a file that is there,
    // but cannot be opened by that path: start-up says so as it does of a missing file, in a real
    // box whose lines break the path after its separators, and takes the sample instead.
    void aKeptPathTheSystemCannotReachIsToldAsAMissingFile_data() {
        // The columns before and after are the parts of the message around the path. The rainfall
        // message ends with the path, so its last part is empty.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("before");  // the box's text before the path
        QTest::addColumn<QString>("after");   // and after it
        QTest::addColumn<int>("icon");
        QTest::newRow("data file") << "カレントデータファイル" << "赤谷地区.DKR" << "観測データ[" << "]データが有りません"
                                   << int(QMessageBox::NoIcon);
        QTest::newRow("rainfall file") << "雨量データファイル" << "赤谷雨量.AME" << "雨量データファイルが有りません。\n"
                                       << "" << int(QMessageBox::Critical);
    }
    void aKeptPathTheSystemCannotReachIsToldAsAMissingFile() {
        QFETCH(QString, setting);
        QFETCH(QString, fileName);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, icon);
        InstallQtTranslations();
        ProgramFolderFixture world;
        const QString base = world.path(QStringLiteral("long"));
        QVERIFY(QDir().mkpath(base));
        // Declared after world, so C++ destroys it before world.
        const LongFolders::Removal removal(base);
        const QString folder = LongFolders::Make(base, 4200, QStringLiteral("地すべり観測データ"));
        QVERIFY(!folder.isEmpty());
        // The ending of the row's file name decides which sample is copied, which global is
        // checked and which list is read at the end.
        const bool rainfall = fileName.endsWith(QStringLiteral(".AME"));
        // The file has to be there, or the row would only repeat the test of a missing file. The
        // folder path alone is meant to be 4200 long, so the copy goes through LongFolders instead
        // of QFile::copy with the full path.
        QVERIFY(LongFolders::CopyInto(world.programFolder() + (rainfall ? QStringLiteral("/SampleAme.AME")
                                                                        : QStringLiteral("/SampleHizumi.DKR")),
                                      folder, fileName));
        const QString kept = folder + u'/' + fileName;
        presetSetting(setting, kept);

        // Must exist before start-up is called: a real box is modal and holds up
        // InitializeApplication until somebody clicks. Blanks in the row's name become hyphens in
        // the picture's name, as in unreachable-data-file.
        BoxAnswering box(BoxRequest::Click, QMessageBox::Ok, QStringLiteral("startup"),
                         QStringLiteral("unreachable-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY(InitializeApplication(world.programFolder()));
        QVERIFY(box.seen);
        // Line breaks are taken out of both sides, because the box adds its own within the path
        // and the rainfall message has one before it. Where the breaks fall is checked on the next
        // line.
        QCOMPARE(QString(box.text).remove(u'\n'), QString(before + Runtime::MessagePath(kept) + after).remove(u'\n'));
        QVERIFY2(ShowsPathBrokenAtSeparators(box.text, kept), qPrintable(box.text));
        // The expected text above was itself made with MessagePath, so that comparison would not
        // notice a path it had garbled. This one ties its result to the kept path.
        QVERIFY(LongFolders::NamesLongPath(Runtime::MessagePath(kept), kept));
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.later, QStringList());
        QCOMPARE(rainfall ? RainfallFilePath : CurrentDataFilePath,
                 world.sampleFolder() + (rainfall ? QStringLiteral("/SampleAme.AME") : QStringLiteral("/SampleHizumi.DKR")));
        // The sample is read back as the current file of its kind.
        if (rainfall) {
            EntryList<RainfallHead> stations;
            QVERIFY(ListRainfallStations(stations, 0) > 0);
        } else {
            EntryList<SurveyHead> heads;
            QVERIFY(ListSurveyHeads(InclinometerKind, heads, 0) > 0);
        }
        // The lists above read from the database files, so the connections are closed before the
        // fixture goes at the end of the test.
        CloseAllDatabases();
    }

    void rainfallFileOfAnotherKindIsRefused() {
        ProgramFolderFixture world;
        const QString wrong = world.path(QStringLiteral("Wrong.AME"));
        // A survey data file under a rainfall name. In contrast to a master of the wrong kind, it
        // does not stop the start: one box tells of it, and the sample becomes the rainfall file.
        QVERIFY(QFile::copy(world.programFolder() + QStringLiteral("/SampleHizumi.DKR"), wrong));
        presetSetting(QStringLiteral("雨量データファイル"), wrong);
        RecordingUi ui;
        QVERIFY(InitializeApplication(world.programFolder()));
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("雨量データファイルが壊れています。\n") + wrong});
        QCOMPARE(RainfallFilePath, world.sampleFolder() + QStringLiteral("/SampleAme.AME"));
        // Looking into the refused file must not leave its connection open.
        QVERIFY(!RainfallConnection.IsOpen());
    }

    void sampleAlreadyInDocumentsIsUsedWithoutCheck() {
        ProgramFolderFixture world;
        // Start-up has not run yet, so the folder for the samples is made here.
        QDir().mkpath(world.sampleFolder());
        // Not a database at all: a copy already there is taken as it is.
        QFile changed(world.sampleFolder() + QStringLiteral("/SampleAme.AME"));
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write("changed by the user");
        changed.close();
        RecordingUi ui;
        QVERIFY(InitializeApplication(world.programFolder()));
        // No box appears although the file is plain text, which shows that its contents were not
        // looked at. The rainfall test above shows what a checked file of the wrong kind would
        // bring.
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(RainfallFilePath, changed.fileName());
    }

    // A sample or master that is there under its name in another letter case is the file start-up
    // looks for: it is used, and no second one is copied beside it.
    void aFileHeldInAnotherLetterCaseIsUsedNotCopiedAgain_data() {
        // Each row puts one file in place beforehand under the name in held. The master is made
        // from its template, the samples from the copies in the program folder.
        QTest::addColumn<QString>("folder");  // "program" or "samples"
        QTest::addColumn<QString>("source");  // in the program folder
        QTest::addColumn<QString>("held");
        QTest::newRow("master") << "program" << "MasterKR.db0" << "masterkr.mkr";
        QTest::newRow("rainfall sample") << "samples" << "SampleAme.AME" << "sampleame.ame";
        QTest::newRow("data sample") << "samples" << "SampleHizumi.DKR" << "SAMPLEHIZUMI.dkr";
    }
    void aFileHeldInAnotherLetterCaseIsUsedNotCopiedAgain() {
        QFETCH(QString, folder);
        QFETCH(QString, source);
        QFETCH(QString, held);
        ProgramFolderFixture world;
        const QDir place(folder == QStringLiteral("program") ? world.programFolder() : world.sampleFolder());
        // Creates the QDir's own folder. The sample folder does not exist before start-up; for the
        // program folder, which is already there, this simply succeeds.
        QVERIFY(place.mkpath(QStringLiteral(".")));
        QVERIFY(QFile::copy(world.programFolder() + u'/' + source, place.filePath(held)));
        RecordingUi ui;
        QVERIFY(InitializeApplication(world.programFolder()));
        QCOMPARE(ui.texts(), QStringList());
        // One check serves all three rows: the held file has to be among the current files,
        // whichever kind it is. Its exact spelling is compared, so a path with the usual letter
        // case would fail.
        const QStringList current{MasterFilePath, RainfallFilePath, CurrentDataFilePath};
        QVERIFY2(current.contains(place.filePath(held)), qPrintable(current.join(u',')));
        QStringList twins = place.entryList(QDir::Files, QDir::Name);
        // Keeps the names that equal the held one apart from letter case. Had start-up copied
        // MasterKR.MKR beside masterkr.mkr, two names would remain and the comparison would fail.
        twins.removeIf([&](const QString& name) { return name.compare(held, Qt::CaseInsensitive) != 0; });
        QCOMPARE(twins, QStringList{held});
    }

    void secondInstanceIsRefusedBeforeTouchingAnyFile() {
        ProgramFolderFixture world;
        SingleInstanceLock first;
        // The first lock stays held until the end of the test, so the attempt with the second one
        // inside StartProgram fails, even within one process.
        QVERIFY(first.tryAcquire());
        SingleInstanceLock second;
        RecordingUi ui;
        QVERIFY(!StartProgram(second, TimeOfDaySeconds(), 0, world.programFolder()));
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("すでにこのプログラムは起動しています！")});
        QCOMPARE(ui.boxes[0].title, QStringLiteral("起動エラー"));
        QCOMPARE(ui.boxes[0].style, int(vbExclamation));
        // The lock is tried before any other work: no settings are written, no master is made from
        // the template and no personal folder is created.
        QCOMPARE(QDir(world.settingsFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QVERIFY(!QFileInfo::exists(world.programFolder() + QStringLiteral("/MasterKR.MKR")));
        QVERIFY(!QFileInfo::exists(world.documents()));
    }

    void lockLeftByACrashedInstanceIsTakenOver() {
        ProgramFolderFixture world;
        QFile stale(SingleInstanceLock::DefaultPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // A lock file written by hand with this machine's host name, and closed again before the
        // attempt. The mere presence of such a file must not keep the program from starting.
        stale.write("2147480000\nKestrune\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        SingleInstanceLock lock;
        QVERIFY(lock.tryAcquire());
    }

    void startProgramShowsTheMainWindowAndParksTheWaitMessage() {
        ProgramFolderFixture world;
        RecordingUi ui;
        SingleInstanceLock lock;
        QElapsedTimer clock;
        clock.start();
        // The clock starts before the time of day is read, so the 1.2 seconds of the splash lie
        // within the measured span.
        std::unique_ptr<frmMain> main = StartProgram(lock, TimeOfDaySeconds(), 1.2, world.programFolder());
        QVERIFY(main);
        QVERIFY(main->isVisible());
        // The splash stayed its time counted from the start, and is gone.
        QVERIFY2(clock.elapsed() >= 1150, qPrintable(QString::number(clock.elapsed())));
        // The splash is looked for by its type among all top-level windows, so one that was merely
        // hidden would be found too.
        for (QWidget* window : QApplication::topLevelWidgets()) QVERIFY(!dynamic_cast<frmSplash*>(window));
        // Qt shows its own texts and dates in Japanese; the program's numbers stay locale-free.
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QCOMPARE(QLocale().monthName(3), QStringLiteral("3月"));
        QCOMPARE(QString::number(1234.5), QStringLiteral("1234.5"));
        QCOMPARE(QStringLiteral("1234.5").toDouble(), 1234.5);
        auto* message = dynamic_cast<frmMessage*>(WaitMessageWindow);
        QVERIFY(message);
        // Parked means moved up by its own height: the bottom edge lies at 0, just above the
        // screen.
        QCOMPARE(message->y(), -message->height());
        QVERIFY(!message->isVisible());  // parked windows leave no strip on the screen
        QVERIFY(!message->Timer1()->isActive());
        // Showing brings the window back to the top it remembered, and hiding parks it again, so
        // the pair can be repeated without losing the place.
        message->表示(true);
        QCOMPARE(message->y(), message->rememberedTop());
        QVERIFY(message->isVisible());
        message->表示(false);
        QCOMPARE(message->y(), -message->height());
        QVERIFY(!message->isVisible());
        main->close();
        // Closing the main window also clears the global pointer to the wait message; the local
        // message should not be used after this point.
        QVERIFY(WaitMessageWindow == nullptr);
    }

    // A real box: Japanese buttons, and a long text in even lines the box does not wrap again.
    void messageBoxesShowJapaneseButtonsAndEvenLines() {
        InstallQtTranslations();
        const QString text = QStringLiteral("[/home/user/Documents/観測データ/赤谷地区2009年度の観測.DKR]へ書き込めません。"
                                            "(書き込みが禁止されています。)");
        QStringList buttons;
        QString shown;
        // Starts as true, so the check at the end also fails if no box or no label was found.
        bool wraps = true;
        // Queued before MsgBox is called, because that call blocks. The lambda runs in the box's
        // own event loop, reads everything it needs while the box is still there, and clicks last.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            // Qt gives the label holding a message box's text this object name.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown = label ? label->text() : QString();
            wraps = !label || label->wordWrap();
            SaveTestPicture(box, QStringLiteral("startup"), QStringLiteral("messagebox"));
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(MsgBox(text, vbYesNo | vbExclamation), int(vbNo));
        // The order of the buttons depends on the platform's style, so they are sorted before the
        // comparison.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
        // With the line breaks removed the text must be the original again: breaking it neither
        // drops nor adds a character.
        QCOMPARE(QString(shown).remove(QLatin1Char('\n')), text);
        QVERIFY2(shown.count(QLatin1Char('\n')) >= 1, qPrintable(shown));
        QVERIFY(!wraps);
        // No line may have four characters or fewer, which rules out a scrap such as a closing
        // bracket left alone at the end.
        for (const QString& line : shown.split(QLatin1Char('\n'))) QVERIFY2(line.size() > 4, qPrintable(shown));
    }

    void splashWaitEndsAfterTwoSecondsOrAtMidnight_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("now");
        QTest::addColumn<bool>("over");
        // The rows are judged by the difference now - start. 0.5 is too short, and exactly 2
        // already counts as over. Past midnight the time of day begins again, so 0.2 - 86399 =
        // -86398.8 ends the wait, whereas a small step back, 3550 - 3600 = -50, does not.
        QTest::newRow("just started") << 3600.0 << 3600.5 << false;
        QTest::newRow("two seconds passed") << 3600.0 << 3602.0 << true;
        QTest::newRow("started 23:59:59, before midnight") << 86399.0 << 86399.9 << false;
        QTest::newRow("started 23:59:59, after midnight") << 86399.0 << 0.2 << true;
        QTest::newRow("clock set back a little") << 3600.0 << 3550.0 << false;
    }
    void splashWaitEndsAfterTwoSecondsOrAtMidnight() {
        QFETCH(double, start);
        QFETCH(double, now);
        QFETCH(bool, over);
        QCOMPARE(SplashWaitOver(start, now), over);
    }

    void fileExistsRefusesWildcardsFoldersAndHiddenFiles() {
        QTemporaryDir dir;
        // Both files really exist, so a refusal of the hidden one or of a pattern cannot come from
        // a missing file: *.DKR and plain.DK? would each match plain.DKR. The files are closed as
        // f goes out of scope.
        for (const char* name : {"plain.DKR", ".hidden.DKR"}) {
            QFile f(dir.path() + u'/' + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(FileExists(dir.path() + QStringLiteral("/plain.DKR")));
        QVERIFY(!FileExists(dir.path() + QStringLiteral("/.hidden.DKR")));
        QVERIFY(!FileExists(dir.path() + QStringLiteral("/*.DKR")));
        QVERIFY(!FileExists(dir.path() + QStringLiteral("/plain.DK?")));
        // A folder is there but is no file, so it counts as not existing, like an empty name.
        QVERIFY(!FileExists(dir.path()));
        QVERIFY(!FileExists(QString()));
        QVERIFY(!FileExists(dir.path() + QStringLiteral("/missing.DKR")));
    }

    void smallHelpers() {
        QCOMPARE(TrimAtNul(QStringLiteral("abc") + QChar(0) + QStringLiteral("def")), QStringLiteral("abc"));
        // A text without a NUL gives an empty string, not the text itself; callers must pass a
        // terminated buffer.
        QCOMPARE(TrimAtNul(QStringLiteral("abc")), QString());

        std::vector<std::vector<std::array<double, 2>>> cube(2, std::vector<std::array<double, 2>>(3, {1.0, 2.0}));
        // The second argument has to match how deeply the container is nested. The cube has three
        // levels, counting the inner array, so 4 leaves it untouched, as its last element shows,
        // and 3 fills all 2 x 3 x 2 = 12 numbers.
        FillMissing(cube, 4);
        QCOMPARE(cube[1][2][1], 2.0);
        FillMissing(cube, 3);
        for (const auto& plane : cube)
            for (const auto& row : plane)
                for (double v : row) QVERIFY(IsMissing(v));
        // The same rule with one level: 1 fits a plain vector, and both numbers become missing.
        std::vector<double> line{1, 2};
        FillMissing(line, 1);
        QVERIFY(IsMissing(line[0]) && IsMissing(line[1]));
    }
};

// Supplies main with the application object that the windows in these tests need. The moc output
// is included after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(StartupTest)
#include "StartupQTest.moc"
