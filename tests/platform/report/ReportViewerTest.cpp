// The viewer, printing as vectors and the printer back-end, on the offscreen platform.

#include "BoxAnswering.h"
#include "FileDialogTyping.h"
#include "OwnSettingsFolder.h"
#include "ReportControlStandIn.h"
#include "ReportDocumentFile.h"
#include "ReportErrorCodes.h"
#include "ReportTestSupport.h"
#include "ReportViewer.h"

#include "TestPictures.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// A page whose drawing is one thick line.
RecordedPage PageWithLine(int widthMm, int heightMm, std::array<int32_t, 7> line) {
    // The style goes before the line it applies to. Its 200 is a width of 2 mm, so ink reaches 1
    // mm to either side of the line's position.
    return BlankPage(widthMm, heightMm, {Op(PageOpKind::LineStyle, {1, 200, 0}), Op(PageOpKind::Line, line)});
}

// Gives an empty path when any step fails. QSaveFile puts the file in place only on commit, so a
// half-written document is not left under the name. The name is fixed: a second call in the same
// folder replaces the first document.
QString WriteDocument(const QTemporaryDir& dir, const QList<RecordedPage>& pages) {
    const QString path = dir.filePath(QStringLiteral("PrintTemp.Cid"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !WriteReportDocument(file, pages) || !file.commit()) return {};
    return path;
}

// Stands in for a real printer by writing to a file. Full page puts the origin at the corner of
// the paper instead of at the margins, so drawn positions can be looked up directly in the
// rendered picture.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setFullPage(true);
    return printer;
}

// The title a PDF's information dictionary holds, as pdfinfo reads it.
QString PdfTitle(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String("Title:"))) return line.mid(6).trimmed();
    // No title line, or no output from pdfinfo at all, gives an empty title, which fails the
    // comparison in the test.
    return {};
}

// Asked before rendering, so that a missing tool is named in the failure instead of showing as a
// wrong page count.
bool HavePdfToCairo() { return !QStandardPaths::findExecutable(QStringLiteral("pdftocairo")).isEmpty(); }

}  // namespace

// Drives the viewer through its buttons or its methods, and the report control through a print
// job, then judges the result by the state of the widgets or by the PDF read back with the poppler
// tools. Each test works in a temporary folder of its own. Most of the expected values follow from
// the page sizes and line positions the test itself chose.
class ReportViewerTest : public QObject {
    Q_OBJECT
private slots:
    void navigatesAndZooms();
    void showsUnreadableFileInside();
    void runsModalOnTheDocument();
    // Qt Test does not run a slot ending in _data as a test: it calls it first to fill the table,
    // then runs the slot of the same name once for each row.
    void firstPageIsFittedToTheViewOnFirstShow_data();
    void firstPageIsFittedToTheViewOnFirstShow();
    void printsEachPageOnPaperOfItsOwnSizeAndOrientation();
    void printerBackEndGivesEachPageItsPaper();
    void noPrinterIsReported();
    void printJobsCarryTheProgramsDocumentName_data();
    void printJobsCarryTheProgramsDocumentName();
    void pdfTakesTheTypedNameWithItsExtension();
    void aPdfThatCannotBeSavedIsNamedInTheBox();
};

void ReportViewerTest::navigatesAndZooms() {
    QTemporaryDir dir;
    // Three different sizes, so that turning the page also changes the shape that has to be
    // fitted.
    const QString path = WriteDocument(dir, {BlankPage(297, 210), BlankPage(210, 297), BlankPage(420, 297)});
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    QVERIFY(viewer.openDocument(path));
    auto* label = viewer.findChild<QLabel*>(QStringLiteral("lblPage"));
    auto* previous = viewer.findChild<QPushButton*>(QStringLiteral("cmdPrevious"));
    auto* next = viewer.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    QVERIFY(label && previous && next);

    QCOMPARE(viewer.pageCount(), 3);
    QCOMPARE(label->text(), QStringLiteral("1 / 3"));
    QVERIFY(!previous->isEnabled());
    // Two clicks lead from the first page to the last, where the button for the next page must
    // switch itself off.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("3 / 3"));
    QVERIFY(!next->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    // The page index counts from 0 while the label counts from 1: one step back from "3 / 3" is
    // index 1.
    QCOMPARE(viewer.currentPage(), 1);

    // The page fits the window; zoom makes it larger, "全体" fits it again.
    QWidget* page = viewer.findChild<QScrollArea*>()->widget();
    // Kept as the reference: one zoom step must exceed 1.4 times this height, and fitting again
    // must return exactly this size.
    const QSize fitted = page->size();
    QVERIFY(fitted.height() <= viewer.height());
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("cmdZoomIn")), Qt::LeftButton);
    QVERIFY(page->height() > fitted.height() * 1.4);
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("cmdFit")), Qt::LeftButton);
    QCOMPARE(page->size(), fitted);
}

void ReportViewerTest::showsUnreadableFileInside() {
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("PrintTemp.Cid"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given because the data holds a zero byte, where a plain string write would
    // stop. It is 4 letters, 2 bytes and the 7 letters of "garbage", as the second escape ends at
    // the g, which is no hex digit.
    file.write("KCID\x00\x01garbage", 13);
    file.close();
    // A damaged file and a missing one must end alike: opening fails, the message is in the
    // viewer, there are no pages, and printing and paging are off. Each gets a new viewer, so
    // nothing carries over.
    for (const QString& path : {damaged, dir.filePath(QStringLiteral("missing.Cid"))}) {
        ReportViewer viewer;
        QVERIFY(!viewer.openDocument(path));
        QVERIFY(viewer.message().contains(QStringLiteral("読み込めません")));
        QCOMPARE(viewer.pageCount(), 0);
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->isEnabled());
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("cmdNext"))->isEnabled());
    }
}

void ReportViewerTest::runsModalOnTheDocument() {
    QTemporaryDir dir;
    const QString path = WriteDocument(dir, {BlankPage(297, 210), BlankPage(297, 210)});
    InstallReportViewer();
    // Stays at -1 if the timer finds no viewer, which tells that case from a viewer without pages.
    int pagesSeen = -1;
    // Must be queued before the viewer runs, because that call blocks. The timer then fires inside
    // the dialog's own event loop, reads the page count and accepts the dialog, which lets the
    // call return.
    QTimer::singleShot(0, [&] {
        auto* viewer = qobject_cast<ReportViewer*>(QApplication::activeModalWidget());
        if (!viewer) return;
        pagesSeen = viewer->pageCount();
        viewer->accept();
    });
    RunReportViewer(path);  // returns once the viewer is closed
    // The hook is global, so it is cleared to keep the viewer from staying installed for the tests
    // that follow.
    RunReportViewer = nullptr;
    QCOMPARE(pagesSeen, 2);
}

void ReportViewerTest::firstPageIsFittedToTheViewOnFirstShow_data() {
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<QSize>("window");
    // An empty QSize is not valid, so the test skips the resize and the viewer keeps the size it
    // starts with.
    QTest::newRow("A4 portrait in the default window") << 210 << 297 << QSize();
    QTest::newRow("A4 landscape in the default window") << 297 << 210 << QSize();
    // Here a wide page meets a narrow window, so the width is the tighter side.
    QTest::newRow("A3 landscape in a tall window") << 420 << 297 << QSize(500, 900);
}

// The program opens the document before the window is shown: the page still fills the view
// along its tighter side (8 px margins) and keeps its proportions.
void ReportViewerTest::firstPageIsFittedToTheViewOnFirstShow() {
    QFETCH(int, pageWidth);
    QFETCH(int, pageHeight);
    QFETCH(QSize, window);
    QTemporaryDir dir;
    const QString path = WriteDocument(dir, {BlankPage(pageWidth, pageHeight)});
    ReportViewer viewer;
    if (window.isValid()) viewer.resize(window);
    QVERIFY(viewer.openDocument(path));
    viewer.show();
    // The sizes are read only after the window is exposed, since the layout has not settled before
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));

    const QSize view = viewer.findChild<QScrollArea*>()->viewport()->size();
    const QSize page = viewer.findChild<QScrollArea*>()->widget()->size();
    // Pixels per millimetre once 8 pixels are taken off at each edge. For A4 portrait in a view of
    // 500 x 800, 484 / 210 is 2.30 and 784 / 297 is 2.64; the smaller one wins, and the page
    // becomes 500 wide and about 700 high.
    const double scale = std::min((view.width() - 16.0) / pageWidth, (view.height() - 16.0) / pageHeight);
    QVERIFY2(view.width() > 300 && view.height() > 300, "the view is laid out");
    // One pixel of difference is allowed for rounding to whole pixels.
    QVERIFY2(qAbs(page.width() - (pageWidth * scale + 16)) <= 1 && qAbs(page.height() - (pageHeight * scale + 16)) <= 1,
             qPrintable(QStringLiteral("page %1 x %2 in a view of %3 x %4")
                            .arg(page.width()).arg(page.height()).arg(view.width()).arg(view.height())));
    // One side fills the view.
    QVERIFY(page.width() >= view.width() - 1 || page.height() >= view.height() - 1);
    // A picture of the window, to look at by eye.
    SaveTestPicture(&viewer, QStringLiteral("report"), QStringLiteral("viewer-%1x%2").arg(pageWidth).arg(pageHeight));
}

// A PDF file takes paper of any size: each page gets its own, whatever paper and margins the printer
// was given, and lies on it at 100 % from the paper's corner, as in the program's own PDF.
void ReportViewerTest::printsEachPageOnPaperOfItsOwnSizeAndOrientation() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    // An A3 landscape page with a line along its right edge, then an A4 portrait page.
    ReportViewer viewer;
    // The first line stands 2 mm from the right edge of the A3 page, beyond the width of A4 in
    // either direction, so it would be lost if the printer's A4 paper were kept.
    viewer.setPages({PageWithLine(420, 297, {41800, 10000, 41800, 28000}),
                     PageWithLine(210, 297, {2000, 3000, 19000, 3000})});
    auto printer = PdfPrinter(pdf);
    // Paper and margins are set differently from the pages on purpose: printTo has to override
    // both.
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QCOMPARE(viewer.printTo(*printer), 0);
    QVERIFY2(HavePdfToCairo(), "pdftocairo (poppler-utils) is missing");

    const QList<QImage> pages = RenderPdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY(qAbs(pages[0].width() - 4200) <= 2 && qAbs(pages[0].height() - 2970) <= 2);
    QVERIFY(qAbs(pages[1].width() - 2100) <= 2 && qAbs(pages[1].height() - 2970) <= 2);
    // Position 41800 is pixel 4180, and row 1900 lies within the line's 1000 to 2800. The next
    // check is 15 pixels, or 1.5 mm, to the left, outside the 1 mm of ink on that side; a shift by
    // the 10 mm margin would fail here.
    QVERIFY(Inked(pages[0], 4180, 1900));
    QVERIFY(!Inked(pages[0], 4165, 1900));
    QVERIFY(Inked(pages[1], 1000, 300));
    QVERIFY(!Inked(pages[1], 1000, 315));
}

void ReportViewerTest::printerBackEndGivesEachPageItsPaper() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printer.pdf"));
    ReportControlStandIn control;
    control.printerNames = [] { return QStringList{QStringLiteral("Office")}; };
    // Starts as a mark that differs from the name expected later, so the comparison also proves
    // that makePrinter was called.
    QString asked = QStringLiteral("?");
    control.makePrinter = [&](const QString& name) {
        asked = name;
        return PdfPrinter(pdf);
    };
    QCOMPARE(control.printerCount(), 1);
    // A name missing from the list is refused, and the refusal must leave the control able to
    // start the job on the next line.
    QCOMPARE(control.startPrinter(QStringLiteral("Elsewhere"), QString()), ReportCode::PrinterNotFound);
    QCOMPARE(control.startPrinter(QString(), ReportJobName), 0);
    QCOMPARE(asked, QString());  // the default printer

    const QDir forms(ShippedFormsFolder());
    // Both forms are opened, printed and closed within one job, so their pages land in the same
    // PDF, each on the paper of its own form.
    auto a3 = control.openForm(forms.filePath(QStringLiteral("sheetA3.crf")));
    a3->setLineStyle(1, 50, 0);
    a3->line(40000, 28000, 41000, 28000);
    QCOMPARE(a3->printPage(), 0);
    a3->close();
    auto a4 = control.openForm(forms.filePath(QStringLiteral("sheetA4R.crf")));
    // No line style is set on this form. The checks below want ink on the line's own row and none
    // 1 mm further down.
    a4->line(2000, 28000, 19000, 28000);
    QCOMPARE(a4->printPage(), 0);
    a4->close();
    // The job has to be ended before the PDF is read back.
    QCOMPARE(control.endPrinter(), 0);
    QVERIFY2(HavePdfToCairo(), "pdftocairo (poppler-utils) is missing");

    const QList<QImage> pages = RenderPdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY(qAbs(pages[0].width() - 4200) <= 2 && qAbs(pages[0].height() - 2970) <= 2);
    QVERIFY(qAbs(pages[1].width() - 2100) <= 2 && qAbs(pages[1].height() - 2970) <= 2);
    // Position 40500 is the middle of the short line and lies beyond the width of A4, so ink here
    // needs the A3 paper.
    QVERIFY(Inked(pages[0], 4050, 2800));
    QVERIFY(Inked(pages[1], 1000, 2800));
    QVERIFY(!Inked(pages[1], 1000, 2810));
}

void ReportViewerTest::noPrinterIsReported() {
    ReportControlStandIn control;
    control.printerNames = [] { return QStringList(); };
    bool made = false;
    control.makePrinter = [&](const QString&) {
        made = true;
        return std::unique_ptr<QPrinter>();
    };
    QCOMPARE(control.printerCount(), 0);
    QCOMPARE(control.startPrinter(QString(), QString()), ReportCode::NoPrinter);
    // With no printers listed, the start must be refused before a printer is made, and no job may
    // be left open.
    QVERIFY(!made && !control.jobOpen());

    // The machine's own print system: with none installed this is the path CI takes.
    ReportControlStandIn system;
    // The skip ends the test at this point; the checks with the replaced printer list have already
    // run.
    if (!system.printerNames().isEmpty()) QSKIP("a printer is installed here");
    QCOMPARE(system.printerCount(), 0);
    QCOMPARE(system.startPrinter(QString(), QString()), ReportCode::NoPrinter);
    QVERIFY(!system.jobOpen());
}


void ReportViewerTest::printJobsCarryTheProgramsDocumentName_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("printed from the viewer") << "viewer print";
    QTest::newRow("sent to the printer by a job") << "printer job";
    QTest::newRow("written as PDF by a job") << "pdf job";
    QTest::newRow("saved as PDF from the viewer") << "viewer pdf";
}

// A printer queue names the job's file after the document name (none gives "…-job_3"), and a PDF
// reader shows the title in its title bar.
void ReportViewerTest::printJobsCarryTheProgramsDocumentName() {
    QFETCH(QString, way);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    const RecordedPage page = PageWithLine(210, 297, {2000, 3000, 19000, 3000});
    ReportViewer viewer;
    viewer.setPages({page});
    // Each way has to leave its result in the same file, so that one title check at the end serves
    // all four rows.
    if (way == QStringLiteral("viewer print")) {
        auto printer = PdfPrinter(pdf);
        QCOMPARE(viewer.printTo(*printer), 0);
    } else if (way == QStringLiteral("viewer pdf")) {
        QCOMPARE(viewer.savePdf(pdf), 0);
    } else {
        ReportControlStandIn control;
        control.printerNames = [] { return QStringList{QStringLiteral("Office")}; };
        control.makePrinter = [&](const QString&) { return PdfPrinter(pdf); };
        // Two rows share this branch. Start and end go in pairs: startPrinter with endPrinter,
        // startOption with endOption.
        const bool printer = way == QStringLiteral("printer job");
        QCOMPARE(printer ? control.startPrinter(QString(), ReportJobName) : control.startOption(1, pdf), 0);
        auto form = control.openForm(QDir(ShippedFormsFolder()).filePath(QStringLiteral("sheetA4R.crf")));
        form->line(2000, 3000, 19000, 3000);
        QCOMPARE(form->printPage(), 0);
        form->close();
        QCOMPARE(printer ? control.endPrinter() : control.endOption(), 0);
    }
    QCOMPARE(PdfTitle(pdf), QStringLiteral("Kestrune Document"));
}

void ReportViewerTest::pdfTakesTheTypedNameWithItsExtension() {
    QTemporaryDir dir;
    const OwnSettingsFolder settings(dir.filePath(QStringLiteral("settings")));  // the file dialog's history
    const QString path = WriteDocument(dir, {BlankPage(297, 210), BlankPage(210, 297)});
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    QVERIFY(viewer.openDocument(path));
    // The dialog opens on the working folder.
    const QString working = QDir::currentPath();
    // The typed name has no folder, so the working folder decides where the PDF goes.
    QVERIFY(QDir::setCurrent(dir.path()));
    // Has to exist before the click, as the dialog opens and closes while the click is being
    // handled.
    FileDialogTyping typing(QStringLiteral("報告書"), 0, QStringLiteral("filedialogs"), QStringLiteral("report-pdf"));
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("cmdSavePdf")), Qt::LeftButton);
    // Put back before the first check, because a failing QVERIFY leaves the function at once and
    // later tests would run in the temporary folder.
    QDir::setCurrent(working);
    QVERIFY(typing.seen);
    QCOMPARE(typing.title, QStringLiteral("PDF保存"));
    QCOMPARE(typing.types, QStringList{QStringLiteral("PDFファイル(*.pdf)")});
    QVERIFY(typing.closedByEnter);
    const QString pdf = dir.filePath(QStringLiteral("報告書.pdf"));
    QVERIFY(QFileInfo(pdf).isFile());
    // The extension must be part of the name written, with no second file left under the bare
    // name.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("報告書"))));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    // The word boundary keeps a count such as 20 from passing as 2.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
}

// A name typed into a folder that is not there: the box names the file that could not be saved.
void ReportViewerTest::aPdfThatCannotBeSavedIsNamedInTheBox() {
    QTemporaryDir dir;
    const OwnSettingsFolder settings(dir.filePath(QStringLiteral("settings")));
    const QString path = WriteDocument(dir, {BlankPage(210, 297)});
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    QVERIFY(viewer.openDocument(path));
    // The name is typed with its full path, so the working folder plays no part here.
    FileDialogTyping typing(dir.filePath(QStringLiteral("無い/報告書")), 0, QStringLiteral("filedialogs"),
                            QStringLiteral("report-pdf-no-folder"));
    // Also set up before the click: the warning appears after the file dialog closes, still within
    // the same click, and must be answered for the click to return.
    BoxAnswering box(BoxRequest::Click, QMessageBox::Ok, QStringLiteral("report"), QStringLiteral("pdf-not-saved"));
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("cmdSavePdf")), Qt::LeftButton);
    QVERIFY(typing.seen && typing.closedByEnter);
    QVERIFY(box.seen);
    // Line breaks are taken out first, so the check covers the wording and the full path,
    // including the added extension, but not where the text wraps.
    QCOMPARE(QString(box.text).remove(u'\n'),
             QStringLiteral("PDFファイルを保存できませんでした。") + dir.filePath(QStringLiteral("無い/報告書.pdf")));
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The failed save must not create the missing folder either.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("無い"))));
}

// Supplies main with the application object the widgets need. The .moc file is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(ReportViewerTest)
#include "ReportViewerTest.moc"
