// The program's file dialogs as a user meets them on a system whose locale is not Japanese
// (run under LANG=C.UTF-8): opened from the main window's File menu on a copy of the samples,
// Japanese throughout, file kinds and dates (yyyy/MM/dd HH:mm) shown whole, closed by a click.

#include "Initialize01.h"
#include "ProgramFolderFixture.h"
#include "ProgramTranslations.h"
#include "RecordingUi.h"
#include "WaitMessage.h"
#include "frmMain.h"
#include "frmMessage.h"
#include "ui_frmMain.h"

#include "TestPictures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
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
                QTest::qWaitFor([&] { return rowOf(list, QStringLiteral("写真")) >= 0 && rowOf(list, QStringLiteral("測点A.DKR")) >= 0; }, 5000);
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
};

QTEST_MAIN(FileDialogQTest)
#include "FileDialogQTest.moc"
