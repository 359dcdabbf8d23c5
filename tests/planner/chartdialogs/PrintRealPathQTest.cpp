// The print dialogs through the program's own path: the main window on a copy of the samples,
// the sample surveys' windows, "測定表印刷", "PDF出力" answered with a temporary file read back
// with pdfinfo and pdftotext, and "保存" leaving the print settings in the data file. Also takes
// the screenshots of every page of the chart dialogs and of both print dialogs.

#include "SurveyWorld.h"

#include "BindChartSettings.h"
#include "BindSeriesStyles.h"
#include "BoxAnswering.h"
#include "CalcSheetPrinting.h"
#include "CheckListView.h"
#include "DocumentOpener.h"
#include "FileDialogTyping.h"
#include "FileDialogs.h"
#include "FlexGrid.h"
#include "KeyedStatusBar.h"
#include "ModifierButton.h"
#include "ProgramTranslations.h"
#include "QuSub01.h"
#include "StringSub01.h"
#include "frmDataLine.h"
#include "frmGraphSetting.h"
#include "frmMain.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm傾斜Print.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "frm歪Print.h"
#include "ui_frmDataLine.h"
#include "ui_frmGraphSetting.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm傾斜Print.h"
#include "TypedText.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"
#include "ui_frm歪Print.h"

#include "TestPictures.h"

#include <QDir>
#include <QMap>
#include <functional>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Pictures of this class share one group, planner-print, so a name must differ from those of the
// other tests here or the later picture takes the earlier one's name.
void shoot(QWidget* window, const QString& name)
{
    SaveTestPicture(window, QStringLiteral("planner-print"), name);
}

// The desktop's PDF reader, recorded instead of started.
class QuietOpener final : public DocumentOpener {
public:
    // The object registers itself for as long as it lives and its destructor leaves no opener
    // registered, so two of them must not overlap: the end of one would also unregister the other.
    QuietOpener() { SetDocumentOpener(this); }
    ~QuietOpener() override { SetDocumentOpener(nullptr); }
    // Keeps the path and answers true, so the caller goes on as if a reader had started.
    bool open(const QString& filePath) override
    {
        opened << filePath;
        return true;
    }
    QStringList opened;
};

// Page sizes in points, "w x h", as pdfinfo reports them.
QStringList pageSizes(const QString& pdf)
{
    // The range options matter for the output format too: with -f and -l pdfinfo prints one
    // numbered size line per page, and the pattern below needs that number. 9999 stands above any
    // page count expected here; pdfinfo stops at the last page.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("9999"), pdf});
    // If pdfinfo is absent or fails, the output is empty and so is the list; callers compare the
    // list's size or emptiness before they rely on an entry.
    p.waitForFinished();
    // "Page    1 size: 842 x 595 pts (A4)" gives "842 x 595". The numbers stay text, so a page of
    // 841.89 points would not equal "842 x 595" in the tests.
    static const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    QStringList sizes;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (const auto m = size.match(line); m.hasMatch())
            sizes << m.captured(1) + QStringLiteral(" x ") + m.captured(2);
    return sizes;
}

// A word of a PDF page and its box, millimetres from the page's top left corner.
struct PageWord {
    QString text;
    double top = 0;
    double height = 0;
};

// The words of one page of a PDF, as pdftotext -bbox reads them.
QList<PageWord> pageWords(const QString& pdf, int page)
{
    // The folder goes away on return with the file in it. It is declared before the QFile, so the
    // file is closed before the folder is removed.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("w.html"));
    // Blocks until pdftotext ends. Its exit code is not looked at: a failed run leaves no file to
    // open, and the answer is then an empty list.
    QProcess::execute(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                       QString::number(page), pdf, out});
    QFile f(out);
    QList<PageWord> words;
    if (!f.open(QIODevice::ReadOnly))
        return words;
    // Captures yMin, yMax and the text; the x values must be there but are dropped. The text stays
    // as the html has it, entities not decoded.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\" xMax=\"[-\\d.]+\" yMax=\"([-\\d.]+)\">(.*)</word>"));
    // One point is 25.4 / 72, about 0.353 mm, so a yMin of 72 becomes a top of 25.4 mm.
    constexpr double mmPerPoint = 25.4 / 72;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (const auto m = word.match(line); m.hasMatch())
            words.append({m.captured(3), m.captured(1).toDouble() * mmPerPoint,
                          (m.captured(2).toDouble() - m.captured(1).toDouble()) * mmPerPoint});
    return words;
}

// The top of a text's first word on a page, millimetres from the page's top edge; -1 when absent.
double wordTop(const QString& pdf, int page, const QString& text)
{
    // The first match in pdftotext's own word order, not necessarily the topmost. A word only has
    // to contain the text, but a text with a space in it matches nothing, as words are split at
    // spaces.
    for (const PageWord& w : pageWords(pdf, page))
        if (w.text.contains(text))
            return w.top;
    // No word within the page gives a negative top, so callers can test for presence with >= 0.
    return -1;
}

// The table's font size on the first page: the height most of its numbers have, the print scale of
// 97 % undone, to a tenth.
double tableFontSize(const QString& pdf)
{
    // Only numbers with a decimal point count, such as -1.25; whole numbers, dates and headings
    // may be set in another size and would blur the result.
    static const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d+$"));
    QMap<int, int> tenths;
    // Heights are counted in tenths of a millimetre, which absorbs small rounding in the PDF. A
    // 4.5 mm font printed at 97 % is 4.365 mm high; 4.365 / 0.97 * 10 gives 45, answered as 4.5.
    for (const PageWord& w : pageWords(pdf, 1))
        if (number.match(w.text).hasMatch())
            ++tenths[qRound(w.height / 0.97 * 10)];
    // value() answers 0 for a key that is not in the map, so the first height found beats the
    // starting 0. On a tie the smaller height stays, because the map runs upwards and the
    // comparison is strict. Without any number the answer is 0.
    int most = 0;
    for (auto t = tenths.cbegin(); t != tenths.cend(); ++t)
        if (t.value() > tenths.value(most))
            most = t.key();
    return most / 10.0;
}

// Counts pages measurement by measurement rather than over the sum of the rows, since a new
// measurement starts on a new page: with 30 rows a page, two measurements of 31 rows need 4 pages,
// not 3.
int expectedPages(const SurveyRecord& survey, int rowsPerPage)
{
    int pages = 0;
    for (const MeasurementRecord& m : survey.MeasurementList.Entries())
        pages += CalcSheetPageCount(m.Rows.UpperBound(), rowsPerPage);
    return pages;
}

} // namespace

// The tests write their answers to the coming windows first and then click one command of the main
// window. That click returns only after the scripted windows have run, so the lambdas may hold the
// test's locals by reference, and the checks on files and stored data follow the click. A QVERIFY
// inside a lambda leaves just that lambda, not the test, which is why the tests also check
// afterwards which windows were opened.
class PrintRealPathQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<QuietOpener> opener;
    // Lives as long as the test object, not one test, so the PDFs of different tests and data rows
    // need different names.
    QTemporaryDir out;

    // Answers the file dialogs in order with the names given.
    QList<FileDialogRequest> asked;
    void answerFileDialogs(QStringList names)
    {
        // The lambda owns its copy of the names and shortens it with each call, hence mutable.
        // Once they are used up it answers an empty string. Requests are recorded in either case,
        // so a test can see one dialog too many.
        SetFileDialogRunner([this, names](QWidget*, const FileDialogRequest& r) mutable {
            asked << r;
            return names.isEmpty() ? QString() : names.takeFirst();
        });
    }

    // The first inclinometer survey of the list, its 測定表印刷 command and the table print dialog,
    // answered by onDialog; id takes the survey's key and surveyWindow, when given, its window.
    static void scriptTiltPrintDialog(ScriptedChildren& script, int32_t& id, QWidget** surveyWindow,
                                      std::function<void(frm傾斜Print*)> onDialog)
    {
        // The steps must stand in the order the windows open: the survey list, the survey window,
        // the print dialog.
        script
            .then(OpenFirstSurveyByOK<frm傾斜List>())
            .then([&id, surveyWindow](QDialog* child) {
                auto* window = as<frm傾斜Input>(child);
                QVERIFY(window);
                if (surveyWindow) *surveyWindow = window;
                // Read while the survey window is open, when the global holds the key of the
                // survey just chosen; the tests need it later to find the stored record.
                id = CurrentSurveyId;
                // Opens the print dialog, so the next step of the script runs inside this click;
                // the survey window is cancelled only after that dialog has closed.
                window->ui().cmdPrint->click();
                window->ui().cmdCancel->click();
            })
            .then([onDialog](QDialog* child) {
                auto* dialog = as<frm傾斜Print>(child);
                QVERIFY(dialog);
                onDialog(dialog);
            });
    }

private slots:
    void initTestCase() { InstallQtTranslations(); }  // as the program starts: Qt's own dialogs in Japanese
    void init()
    {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        InstallPrintDialogs();  // the survey world starts with empty places
        // The copied program folder must hold the report forms; checking one here makes a bad copy
        // fail at the start instead of as a missing PDF later.
        QVERIFY(QFile::exists(world->folder.programFolder() + QStringLiteral("/SheetA4Y_20.crf")));
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
        opener = std::make_unique<QuietOpener>();
        asked.clear();
    }
    void cleanup()
    {
        // The runner holds a pointer to this object and goes first; the rest is taken down in the
        // reverse order of init, the world last because the main window works on its data.
        SetFileDialogRunner(nullptr);
        opener.reset();
        main.reset();
        world.reset();
    }

    void inclinometerTablesGoToPdfOnA4AndA3AndTheSettingsAreSaved()
    {
        const QString a4 = out.filePath(QStringLiteral("傾斜A4.PDF"));
        const QString a3 = out.filePath(QStringLiteral("傾斜A3.PDF"));
        answerFileDialogs({a4, a3});
        ScriptedChildren script;
        RecordingUi ui;
        int32_t id = 0;
        QWidget* surveyWindow = nullptr;
        bool direction = false;
        scriptTiltPrintDialog(script, id, &surveyWindow, [&](frm傾斜Print* dialog) {
                auto& ui = dialog->ui();
                dialog->show();
                ui.cboSheetSize->setCurrentIndex(0);
                // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by
                // the user, so the signal is sent by hand to make the dialog react as to a real
                // pick.
                emit ui.cboSheetSize->activated(0);
                shoot(dialog, QStringLiteral("frm傾斜Print"));
                ui.cmdPDF->click();
                ui.cboSheetSize->setCurrentIndex(1);
                emit ui.cboSheetSize->activated(1);
                // Only the font size is typed. The 70 rows expected below come with the choice of
                // A3, as the 30 rows do with A4.
                ui.txtFontSize->setValue(3);
                // The opposite of what the dialog shows at first, so the stored flag can match
                // only if 保存 really wrote it.
                direction = !ui.chk方向図描画->isChecked();
                ui.chk方向図描画->click();
                ui.cmdPDF->click();
                // Saved after the second PDF, so the record must hold the A3 settings and nothing
                // of the A4 pass.
                ui.cmdSave->click();
                ui.cmdCancel->click();
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{QStringLiteral("frm傾斜List"), QStringLiteral("frm傾斜Input"),
                                             QStringLiteral("frm傾斜Print")}));
        QCOMPARE(script.owners[2], surveyWindow);  // run over the survey window
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].title, QStringLiteral("PDFファイル出力"));

        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        // With no measurement the expected page count would be 0, and the checks would say nothing
        // about the tables.
        QVERIFY(stored.MeasurementList.UpperBound() >= 1);
        const QStringList a4Pages = pageSizes(a4);
        QCOMPARE(a4Pages.size(), expectedPages(stored, 30));
        QCOMPARE(a4Pages.first(), QStringLiteral("842 x 595"));  // A4 landscape
        const QStringList a3Pages = pageSizes(a3);
        QCOMPARE(a3Pages.size(), expectedPages(stored, 70));
        QCOMPARE(a3Pages.first(), QStringLiteral("842 x 1191"));  // A3 portrait
        for (const QString& pdf : {a4, a3}) {
            // The title must lie in the top 25 mm and the point's name below it, within 45 mm. An
            // absent word gives -1 and fails both ways: the title against 0, the name against the
            // title.
            const double title = wordTop(pdf, 1, QStringLiteral("孔内傾斜計測定表"));
            QVERIFY2(title >= 0 && title < 25, qPrintable(pdf));
            const double name = wordTop(pdf, 1, stored.Head.測点名);
            QVERIFY2(name > title && name < 45, qPrintable(pdf));
        }
        // QCOMPARE wants the same type on both sides, hence the int16_t. 1 is the index of A3 in
        // the paper list.
        QCOMPARE(stored.Detail.測定表_用紙Size, int16_t(1));
        QCOMPARE(stored.Detail.測定表_LineN, 70.0);
        QCOMPARE(stored.Detail.測定表_FontSize, 3.0);
        QCOMPARE(stored.Detail.測定表_方向図描画Fiag, direction);
    }

    // The program's own file dialog, a name typed without its extension. A file that holds the name
    // in another letter case is the file the name means: the dialog asks, and はい replaces it.
    void aTableNameTypedInThePdfDialogGetsItsExtension_data()
    {
        QTest::addColumn<QString>("present");  // a file in the folder before; empty: none
        QTest::addColumn<QString>("saved");
        // A new name gets the extension in capitals; a file already there keeps its own spelling,
        // so the second row expects 測定表b1.pdf although 測定表B1 is typed.
        QTest::newRow("a new name") << "" << QStringLiteral("測定表B1.PDF");
        QTest::newRow("a name held in another case") << QStringLiteral("測定表b1.pdf") << QStringLiteral("測定表b1.pdf");
    }
    void aTableNameTypedInThePdfDialogGetsItsExtension()
    {
        QFETCH(QString, present);
        QFETCH(QString, saved);
        // Without a runner the program shows its own file dialog, which FileDialogTyping then
        // answers with keys.
        SetFileDialogRunner(nullptr);
        const QDir documents(GetSpecialFolderPath(5));
        if (!present.isEmpty()) {
            QFile kept(documents.filePath(present));
            QVERIFY(kept.open(QIODevice::WriteOnly));
            // This text is no PDF, so pdfinfo finding pages in the file at the end proves that it
            // was replaced.
            kept.write("an earlier table");
        }
        // Taken after the earlier file is written. In the second row nothing is added to the list,
        // so a second file differing only in letter case would fail the comparison at the end.
        QStringList expectedFiles = documents.entryList(QDir::Files, QDir::Name);
        if (present.isEmpty()) expectedFiles << saved;
        expectedFiles.sort();
        ScriptedChildren script;
        RecordingUi ui;
        int32_t id = 0;
        const QString picture = present.isEmpty() ? QStringLiteral("table-pdf") : QStringLiteral("table-pdf-held");
        // Both helpers must exist before the click on the main window, since the dialogs come up
        // and close within it.
        BoxAnswering question(BoxRequest::Click, QMessageBox::Yes, QStringLiteral("filedialogs"),
                              picture + QStringLiteral("-replace"));
        FileDialogTyping typing(QStringLiteral("測定表B1"), 0, QStringLiteral("filedialogs"), picture);
        scriptTiltPrintDialog(script, id, nullptr, [&](frm傾斜Print* dialog) {
                dialog->show();
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                QTest::mouseClick(dialog->ui().cmdPDF, Qt::LeftButton);
                QTest::mouseClick(dialog->ui().cmdCancel, Qt::LeftButton);
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QVERIFY(typing.seen);
        QCOMPARE(typing.title, QStringLiteral("PDFファイル出力"));
        QCOMPARE(typing.types, (QStringList{QStringLiteral("PDFファイル(*.PDF)"), QStringLiteral("すべてのﾌｧｲﾙ (*.*)")}));
        QVERIFY(typing.closedByEnter);
        QCOMPARE(ui.texts(), QStringList());
        // The question may come up only when a file is held; for a new name, being asked is a
        // failure as well.
        QCOMPARE(question.seen, !present.isEmpty());
        if (question.seen) QVERIFY2(question.text.contains(present), qPrintable(question.text));
        QCOMPARE(documents.entryList(QDir::Files, QDir::Name), expectedFiles);
        const QString pdf = documents.filePath(saved);
        QVERIFY(!pageSizes(pdf).isEmpty());
        QVERIFY(wordTop(pdf, 1, QStringLiteral("孔内傾斜計測定表")) >= 0);
    }

    void fullWidthNumbersInTheTableDialogAreRead()
    {
        ScriptedChildren script;
        RecordingUi ui;
        int32_t id = 0;
        scriptTiltPrintDialog(script, id, nullptr, [&](frm傾斜Print* dialog) {
                auto& ui = dialog->ui();
                dialog->show();
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                // The two boxes hold an int and a double and share only the QAbstractSpinBox base,
                // so one loop can type into both but the values are read separately below.
                const std::pair<QAbstractSpinBox*, QString> typed[] = {{ui.txtRows, QStringLiteral("４０")},
                                                                        {ui.txtFontSize, QStringLiteral("４．５")}};
                for (const auto& [box, text] : typed) {
                    QTest::mouseClick(box, Qt::LeftButton);
                    QVERIFY(box->hasFocus());
                    // Selecting the whole text first makes the typing replace the old number; Tab
                    // then leaves the box, which settles its value before it is read.
                    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                    typeText(box, text);
                    QTest::keyClick(box, Qt::Key_Tab);
                }
                QCOMPARE(ui.txtRows->value(), 40);
                QCOMPARE(ui.txtFontSize->value(), 4.5);
                shoot(dialog, QStringLiteral("frm傾斜Print-typed"));
                ui.cmdSave->click();
                ui.cmdCancel->click();
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.texts(), QStringList());
        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        QCOMPARE(stored.Detail.測定表_LineN, 40.0);
        QCOMPARE(stored.Detail.測定表_FontSize, 4.5);
    }

    // 行数 or 文字ｻｲｽﾞ typed over and saved at once by 保存, a picture button that takes no focus: the file
    // holds what the box shows once settled, and the next PDF is drawn with the same.
    void aSettingSavedByThePictureButtonIsWhatTheBoxShows_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");  // typed and left first
        QTest::addColumn<QString>("typed");   // then over the whole text, and 保存 clicked
        QTest::addColumn<QString>("shown");
        // The lowest value is 10 for the rows and 1.0 for the font size, so 5, an empty box and
        // 0.5 settle on those. The value typed before differs from both the typed and the shown
        // one, so saving a stale 40 or 4.5 is told apart from saving the settled value.
        QTest::newRow("行数 5 over 40") << "行数" << "40" << "5" << "10";
        QTest::newRow("行数 emptied") << "行数" << "40" << "" << "10";
        QTest::newRow("文字ｻｲｽﾞ 0.5 over 4.5") << "文字ｻｲｽﾞ" << "4.5" << "0.5" << "1.0";
        QTest::newRow("文字ｻｲｽﾞ ０．５ by the input method") << "文字ｻｲｽﾞ" << "4.5" << "０．５" << "1.0";
    }
    void aSettingSavedByThePictureButtonIsWhatTheBoxShows()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const bool rows = box == QStringLiteral("行数");
        // The row's tag is part of the name, so one row's PDF cannot pass for another's.
        const QString pdf = out.filePath(QStringLiteral("設定%1.PDF").arg(QTest::currentDataTag()));
        answerFileDialogs({pdf});
        ScriptedChildren script;
        RecordingUi ui;
        int32_t id = 0;
        QString shownOnSave, shownOnLeaving;
        scriptTiltPrintDialog(script, id, nullptr, [&](frm傾斜Print* dialog) {
                dialog->show();
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                // The casts give both branches of the conditional one common type.
                QAbstractSpinBox* spin = rows ? static_cast<QAbstractSpinBox*>(dialog->ui().txtRows)
                                              : static_cast<QAbstractSpinBox*>(dialog->ui().txtFontSize);
                // The line edit inside the box holds the text as typed, which can differ from the
                // box's value until the entry is settled.
                QLineEdit* edit = spin->findChild<QLineEdit*>();
                for (const QString& text : {before, typed}) {
                    QTest::mouseClick(edit, Qt::LeftButton);
                    QVERIFY(spin->hasFocus());
                    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                    // Deletes explicitly, because in the emptied row nothing is typed afterwards
                    // and the selected 40 would otherwise remain.
                    QTest::keyClick(edit, Qt::Key_Delete);
                    typeText(edit, text);
                    // Only the first text is settled by leaving the box. The second is still being
                    // edited when 保存 is clicked, which is the case under test; the two texts of a
                    // row must therefore differ.
                    if (text == before) QTest::keyClick(edit, Qt::Key_Tab);
                }
                QTest::mouseClick(dialog->ui().cmdSave, Qt::LeftButton);
                // Read before the Tab, so it shows whether saving itself settled the text; the
                // reading after the Tab shows that leaving the box changes nothing more.
                shownOnSave = edit->text();
                QVERIFY(spin->hasFocus());  // the picture button takes no focus
                QTest::keyClick(edit, Qt::Key_Tab);
                shownOnLeaving = edit->text();
                shoot(dialog, QStringLiteral("frm傾斜Print-saved-") + QString::fromUtf8(QTest::currentDataTag()));
                QTest::mouseClick(dialog->ui().cmdPDF, Qt::LeftButton);
                QTest::mouseClick(dialog->ui().cmdCancel, Qt::LeftButton);
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(shownOnSave, shown);
        QCOMPARE(shownOnLeaving, shown);
        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        const double value = TextToValue(shown);
        QCOMPARE(rows ? stored.Detail.測定表_LineN : stored.Detail.測定表_FontSize, value);
        // Row count and font size are both checked against the PDF in every row of data, whichever
        // of the two was typed. For 5 typed over 40, the table must run at 10 rows a page.
        QCOMPARE(pageSizes(pdf).size(), expectedPages(stored, int(stored.Detail.測定表_LineN)));
        QCOMPARE(tableFontSize(pdf), stored.Detail.測定表_FontSize);
    }

    void strainTablesGoToPdfOnA4Portrait()
    {
        const QString pdf = out.filePath(QStringLiteral("歪.PDF"));
        answerFileDialogs({pdf});
        ScriptedChildren script;
        RecordingUi ui;
        int32_t id = 0;
        script
            .then(OpenFirstSurveyByOK<frm歪List>())
            .then([&](QDialog* child) {
                auto* window = as<frm歪Input>(child);
                QVERIFY(window);
                id = CurrentSurveyId;
                // Here the print dialog is opened from the survey window's menu action, not from a
                // button; the last step of the script runs inside this call.
                window->ui().mnuPrint01->trigger();
                window->ui().cmdCancel->click();
            })
            .then([](QDialog* child) {
                auto* dialog = as<frm歪Print>(child);
                QVERIFY(dialog);
                dialog->show();
                shoot(dialog, QStringLiteral("frm歪Print"));
                dialog->ui().cmdPDF->click();
                dialog->ui().cmdCancel->click();
            });
        main->ui().cmdMenu_2->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.texts(), QStringList());
        const SurveyRecord stored = SurveyWorld::storedSurvey(StrainGaugeKind, id);
        const QStringList pages = pageSizes(pdf);
        // The test sets no row count, so 40 rows a page is what the dialog is expected to offer
        // for this survey.
        QCOMPARE(pages.size(), expectedPages(stored, 40));
        QCOMPARE(pages.first(), QStringLiteral("595 x 842"));  // A4 portrait
        const double title = wordTop(pdf, 1, QStringLiteral("パイプ歪計測定表"));
        QVERIFY(title >= 0 && title < 25);
        // Also fails when the name is absent, since -1 is never above a title found at 0 or lower
        // down.
        QVERIFY(wordTop(pdf, 1, stored.Head.測点名) > title);
    }

    void screenshotsOfTheChartDialogs()
    {
        // The sample inclinometer survey as the planner would hold it.
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QVERIFY(!heads.isEmpty());
        // A head starts with the survey's key and a colon; section takes the part before the first
        // colon, so "12:..." gives 12.
        CurrentSurveyId = heads[0].section(u':', 0, 0).toInt();
        CurrentSurvey = SurveyWorld::storedSurvey(InclinometerKind, CurrentSurveyId);
        PlannerKind = InclinometerKind;
        PlannerMeasurementCount = static_cast<int16_t>(CurrentSurvey.MeasurementList.UpperBound());
        // Emptied first so that the sheet appended below is number 1, the index used in the rest
        // of the test.
        PlannerSheets.Reset();
        GraphSheetRecord sheet;
        GraphChartRecord chart;
        chart.Title = QStringLiteral("累計変動図");
        chart.SizeX = 120;
        chart.SizeY = 150;
        chart.TitleFlag = true;
        chart.AxisY = {0, 30, 5, 2, 0, 0, 0};
        chart.AxisX = {0, 20, 5, 2, 10, 0, 0};
        chart.逓減係数 = 0.8;
        chart.影響日数 = 30;
        chart.累積雨量軸 = 3;
        // Series count from 1. The first two are switched true and the third false, so the
        // pictures show both states; the colours are palette entries 4, 5 and 6.
        for (int i = 1; i <= 3; ++i)
            chart.Series[size_t(i)] = {i < 3, i + 1, 1, PaletteColor(int16_t(i + 3)), QStringLiteral("●"), 2,
                                       PaletteColor(int16_t(i + 3))};
        sheet.Charts.Append(chart);
        sheet.DepthLines.Resize(4);
        // Four depth lines that differ in line style, line colour (1 to 4) and mark colour (5 to
        // 8), so that a row mixed up in the grid can be seen.
        for (int k = 1; k <= 4; ++k) {
            sheet.DepthLines(1, k).Line = {int16_t(k % 6), 2, PaletteColor(int16_t(k))};
            sheet.DepthLines(1, k).Mark = {QStringLiteral("▲"), 3, PaletteColor(int16_t(k + 4))};
        }
        PlannerSheets.Append(sheet);
        // A plain widget with a status bar of the expected object name and panel keys serves as
        // the dialogs' planner window. It owns the bar and is declared before the dialogs, so it
        // outlives them.
        QWidget planner;
        auto* bar = new KeyedStatusBar(&planner);
        bar->setObjectName(QStringLiteral("sbStatusBar"));
        bar->addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID: ") + QString::number(CurrentSurveyId));
        bar->addPanel(QStringLiteral("図面№"), QStringLiteral("図面№: 1"));

        const struct {
            int kind;
            bool overwrite;
            const char* name;
        } pages[] = {{0, false, "page0"}, {1, false, "page1-water"}, {2, false, "page2-rain"},
                     {3, false, "page3-kind3"}, {4, true, "page3-kind4-overlay"}, {5, false, "page3-kind5"},
                     {6, true, "page3-kind6-overlay"}};
        for (const auto& p : pages) {
            // The one chart is changed in place and bound to a new dialog in each pass, so nothing
            // the previous dialog showed carries over except through the chart itself.
            PlannerSheets[1].Charts[1].GraphType = p.kind;
            PlannerSheets[1].Charts[1].Overwrite = p.overwrite;
            frmGraphSetting dialog;
            BindChartSettings(1, 1, PlannerSheets[1].Charts[1], &planner, &dialog);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            shoot(&dialog, QStringLiteral("frmGraphSetting-") + QLatin1String(p.name));
            if (p.kind == 4) {
                frmDataLine grid;
                // The last argument picks the table of styles: true for the depth lines, false for
                // the measurements. The grid is bound while the chart dialog it belongs to is
                // still open.
                BindSeriesStyles(1, &dialog, &grid, true);
                grid.show();
                QVERIFY(QTest::qWaitForWindowExposed(&grid));
                shoot(&grid, QStringLiteral("frmDataLine-depth"));
            }
            if (p.kind == 6) {
                frmDataLine grid;
                BindSeriesStyles(1, &dialog, &grid, false);
                grid.show();
                QVERIFY(QTest::qWaitForWindowExposed(&grid));
                shoot(&grid, QStringLiteral("frmDataLine-measurement"));
            }
        }
        PlannerKind = StrainGaugeKind;
        // Overwrite keeps the value of the last pass, kind 6 with true, so this picture shows kind
        // 4 as an overlay on a strain gauge survey.
        PlannerSheets[1].Charts[1].GraphType = 4;
        frmGraphSetting strain;
        BindChartSettings(1, 1, PlannerSheets[1].Charts[1], &planner, &strain);
        strain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strain));
        shoot(&strain, QStringLiteral("frmGraphSetting-strain-kind4"));
        // These are globals of the program, not members of the world, so they are cleared by hand
        // lest a later test start with this sheet.
        PlannerSheets.Reset();
        PlannerKind = 0;
    }
};

// Runs the private slots in the order declared, with init and cleanup around every data row, so
// even the rows of one test start from a new copy of the samples.
QTEST_MAIN(PrintRealPathQTest)
#include "PrintRealPathQTest.moc"
