// The help window on the built help collection, and the About box.

#include "HelpWindow.h"
#include "HtmlHelp.h"
#include "ProgramFolderFixture.h"
#include "ProgramVersion.h"
#include "RecordingUi.h"
#include "frmAbout.h"
#include "ui_frmAbout.h"

#include <QHelpEngine>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

class HelpAndAboutTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function, when its local fixture is already destroyed. The
    // help window is shared between calls, so closing it here keeps one test's help file out of
    // the next.
    void cleanup() { CloseHelpWindow(); }

    void contentsAndIndexOpenOnTheirTabs() {
        ProgramFolderFixture world;
        const QString helpFile = world.programFolder() + QStringLiteral("/Kestrune.chm");
        HelpWindow* help = ShowHelpContents(nullptr, helpFile);
        QVERIFY(help->isUsable());
        QCOMPARE(help->tabs()->currentIndex(), 0);
        QCOMPARE(help->tabs()->tabText(1), QStringLiteral("キーワード"));
        // The page may arrive through the event loop, so the check is repeated while events are
        // processed.
        QTRY_VERIFY(help->browser()->toPlainText().contains(QStringLiteral("ひずみ観測データ処理")));

        // An empty keyword still has to switch to the keyword tab, in the same window and with an
        // empty edit field.
        HelpWindow* same = ShowHelpKeyword(nullptr, helpFile, QString());
        QCOMPARE(same, help);
        QCOMPARE(help->tabs()->currentIndex(), 1);
        QCOMPARE(help->keywordEdit()->text(), QString());

        ShowHelpKeyword(nullptr, helpFile, QStringLiteral("雨量"));
        QCOMPARE(help->keywordEdit()->text(), QStringLiteral("雨量"));
        // The page is read straight from the collection by its address, so this holds whatever the
        // browser shows at the moment.
        const QByteArray page = help->engine()->fileData(
            QUrl(QStringLiteral("qthelp://com.orvalde.kestrune/doc/rainfall.html")));
        QVERIFY(QString::fromUtf8(page).contains(QStringLiteral("雨量観測所")));
    }

    void searchFindsJapaneseAndLatinWords() {
        ProgramFolderFixture world;
        HelpWindow* help = ShowHelpContents(nullptr, world.programFolder() + QStringLiteral("/Kestrune.chm"));
        // Japanese has no blanks between words: a word inside a sentence is found.
        QCOMPARE(help->search(QStringLiteral("実効雨量")), 1);
        // Tabs count from 0: contents, keywords, search. The search call itself brings its tab to
        // the front.
        QCOMPARE(help->tabs()->currentIndex(), 2);
        QCOMPARE(help->searchResults()->item(0)->text(), QStringLiteral("雨量データ処理"));
        QCOMPARE(help->search(QStringLiteral("csv ロガー")), 1);
        QCOMPARE(help->search(QStringLiteral("存在しない語")), 0);
    }

    void missingHelpFileIsReportedInTheHelpWindow() {
        RecordingUi ui;
        // Even without a help file the caller gets a window, and the browser names the file; the
        // recorder proves that no message box came up.
        HelpWindow* help = ShowHelpContents(nullptr, QStringLiteral("/nonexistent/Kestrune.chm"));
        QVERIFY(!help->isUsable());
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Kestrune.chm")));
        QCOMPARE(ui.texts(), QStringList());
    }

    void aboutBoxTexts() {
        RecordingUi ui;
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 Kestrune"));
        QCOMPARE(about.ui().lblVersion->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + ProgramVersionText());
        QCOMPARE(about.ui().lblPlatform->text(), QStringLiteral("for Linux"));
        QCOMPARE(about.ui().lblDescription->text(),
                 QStringLiteral("孔内傾斜計 及び ひずみ計の観測データ整理を行うアプリケーションです。"));
        QCOMPARE(about.ui().cmdSysInfo->text(), QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
        QVERIFY(about.ui().aniLogo->isPlaying());

        about.show();
        about.ui().cmdSysInfo->click();
        // The click has returned and the report is still visible, so it must not run as a blocking
        // dialog. It is looked up by object name among the children of the About box.
        auto* report = about.findChild<QDialog*>(QStringLiteral("SystemInformation"));
        QVERIFY(report && report->isVisible());
        auto* text = report->findChild<QPlainTextEdit*>();
        QVERIFY(text->toPlainText().contains(QStringLiteral("Qt: ") + QString::fromLatin1(qVersion())));
        QCOMPARE(ui.texts(), QStringList());
        // The result is read after the click, because closing the dialog is what sets it.
        about.ui().cmdOK->click();
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(HelpAndAboutTest)
#include "HelpAndAboutQTest.moc"
