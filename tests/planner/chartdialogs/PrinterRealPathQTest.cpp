// Printing on a real print queue, on the program's own path: the main window on a copy of the samples, each output
// to a printer given by mouse and keys (測定表印刷's 印　刷 for both kinds of table, 雨量印刷's 印　刷, the planner's
// 印刷出力 and the report viewer's 印刷... through Qt's print dialog), to a print server the test starts, whose one
// printers are like real ones (PrintServer): one that cannot print to the paper's edge, one that takes custom sizes,
// one of Letter only, one of uneven margins and one that refuses jobs. Each job is read back from the server's spool
// with poppler and held against the program's PDF output of the same pages: the paper and its orientation, and every
// word of the PDF where the PDF has it, measured from the paper's edge, inside the paper; or run through a real
// queue's first filter (pdftopdf) with its options: the pages chosen, each once, on the printer's paper, every word
// inside the printable area; a document on several papers through its jobs, one per run of pages on one paper: each
// page on its own paper at 100 %, copies included. A job the server does not take is told, naming the printer and the
// server's reason.

#include "SurveyWorld.h"

#include "FileDialogs.h"
#include "FlexGrid.h"
#include "KeepingOpener.h"
#include "MeasurementWindows.h"
#include "PageOutputs.h"
#include "PrintServer.h"
#include "ProgramTranslations.h"
#include "RainfallWindows.h"
#include "ReportControl.h"
#include "ReportControlStandIn.h"
#include "ReportDocumentFile.h"
#include "ReportViewer.h"
#include "TestPictures.h"
#include "TypedText.h"
#include "frmMain.h"
#include "frmPlanGraph.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm傾斜Print.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "frm歪Print.h"
#include "frm雨量Input.h"
#include "frm雨量Print.h"
#include "ui_frmMain.h"
#include "ui_frmPlanGraph.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm傾斜Print.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"
#include "ui_frm歪Print.h"
#include "ui_frm雨量Input.h"
#include "ui_frm雨量Print.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

constexpr double Margin = PrintServer::MarginPoints;
constexpr QSizeF A4Portrait(595, 842), A4Landscape(842, 595), A3Portrait(842, 1191), A3Landscape(1191, 842);

// A word of a PDF page, its box in points from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};

// The pages of a PDF with their words, as pdftotext -bbox reads them.
QList<PdfPage> ReadPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(120000);
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">(.*)</word>"));
    QList<PdfPage> pages;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (const auto m = page.match(line); m.hasMatch())
            pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        else if (const auto w = word.match(line); w.hasMatch() && !pages.isEmpty())
            pages.last().words.append({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                                              QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return pages;
}

bool Near(const QSizeF& a, const QSizeF& b, double tolerance = 1)
{
    return qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

QString Text(const QSizeF& s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

// One printed page against the PDF output's page: the paper, then every word of the PDF where the PDF puts it,
// measured from the paper's edge (turned upright where the paper lies the other way, its top up the paper's left
// edge; when fitted, scaled into the printable area from its corner), inside the paper, or inside its printable area
// when fitted or given. Answers what differs, at most a few words of it.
QStringList ComparePage(const PdfPage& printed, const PdfPage& pdf, const QSizeF& paper, bool fitted,
                        const QMarginsF& printable = {})
{
    QStringList faults;
    if (!Near(printed.size, paper)) return {QStringLiteral("paper %1, not %2").arg(Text(printed.size), Text(paper))};
    QTransform place;
    QRectF inside = QRectF(QPointF(0, 0), paper).marginsRemoved(printable);
    const bool turned = (pdf.size.width() > pdf.size.height()) != (paper.width() > paper.height());
    if (fitted) {
        const QSizeF across = turned ? pdf.size.transposed() : pdf.size;
        inside = QRectF(QPointF(0, 0), paper).marginsRemoved(QMarginsF(Margin, Margin, Margin, Margin));
        const double scale = std::min(inside.width() / across.width(), inside.height() / across.height());
        place.translate(Margin, Margin);
        place.scale(scale, scale);
    }
    if (turned) {
        place.translate(0, pdf.size.width());
        place.rotate(-90);
    }
    constexpr double tolerance = 1;  // points
    const QRectF allowed = inside.adjusted(-tolerance, -tolerance, tolerance, tolerance);
    int missing = 0;
    for (const PdfWord& word : pdf.words) {
        const QRectF expected = place.mapRect(word.box);
        bool found = false;
        for (const PdfWord& candidate : printed.words) {
            if (candidate.text != word.text) continue;
            const QPointF d = candidate.box.center() - expected.center();
            if (qAbs(d.x()) <= tolerance && qAbs(d.y()) <= tolerance &&
                Near(candidate.box.size(), expected.size(), tolerance)) {
                found = allowed.contains(candidate.box);
                if (!found) faults << QStringLiteral("「%1」 outside the paper at %2,%3")
                                          .arg(word.text).arg(candidate.box.left()).arg(candidate.box.top());
                break;
            }
        }
        if (!found && ++missing <= 5)
            faults << QStringLiteral("「%1」 not where the PDF has it (%2,%3)").arg(word.text).arg(expected.left()).arg(
                expected.top());
    }
    if (missing > 5) faults << QStringLiteral("%1 words in all not where the PDF has them").arg(missing);
    return faults;
}

// The printers of the test's print server, the first the default: as an office has them.
QList<PrintServer::Printer> TestPrinters()
{
    const QMarginsF even(Margin, Margin, Margin, Margin);
    const PrintServer::Printer::Paper a4{QStringLiteral("A4"), A4Portrait}, a3{QStringLiteral("A3"), A3Portrait},
        letter{QStringLiteral("Letter"), {612, 792}}, legal{QStringLiteral("Legal"), {612, 1008}};
    return {PrintServer::Margined(),
            {QStringLiteral("CustomSizes"), {a4, letter, legal}, QStringLiteral("Letter"), even, {612, 1008}, true},
            {QStringLiteral("LetterOnly"), {letter}, QStringLiteral("Letter"), even, {}, true},
            {QStringLiteral("Uneven"), {a4, a3}, QStringLiteral("A4"), QMarginsF(10, 40, 20, 60), {}, true},
            {QStringLiteral("Refusing"), {a4, a3}, QStringLiteral("A4"), even, {}, false}};
}

QMarginsF MarginsOf(const QString& printer)
{
    for (const PrintServer::Printer& p : TestPrinters())
        if (p.name == printer) return p.margins;
    return {};
}

// The texts of a page's words, in order of the text.
QStringList Words(const PdfPage& page)
{
    QStringList words;
    for (const PdfWord& word : page.words) words << word.text;
    words.sort();
    return words;
}

// A page as a real queue printed it against the PDF's page: the paper, the same words, each inside the printable
// area. Answers what differs, at most a few words of it.
QStringList ComparePrintedPage(const PdfPage& printed, const PdfPage& pdf, const QSizeF& paper,
                               const QMarginsF& margins)
{
    if (!Near(printed.size, paper)) return {QStringLiteral("paper %1, not %2").arg(Text(printed.size), Text(paper))};
    QStringList faults;
    if (Words(printed) != Words(pdf))
        faults << QStringLiteral("words %1, not %2")
                      .arg(Words(printed).join(u' ').left(200), Words(pdf).join(u' ').left(200));
    constexpr double tolerance = 0.5;  // points
    const QRectF printable =
        QRectF(QPointF(0, 0), paper).marginsRemoved(margins).adjusted(-tolerance, -tolerance, tolerance, tolerance);
    for (const PdfWord& word : printed.words)
        if (!printable.contains(word.box) && faults.size() < 6)
            faults << QStringLiteral("「%1」 outside the printable area at %2,%3 - %4,%5")
                          .arg(word.text).arg(word.box.left()).arg(word.box.top()).arg(word.box.right()).arg(word.box.bottom());
    return faults;
}

// Runs steps in the next window of the class to come up modally, inside its modal run: armed just before the click
// that opens it, which returns once the window has closed. A window that does not come up, or that its steps leave
// open, is a fault (it is then closed, so that the click returns).
template <typename Window>
void OnNextModal(QStringList* faults, const QString& what, std::function<void(Window*)> steps)
{
    auto* look = new QTimer(QCoreApplication::instance());
    look->setInterval(20);
    auto turnsLeft = std::make_shared<int>(1500);  // some thirty seconds
    QObject::connect(look, &QTimer::timeout, look, [=] {
        auto* up = qobject_cast<Window*>(QApplication::activeModalWidget());
        const bool came = up && up->isVisible();
        if (!came && --*turnsLeft > 0) return;
        look->stop();
        look->deleteLater();
        if (!came) {
            *faults << what + QStringLiteral(" never came up");
            return;
        }
        const QPointer<Window> window = up;
        if (!QTest::qWaitForWindowExposed(up)) *faults << what + QStringLiteral(" is not shown");
        steps(up);
        if (window && window->isVisible()) {
            *faults << what + QStringLiteral(": still open after its steps");
            window->reject();
        }
    });
    look->start();
}

// Shows a child window that the script runs in place of its modal run, as its run would.
bool ShowChild(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowExposed(window);
}

// The first row of a list window's grid, chosen by a click on it.
void ClickFirstRow(FlexGrid* grid)
{
    const QPoint centre = grid->visualRect(grid->model()->index(0, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
}

// Picks an item of a drop-down list by keys: Home, then Down as often as given.
void PickByKeys(QComboBox* list, int index)
{
    QTest::mouseClick(list, Qt::LeftButton);  // opens its list
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // closes it, the list keeps the focus
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
}

// What the print dialog is to be told: the page range (none: all), the copies, the collation and the order.
struct PrintChoices {
    int from = 0, to = 0;
    int copies = 1;
    bool collate = true;
    bool lastFirst = false;
    QString pageList;  // ページ指定, typed
    int pageSet = 0;   // ページセット: all, odd, even
};

}  // namespace

Q_DECLARE_METATYPE(PrintChoices)

namespace {

// Answers Qt's print dialog as a user does: オプション >> pressed, on the copies page the range chosen and typed,
// the copies typed, 丁合い and 逆順 ticked or not, then 印刷 pressed; pictures of the dialog are kept.
void AnswerPrintDialog(QPrintDialog* dialog, const PrintChoices& choices, const QString& picture, QStringList* faults)
{
    QPushButton* print = nullptr;
    QPushButton* options = nullptr;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) print = qobject_cast<QPushButton*>(button);
            else if (box->buttonRole(button) == QDialogButtonBox::ResetRole || button->text().contains(QStringLiteral("オプション")))
                options = qobject_cast<QPushButton*>(button);
        }
    auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
    auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
    auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
    auto* collate = dialog->findChild<QCheckBox*>(QStringLiteral("collate"));
    auto* reverse = dialog->findChild<QCheckBox*>(QStringLiteral("reverse"));
    if (!print || !options || !range || !from || !to || !copies || !collate || !reverse) {
        *faults << QStringLiteral("the print dialog lacks its controls");
        dialog->reject();
        return;
    }
    if (choices.from > 0 || choices.copies != 1 || choices.lastFirst || !choices.pageList.isEmpty() ||
        choices.pageSet != 0) {
        QTest::mouseClick(options, Qt::LeftButton);
        if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabs"))) {
            // A picture of the other page, then the copies page.
            const int page = tabs->indexOf(copies->parentWidget()->parentWidget());
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1 - page).center());
            SaveTestPicture(dialog, QStringLiteral("printer"), picture + QStringLiteral("-options"));
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
        }
        if (!copies->isVisible()) *faults << QStringLiteral("the copies are not shown after オプション");
    }
    const auto typeInto = [](QSpinBox* box, int value) {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typeText(edit, QString::number(value));
    };
    if (choices.from > 0) {
        QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(8, range->height() / 2));
        typeInto(from, choices.from);
        typeInto(to, choices.to);
    }
    if (!choices.pageList.isEmpty()) {
        auto* listed = dialog->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
        auto* pages = dialog->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
        if (!listed || !pages) {
            *faults << QStringLiteral("the print dialog has no page list");
            dialog->reject();
            return;
        }
        QTest::mouseClick(listed, Qt::LeftButton, {}, QPoint(8, listed->height() / 2));
        QTest::mouseClick(pages, Qt::LeftButton);
        typeText(pages, choices.pageList);
    }
    if (choices.pageSet != 0) {
        auto* pageSet = dialog->findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
        if (!pageSet || !pageSet->isEnabled()) {
            *faults << QStringLiteral("the print dialog has no page set");
            dialog->reject();
            return;
        }
        PickByKeys(pageSet, choices.pageSet);
    }
    if (choices.copies != 1) typeInto(copies, choices.copies);
    for (const auto& [box, ticked] : {std::pair{collate, choices.collate}, {reverse, choices.lastFirst}})
        if (box->isVisible() && box->isChecked() != ticked)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    SaveTestPicture(dialog, QStringLiteral("printer"), picture);
    QTest::mouseClick(print, Qt::LeftButton);
}

} // namespace

class PrinterRealPathQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrintServer> server;
    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<QTemporaryDir> out;
    std::unique_ptr<KeepingOpener> opener;
    QStringList faults;

    // Clicks a button of the main window by the mouse; the windows it opens are answered by the script.
    void clickMain(QAbstractButton* button)
    {
        QVERIFY(ShowChild(main.get()));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The survey of the kind's list, the first one, opened by the list's ＯＫ.
    template <typename List>
    static ScriptedChildren::Step openFirstSurvey()
    {
        return [](QDialog* child) {
            auto* list = as<List>(child);
            QVERIFY(list);
            QVERIFY(ShowChild(list));
            ClickFirstRow(list->ui().grid観測地域);
            QTest::mouseClick(list->ui().cmdOK, Qt::LeftButton);
        };
    }

    // In the survey window: a button pressed (its dialog or window runs next), then キャンセル.
    template <typename Window, typename Button>
    static ScriptedChildren::Step pressInSurvey(Button button)
    {
        return [button](QDialog* child) {
            auto* window = as<Window>(child);
            QVERIFY(window && ShowChild(window));
            QTest::mouseClick(window->ui().*button, Qt::LeftButton);
            QTest::mouseClick(window->ui().cmdCancel, Qt::LeftButton);
        };
    }

    // In a table print dialog: the paper picked, PDF出力 (the PDF kept by the reader), then 印　刷, or プレビュー
    // answered in the viewer; キャンセル.
    template <typename Dialog>
    ScriptedChildren::Step printTables(int paper, std::function<void(Dialog*)> toPrinter)
    {
        return [this, paper, toPrinter](QDialog* child) {
            auto* dialog = as<Dialog>(child);
            QVERIFY(dialog);
            QVERIFY(ShowChild(dialog));
            if (paper >= 0) {  // the inclinometer table's A4版 or A3版
                auto* sheetSize = dialog->template findChild<QComboBox*>(QStringLiteral("cboSheetSize"));
                QVERIFY(sheetSize);
                PickByKeys(sheetSize, paper);
            }
            QTest::mouseClick(dialog->ui().cmdPDF, Qt::LeftButton);
            toPrinter(dialog);
            QTest::mouseClick(dialog->ui().cmdCancel, Qt::LeftButton);
        };
    }

    // The report viewer of a preview: 印刷... pressed and Qt's print dialog answered, then 閉じる.
    void printFromViewer(const PrintChoices& choices, const QString& picture)
    {
        OnNextModal<ReportViewer>(&faults, QStringLiteral("印刷プレビュー"), [this, choices, picture](ReportViewer* viewer) {
            SaveTestPicture(viewer, QStringLiteral("printer"), picture + QStringLiteral("-viewer"));
            OnNextModal<QPrintDialog>(&faults, QStringLiteral("印刷"), [this, choices, picture](QPrintDialog* dialog) {
                AnswerPrintDialog(dialog, choices, picture, &faults);
            });
            QTest::mouseClick(viewer->findChild<QAbstractButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
            QTest::mouseClick(viewer->findChild<QAbstractButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        });
    }

    // Runs the route of a row; answers the PDF output the job is held against.
    QString runRoute(const QString& route, int paper)
    {
        ScriptedChildren script;
        RecordingUi ui;
        SetFileDialogRunner([this](QWidget*, const FileDialogRequest&) { return out->filePath(QStringLiteral("table.PDF")); });
        QString reference;
        if (route == QStringLiteral("傾斜")) {
            script.then(openFirstSurvey<frm傾斜List>())
                .then(pressInSurvey<frm傾斜Input>(&Ui::frm傾斜Input::cmdPrint))
                .then(printTables<frm傾斜Print>(
                    paper, [](frm傾斜Print* d) { QTest::mouseClick(d->ui().cmdPrint, Qt::LeftButton); }));
            clickMain(main->ui().cmdMenu_1);
        } else if (route == QStringLiteral("歪")) {
            script.then(openFirstSurvey<frm歪List>())
                .then(pressInSurvey<frm歪Input>(&Ui::frm歪Input::cmdPrint))
                .then(printTables<frm歪Print>(
                    -1, [](frm歪Print* d) { QTest::mouseClick(d->ui().cmdPrint, Qt::LeftButton); }));
            clickMain(main->ui().cmdMenu_2);
        } else if (route == QStringLiteral("雨量")) {
            // The preview's document, kept for its PDF.
            const QString document = out->filePath(QStringLiteral("preview.Cid"));
            const auto viewer = RunReportViewer;
            RunReportViewer = [document](const QString& path) { QFile::copy(path, document); };
            script.then([](QDialog* child) {
                      auto* window = as<frm雨量Input>(child);
                      QVERIFY(window && ShowChild(window));
                      ClickFirstRow(window->ui().grid観測地域);
                      QTest::mouseClick(window->ui().cndPrint, Qt::LeftButton);
                      QTest::mouseClick(window->ui().cmdClose, Qt::LeftButton);
                  })
                .then([](QDialog* child) {
                    auto* dialog = as<frm雨量Print>(child);
                    QVERIFY(dialog && ShowChild(dialog));
                    PickByKeys(dialog->ui().cbo年, 0);  // the first year of the station's data
                    QTest::mouseClick(dialog->ui().cmdPrint, Qt::LeftButton);
                    QTest::mouseClick(dialog->ui().cmdPreview, Qt::LeftButton);
                    QTest::mouseClick(dialog->ui().cmdCancel, Qt::LeftButton);
                });
            clickMain(main->ui().cmdMenuRainfallInput);
            RunReportViewer = viewer;
            QList<RecordedPage> pages;
            QString error;
            reference = out->filePath(QStringLiteral("preview.pdf"));
            if (!ReadReportDocumentFile(document, &pages, &error) || WritePdfFile(reference, pages) != 0)
                faults << QStringLiteral("the preview's document: ") + error;
        } else {  // 図面: the planner's sheet of the first survey on the paper picked
            script.then(openFirstSurvey<frm傾斜List>())
                .then(pressInSurvey<frm傾斜Input>(&Ui::frm傾斜Input::cmdGraph))
                .then([this, paper](QDialog* child) {
                    auto* planner = as<frmPlanGraph>(child);
                    QVERIFY(planner && ShowChild(planner));
                    PickByKeys(planner->ui().cboPrintType, paper);
                    QTest::mouseClick(planner->ui().cmdPDF, Qt::LeftButton);
                    printFromViewer({}, QStringLiteral("planner-paper%1").arg(paper));
                    QTest::mouseClick(planner->ui().cmdPreview, Qt::LeftButton);
                    QTest::mouseClick(planner->ui().cmdCancel, Qt::LeftButton);
                });
            clickMain(main->ui().cmdMenu_1);
        }
        SetFileDialogRunner(nullptr);
        if (!ui.boxes.isEmpty()) faults << QStringLiteral("boxes: ") + ui.texts().join(u'\n');
        if (reference.isEmpty() && !opener->kept.isEmpty()) reference = opener->kept.last();
        return reference;
    }

    // The job as the printer's queue prints it, read by pages.
    QList<PdfPage> printedByQueue(const PrintServer::Job& job)
    {
        QString why;
        const QString printed = server->printedByQueue(job, &why);
        if (printed.isEmpty()) faults << why;
        return printed.isEmpty() ? QList<PdfPage>() : ReadPdf(printed);
    }

    // The viewer's 印刷... whose job fails, the print dialog answered as it comes (after the step given): the failure
    // box's lines, its picture kept; a fault unless one box came up.
    QStringList printFailing(ReportViewer& viewer, const QString& picture, const std::function<void()>& first = {})
    {
        QStringList shown;
        OnNextModal<QPrintDialog>(&faults, QStringLiteral("印刷"), [&](QPrintDialog* dialog) {
            if (first) first();
            OnNextModal<QMessageBox>(&faults, QStringLiteral("the failure box"), [&](QMessageBox* box) {
                SaveTestPicture(box, QStringLiteral("printer"), picture + QStringLiteral("-box"));
                shown << box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            AnswerPrintDialog(dialog, {}, picture, &faults);
        });
        QTest::mouseClick(viewer.findChild<QAbstractButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        if (shown.size() == 1) return shown.first().split(u'\n');
        faults << QStringLiteral("%1 failure boxes, not one").arg(shown.size());
        return {};
    }

    // Pages on these forms (20 A4 landscape ones without), each headed with its number (頁1 ...) and marked in its
    // lower right corner (右下).
    QList<RecordedPage> numberedPages(QStringList forms = QStringList(20, QStringLiteral("SheetA4.crf")))
    {
        ReportControlStandIn control;
        QList<RecordedPage> pages;
        control.pageObserver = [&pages](const RecordedPage& page) { pages << page; };
        if (control.startOption(1, out->filePath(QStringLiteral("numbered.pdf"))) != 0) return {};
        for (qsizetype i = 0; i < forms.size(); ++i) {
            auto page = control.openForm(QDir(world->folder.programFolder()).filePath(forms[i]));
            page->setFont(400, 800, 0, QStringLiteral("ＭＳ 明朝"), false, false, 0, 0);
            page->textBox(3000, 3000, 6000, 800, QStringLiteral("頁%1").arg(i + 1));
            page->textBox(18000, 18000, 4000, 800, QStringLiteral("右下"));
            page->printPage();
            page->close();
        }
        control.endOption();
        return pages;
    }

    // The one job the route sent to the server.
    std::optional<PrintServer::Job> newJob(qsizetype before)
    {
        const QList<PrintServer::Job> jobs = server->jobs();
        if (jobs.size() != before + 1) {
            faults << QStringLiteral("%1 jobs sent, not one").arg(jobs.size() - before);
            return std::nullopt;
        }
        return jobs.last();
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<PrintServer>(TestPrinters());
        QVERIFY2(server->started(), qPrintable(server->failure()));
        InstallQtTranslations();  // as the program starts: Qt's own dialogs in Japanese
    }
    void cleanupTestCase() { server.reset(); }
    void init()
    {
        server->makeDefault(QString::fromLatin1(PrintServer::PrinterName));
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        InstallPrintDialogs();  // the survey world starts with empty places
        InstallGraphPlanner();
        RegisterRainfallWindows();
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
        out = std::make_unique<QTemporaryDir>();
        opener = std::make_unique<KeepingOpener>(out->path());
        faults.clear();
    }
    void cleanup()
    {
        UnregisterWorkWindow(WorkWindow::RainfallInput);
        opener.reset();
        main.reset();
        world.reset();
        out.reset();
    }

    void everyPrinterPathPrintsEachPageWholeOnItsPaper_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("paper");         // the item picked in the dialog's paper list
        QTest::addColumn<QSizeF>("paperSize");  // the paper of every page of the job, points
        QTest::addColumn<QString>("media");     // the paper the job asks of the printer
        QTest::addColumn<bool>("fitted");       // the page is larger than any paper of the printer
        QTest::newRow("傾斜計 測定表 A4 landscape") << "傾斜" << 0 << A4Landscape << "A4" << false;
        QTest::newRow("傾斜計 測定表 A3 portrait") << "傾斜" << 1 << A3Portrait << "A3" << false;
        QTest::newRow("パイプ歪計 測定表 A4 portrait") << "歪" << -1 << A4Portrait << "A4" << false;
        QTest::newRow("雨量 年表 A4 portrait") << "雨量" << 0 << A4Portrait << "A4" << false;
        QTest::newRow("図面 A3 landscape through the viewer") << "図面" << 1 << A3Landscape << "A3" << false;
        QTest::newRow("図面 A2 through the viewer, fitted to A4") << "図面" << 2 << A4Portrait << "A4" << true;
    }
    void everyPrinterPathPrintsEachPageWholeOnItsPaper()
    {
        QFETCH(QString, route);
        QFETCH(int, paper);
        QFETCH(QSizeF, paperSize);
        QFETCH(QString, media);
        QFETCH(bool, fitted);
        const qsizetype before = server->jobs().size();
        const QString reference = runRoute(route, paper);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const std::optional<PrintServer::Job> job = newJob(before);
        QVERIFY2(job, qPrintable(faults.join(u'\n')));
        QCOMPARE(job->name, QStringLiteral("Kestrune Document"));
        QCOMPARE(job->media, media);

        const QList<PdfPage> pdf = ReadPdf(reference);
        const QList<PdfPage> printed = ReadPdf(job->document);
        QVERIFY2(!pdf.isEmpty(), qPrintable(reference));
        QCOMPARE(printed.size(), pdf.size());
        if (!fitted) QVERIFY2(Near(pdf[0].size, paperSize), qPrintable(Text(pdf[0].size)));  // the PDF's own paper
        for (qsizetype i = 0; i < pdf.size(); ++i) {
            QVERIFY2(!pdf[i].words.isEmpty(), "the PDF's page holds words");
            const QStringList differences = ComparePage(printed[i], pdf[i], paperSize, fitted);
            QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("page %1:\n").arg(i + 1) + differences.join(u'\n')));
        }
    }

    // 測定表印刷's プレビュー, then 印刷... in the viewer: the pages, copies, collation and order chosen in Qt's print
    // dialog reach the job; the pages are those pages of the table's PDF.
    void thePrintDialogsRangeAndCopiesReachTheJob_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("lastFirst");
        QTest::newRow("pages 1 to 2, two copies collated") << 1 << 2 << 2 << true << false;
        QTest::newRow("pages 3 to 5, three copies not collated, last first") << 3 << 5 << 3 << false << true;
    }
    void thePrintDialogsRangeAndCopiesReachTheJob()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, lastFirst);
        const qsizetype before = server->jobs().size();
        ScriptedChildren script;
        RecordingUi ui;
        SetFileDialogRunner([this](QWidget*, const FileDialogRequest&) { return out->filePath(QStringLiteral("table.PDF")); });
        script.then(openFirstSurvey<frm傾斜List>())
            .then(pressInSurvey<frm傾斜Input>(&Ui::frm傾斜Input::cmdPrint))
            .then(printTables<frm傾斜Print>(0, [&](frm傾斜Print* dialog) {
                printFromViewer({from, to, copies, collate, lastFirst, {}, 0},
                                QStringLiteral("range-%1-%2-copies-%3").arg(from).arg(to).arg(copies));
                QTest::mouseClick(dialog->ui().cmdPreview, Qt::LeftButton);
            }));
        clickMain(main->ui().cmdMenu_1);
        SetFileDialogRunner(nullptr);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
        QCOMPARE(opener->kept.size(), 1);
        const std::optional<PrintServer::Job> job = newJob(before);
        QVERIFY2(job, qPrintable(faults.join(u'\n')));
        QCOMPARE(job->name, QStringLiteral("Kestrune Document"));
        QCOMPARE(job->copies, copies);
        QCOMPARE(job->collate, collate);

        const QList<PdfPage> pdf = ReadPdf(opener->kept.first());
        const QList<PdfPage> printed = ReadPdf(job->document);
        QVERIFY(pdf.size() >= to);
        QCOMPARE(printed.size(), to - from + 1);  // each page once: the server makes the copies
        for (int i = 0; i < printed.size(); ++i) {
            const int page = lastFirst ? to - i : from + i;
            const QStringList differences = ComparePage(printed[i], pdf[page - 1], A4Landscape, false);
            QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("page %1:\n").arg(page) + differences.join(u'\n')));
        }
    }

    // A job the print server does not take, from 測定表印刷's 印　刷: the failure box of the job's end names the
    // printer and the server's reason; nothing is printed, and PDF出力 still writes its file.
    void aJobTheServerRefusesIsTold()
    {
        server->makeDefault(QStringLiteral("Refusing"));
        const QString reason = server->refusal(QStringLiteral("Refusing"));
        QVERIFY2(!reason.isEmpty(), "the queue takes jobs");
        const qsizetype before = server->jobs().size();
        ScriptedChildren script;
        RecordingUi ui;
        SetFileDialogRunner([this](QWidget*, const FileDialogRequest&) { return out->filePath(QStringLiteral("table.PDF")); });
        script.then(openFirstSurvey<frm傾斜List>())
            .then(pressInSurvey<frm傾斜Input>(&Ui::frm傾斜Input::cmdPrint))
            .then(printTables<frm傾斜Print>(0, [](frm傾斜Print* dialog) {
                QTest::mouseClick(dialog->ui().cmdPrint, Qt::LeftButton);
                QTest::mouseClick(dialog->ui().cmdPDF, Qt::LeftButton);  // after the failed job, a second PDF
            }));
        clickMain(main->ui().cmdMenu_1);
        SetFileDialogRunner(nullptr);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Err:EndPrinter(印刷JOB終了処理エラー)\nRefusing\n"
                                                        "プリンタが印刷ジョブを受け付けていません。\n") +
                                         reason});
        QCOMPARE(server->jobs().size(), before);
        QCOMPARE(opener->kept.size(), 2);
        for (const QString& pdf : opener->kept) QVERIFY2(!ReadPdf(pdf).isEmpty(), qPrintable(pdf));
    }

    // The print server gone while the report viewer's print dialog is open: 印刷(P) tells that the pages were not
    // printed, on which printer and why; the viewer stays.
    void aServerGoneWhileThePrintDialogIsOpenIsTold()
    {
        PrintServer going;  // the program's print server for this test
        QVERIFY2(going.started(), qPrintable(going.failure()));
        ReportViewer viewer;
        viewer.setPages(numberedPages());
        QCOMPARE(viewer.pageCount(), 20);
        QVERIFY(ShowChild(&viewer));
        const QStringList lines = printFailing(viewer, QStringLiteral("server-gone"), [&going] { going.stop(); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("印刷できませんでした。"));
        QCOMPARE(lines[1], QString::fromLatin1(PrintServer::PrinterName));
        QCOMPARE(lines[2], QStringLiteral("印刷サーバーと通信できません。"));
        QVERIFY2(!lines[3].trimmed().isEmpty(), "the server's reason");
        QVERIFY(viewer.isVisible());
    }

    // The viewer's 印刷... on 20 pages, the pages chosen in Qt's print dialog: the job, as a real queue prints it
    // with its own options, holds those pages, each once, in the order chosen.
    void thePagesChosenArePrintedOnceInTheirOrder_data()
    {
        QTest::addColumn<PrintChoices>("choices");
        QTest::addColumn<QList<int>>("pages");
        PrintChoices listed, reversed, odd;
        listed.pageList = QStringLiteral("1,3-4");
        reversed.from = 2;
        reversed.to = 3;
        reversed.lastFirst = true;
        odd.pageSet = 1;
        odd.lastFirst = true;
        QTest::newRow("ページ指定 1,3-4") << listed << QList<int>{1, 3, 4};
        QTest::newRow("pages 2 to 3, 逆順") << reversed << QList<int>{3, 2};
        QTest::newRow("奇数ページ, 逆順") << odd << QList<int>{19, 17, 15, 13, 11, 9, 7, 5, 3, 1};
    }
    void thePagesChosenArePrintedOnceInTheirOrder()
    {
        QFETCH(PrintChoices, choices);
        QFETCH(QList<int>, pages);
        const qsizetype before = server->jobs().size();
        ReportViewer viewer;
        viewer.setPages(numberedPages());
        QCOMPARE(viewer.pageCount(), 20);
        QVERIFY(ShowChild(&viewer));
        OnNextModal<QPrintDialog>(&faults, QStringLiteral("印刷"), [&](QPrintDialog* dialog) {
            AnswerPrintDialog(dialog, choices, QStringLiteral("pages-%1").arg(pages.size()), &faults);
        });
        QTest::mouseClick(viewer.findChild<QAbstractButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const std::optional<PrintServer::Job> job = newJob(before);
        QVERIFY2(job, qPrintable(faults.join(u'\n')));
        const QList<PdfPage> printed = printedByQueue(*job);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QList<int> numbers;
        for (const PdfPage& page : printed) {
            static const QRegularExpression number(QStringLiteral("^頁(\\d+)$"));
            int found = 0;
            for (const PdfWord& word : page.words)
                if (const auto m = number.match(word.text); m.hasMatch()) found = m.captured(1).toInt();
            numbers << found;
        }
        QCOMPARE(numbers, pages);
    }

    // Printers whose papers are not the page's: one that takes custom sizes only up to Legal, one of Letter only, one
    // of uneven margins. Each job as a real queue prints it: the pages of the PDF, each on the printer's paper, with
    // every word of the PDF's page, each inside the printable area.
    void everyPageFitsThePaperThePrinterHas_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("media");
        QTest::addColumn<QSizeF>("paperSize");
        const QSizeF letter(612, 792);
        QTest::newRow("custom sizes: 傾斜計 測定表 A3, beyond Legal") << "CustomSizes" << "傾斜" << 1 << "Letter" << letter;
        QTest::newRow("custom sizes: 図面 A3 landscape through the viewer") << "CustomSizes" << "図面" << 1 << "Letter"
                                                                              << letter;
        QTest::newRow("Letter only: 傾斜計 測定表 A4 landscape") << "LetterOnly" << "傾斜" << 0 << "Letter" << letter;
        QTest::newRow("Letter only: 雨量 年表 A4 portrait") << "LetterOnly" << "雨量" << 0 << "Letter" << letter;
        QTest::newRow("uneven margins: 図面 A2 through the viewer") << "Uneven" << "図面" << 2 << "A4" << A4Portrait;
    }
    void everyPageFitsThePaperThePrinterHas()
    {
        QFETCH(QString, printer);
        QFETCH(QString, route);
        QFETCH(int, paper);
        QFETCH(QString, media);
        QFETCH(QSizeF, paperSize);
        server->makeDefault(printer);
        const qsizetype before = server->jobs().size();
        const QString reference = runRoute(route, paper);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const std::optional<PrintServer::Job> job = newJob(before);
        QVERIFY2(job, qPrintable(faults.join(u'\n')));
        QCOMPARE(job->printer, printer);
        QCOMPARE(job->media, media);
        const QList<PdfPage> pdf = ReadPdf(reference);
        const QList<PdfPage> printed = printedByQueue(*job);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY2(!pdf.isEmpty(), qPrintable(reference));
        QCOMPARE(printed.size(), pdf.size());
        for (qsizetype i = 0; i < pdf.size(); ++i) {
            QVERIFY2(!pdf[i].words.isEmpty(), "the PDF's page holds words");
            const QStringList differences = ComparePrintedPage(printed[i], pdf[i], paperSize, MarginsOf(printer));
            QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("page %1:\n").arg(i + 1) + differences.join(u'\n')));
        }
    }

    // A job of both papers in both orientations, through the report control to the default printer: the device is
    // asked and looked at page by page, and each page gets its own paper, turned its own way.
    void aJobOfMixedPagesGivesEachPageItsOwnPaper()
    {
        const qsizetype before = server->jobs().size();
        ReportControlStandIn control;  // the machine's printers: the test's server
        QList<RecordedPage> pages;
        control.pageObserver = [&pages](const RecordedPage& page) { pages << page; };
        QCOMPARE(control.printerCount(), int32_t(TestPrinters().size()));
        QCOMPARE(control.startPrinter(QString(), ReportJobName), 0);
        const QDir program(world->folder.programFolder());
        for (const char* form : {"sheetA3.crf", "sheetA4R.crf", "SheetA4.crf", "sheetA3R.crf"}) {
            auto page = control.openForm(program.filePath(QString::fromLatin1(form)));
            page->setFont(400, 800, 0, QStringLiteral("ＭＳ 明朝"), false, false, 0, 0);
            page->textBox(2000, 2000, 4000, 800, QStringLiteral("左上"));
            page->textBox(18000, 18000, 4000, 800, QStringLiteral("右下"));
            QCOMPARE(page->printPage(), 0);
            page->close();
        }
        QCOMPARE(control.endPrinter(), 0);
        // A job per run of pages on the same paper, in order: the A4 pages, upright and lying, go together.
        QStringList media;
        QList<PdfPage> printed;
        for (const PrintServer::Job& job : server->jobs().mid(before)) {
            media << job.media;
            printed << ReadPdf(job.document);
        }
        QCOMPARE(media, (QStringList{QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A3")}));
        const QString reference = out->filePath(QStringLiteral("mixed.pdf"));
        QCOMPARE(WritePdfFile(reference, pages), 0);
        const QList<PdfPage> pdf = ReadPdf(reference);
        const QList<QSizeF> papers{A3Landscape, A4Portrait, A4Landscape, A3Portrait};
        QCOMPARE(pdf.size(), papers.size());
        QCOMPARE(printed.size(), papers.size());
        for (qsizetype i = 0; i < papers.size(); ++i) {
            QCOMPARE(pdf[i].words.size(), 2);
            const QStringList differences = ComparePage(printed[i], pdf[i], papers[i], false);
            QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("page %1:\n").arg(i + 1) + differences.join(u'\n')));
        }
    }

    // The viewer's 印刷... of a document of an A4 landscape table page, an A3 portrait sheet and another A4 landscape
    // page, with the copies chosen in Qt's print dialog: each run of pages on one paper goes as a job of its own
    // paper, and the jobs as a real queue prints them give the pages in order, each on its own paper at 100 % from
    // the paper's corner (the A4 ones turned onto the upright paper), every word inside the printable area.
    void aJobOnSeveralPapersPrintsEachPageOnItsOwnPaper_data()
    {
        QTest::addColumn<PrintChoices>("choices");
        QTest::addColumn<QStringList>("media");  // of each job, in the order sent
        QTest::addColumn<int>("copies");         // of each job
        QTest::addColumn<QList<int>>("sheets");  // the pages as printed, by their number
        PrintChoices one, collated, uncollated;
        collated.copies = uncollated.copies = 2;
        uncollated.collate = false;
        const QString a4 = QStringLiteral("A4"), a3 = QStringLiteral("A3");
        QTest::newRow("one copy") << one << QStringList{a4, a3, a4} << 1 << QList<int>{1, 2, 3};
        QTest::newRow("two copies collated: the runs once per copy")
            << collated << QStringList{a4, a3, a4, a4, a3, a4} << 1 << QList<int>{1, 2, 3, 1, 2, 3};
        QTest::newRow("two copies not collated: each run twice over")
            << uncollated << QStringList{a4, a3, a4} << 2 << QList<int>{1, 1, 2, 2, 3, 3};
    }
    void aJobOnSeveralPapersPrintsEachPageOnItsOwnPaper()
    {
        QFETCH(PrintChoices, choices);
        QFETCH(QStringList, media);
        QFETCH(int, copies);
        QFETCH(QList<int>, sheets);
        const qsizetype before = server->jobs().size();
        const QList<RecordedPage> pages = numberedPages(
            {QStringLiteral("SheetA4.crf"), QStringLiteral("sheetA3R.crf"), QStringLiteral("SheetA4.crf")});
        const QString reference = out->filePath(QStringLiteral("mixed.pdf"));
        QCOMPARE(WritePdfFile(reference, pages), 0);
        const QList<PdfPage> pdf = ReadPdf(reference);
        QCOMPARE(pdf.size(), 3);
        QVERIFY(Near(pdf[0].size, A4Landscape) && Near(pdf[1].size, A3Portrait) && Near(pdf[2].size, A4Landscape));

        ReportViewer viewer;
        viewer.setPages(pages);
        QVERIFY(ShowChild(&viewer));
        OnNextModal<QPrintDialog>(&faults, QStringLiteral("印刷"), [&](QPrintDialog* dialog) {
            const QString picture = QStringLiteral("mixed-copies%1%2").arg(choices.copies).arg(
                choices.collate ? QStringLiteral("-collated") : QString());
            AnswerPrintDialog(dialog, choices, picture, &faults);
        });
        QTest::mouseClick(viewer.findChild<QAbstractButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        const QList<PrintServer::Job> jobs = server->jobs().mid(before);
        QStringList sent;
        QList<PdfPage> printed;
        for (const PrintServer::Job& job : jobs) {
            QCOMPARE(job.name, QStringLiteral("Kestrune Document"));
            QCOMPARE(job.copies, copies);
            QCOMPARE(job.state, 3);  // pending on the stopped printer: none is left held
            sent << job.media;
            printed << printedByQueue(job);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(printed.size(), sheets.size());
        const QMarginsF printable = MarginsOf(QString::fromLatin1(PrintServer::PrinterName));
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            const PdfPage& page = pdf[sheets[i] - 1];
            const QSizeF paper = Near(page.size, A3Portrait) ? A3Portrait : A4Portrait;
            const QStringList differences = ComparePage(printed[i], page, paper, false, printable);
            QVERIFY2(differences.isEmpty(),
                     qPrintable(QStringLiteral("sheet %1 (page %2):\n").arg(i + 1).arg(sheets[i]) + differences.join(u'\n')));
        }
        QCOMPARE(sent, media);
    }

    // The same document to a print server that takes no more than two jobs a printer, so that it refuses the third
    // run: 印刷(P) tells that the pages were not printed, on which printer and why, and the two runs it had taken are
    // cancelled, not printed.
    void aRefusedRunIsToldAndTheRunsTakenAreCancelled()
    {
        PrintServer full({PrintServer::Margined()}, 2);  // the program's print server for this test
        QVERIFY2(full.started(), qPrintable(full.failure()));
        ReportViewer viewer;
        viewer.setPages(numberedPages(
            {QStringLiteral("SheetA4.crf"), QStringLiteral("sheetA3R.crf"), QStringLiteral("SheetA4.crf")}));
        QVERIFY(ShowChild(&viewer));
        const QStringList lines = printFailing(viewer, QStringLiteral("refused-run"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("印刷できませんでした。"));
        QCOMPARE(lines[1], QString::fromLatin1(PrintServer::PrinterName));
        QCOMPARE(lines[2], QStringLiteral("印刷サーバーが印刷ジョブを受け付けませんでした。"));
        QVERIFY2(!lines[3].trimmed().isEmpty(), "the server's reason");
        const QList<PrintServer::Job> jobs = full.jobs();
        QCOMPARE(jobs.size(), 2);
        for (const PrintServer::Job& job : jobs) QCOMPARE(job.state, 7);  // cancelled
    }
};

QTEST_MAIN(PrinterRealPathQTest)
#include "PrinterRealPathQTest.moc"
