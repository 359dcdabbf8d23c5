/*
 * Shows recorded pages one at a time in a modal dialog and sends them to a printer or a PDF file.
 * The page list, the current index and the zoom are the state; methods that change them end in
 * refresh(), which derives the drawn page, the page label and the enabled buttons from it. The
 * page view only borrows a pointer into the list, so each change of the list must be followed by
 * refresh() before the next paint. InstallReportViewer puts a function into RunReportViewer that
 * builds, fills and runs a new viewer on each call.
 */
#include "ReportViewer.h"

#include "FileFailureText.h"
#include "MessageLines.h"
#include "PageOutputs.h"
#include "PagePaper.h"
#include "PageRenderer.h"
#include "PrintedPages.h"
#include "ProgramFileDialog.h"
#include "ReportControl.h"
#include "ReportDocumentFile.h"
#include "ReportErrorCodes.h"
#include "WindowKeys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

// One page drawn on white paper, fitted to the scroll area and then zoomed.
class ReportPageView : public QWidget {
public:
    explicit ReportPageView(QWidget* parent) : QWidget(parent) {}

    // The page is borrowed and must outlive its use here; nullptr empties the view.
    void setPage(const RecordedPage* page, QSize viewport, double zoom) {
        page_ = page;
        if (!page_) {
            resize(0, 0);
            update();
            return;
        }
        const double w = page_->form.pageWidth(), h = page_->form.pageHeight();
        // The smaller ratio wins, so the whole page is visible at zoom 1. For a page of 21000 x
        // 29700 in a viewport of 816 x 616 the ratios are 800 / 21000 = 0.0381 and 600 / 29700 =
        // 0.0202; the height decides, and the view becomes 424 + 16 = 440 wide.
        const double fit = std::min((viewport.width() - 2 * Margin) / w, (viewport.height() - 2 * Margin) / h);
        // A viewport no larger than the margins gives a fit of zero or less; the floor keeps the
        // scale positive.
        scale_ = std::max(fit, 1e-4) * zoom;
        resize(int(w * scale_) + 2 * Margin, int(h * scale_) + 2 * Margin);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!page_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(Margin, Margin);
        // Filled before the painter is scaled, hence the sizes multiplied by scale_; after scale()
        // the painter works in page units, as RenderPage is given no scale of its own.
        painter.fillRect(QRectF(0, 0, page_->form.pageWidth() * scale_, page_->form.pageHeight() * scale_), Qt::white);
        painter.scale(scale_, scale_);
        RenderPage(painter, *page_);
    }

private:
    static constexpr int Margin = 8;
    const RecordedPage* page_ = nullptr;
    double scale_ = 1;
};

ReportViewer::ReportViewer(QWidget* parent) : QDialog(parent) {
    MarkProgramWindow(this, WindowHolds::NoWork);
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setModal(true);
    resize(900, 700);

    auto* buttons = new QHBoxLayout;
    // Each call also appends the button to the row, so the order of the calls is the order on
    // screen.
    auto button = [&](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    previous_ = button(QStringLiteral("cmdPrevious"), QStringLiteral("前頁"));
    next_ = button(QStringLiteral("cmdNext"), QStringLiteral("次頁"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    buttons->addWidget(pageLabel_);
    zoomOut_ = button(QStringLiteral("cmdZoomOut"), QStringLiteral("縮小"));
    fit_ = button(QStringLiteral("cmdFit"), QStringLiteral("全体"));
    zoomIn_ = button(QStringLiteral("cmdZoomIn"), QStringLiteral("拡大"));
    buttons->addStretch();
    print_ = button(QStringLiteral("cmdPrint"), QStringLiteral("印刷..."));
    save_ = button(QStringLiteral("cmdSavePdf"), QStringLiteral("PDF保存..."));
    auto* close = button(QStringLiteral("cmdClose"), QStringLiteral("閉じる"));

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setWordWrap(true);
    message_->hide();
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new ReportPageView(scroll_);
    scroll_->setWidget(view_);
    // The view sets its own size in setPage; a resizable scroll area would override it and zooming
    // would have no effect on the size.
    scroll_->setWidgetResizable(false);
    // The page is fitted to the view whenever the view takes its size, also the first time it
    // is laid out, after a document was opened in a window not yet shown.
    scroll_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(message_);
    layout->addWidget(scroll_, 1);

    connect(previous_, &QPushButton::clicked, this, [this] { previousPage(); });
    connect(next_, &QPushButton::clicked, this, [this] { nextPage(); });
    connect(zoomIn_, &QPushButton::clicked, this, [this] { setZoom(zoom_ * 1.5); });
    connect(zoomOut_, &QPushButton::clicked, this, [this] { setZoom(zoom_ / 1.5); });
    connect(fit_, &QPushButton::clicked, this, [this] { setZoom(1); });
    connect(print_, &QPushButton::clicked, this, [this] { printWithDialog(); });
    connect(save_, &QPushButton::clicked, this, [this] { saveWithDialog(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // No pages are loaded yet, so this disables every button but the close button.
    refresh();
}

ReportViewer::~ReportViewer() = default;

bool ReportViewer::openDocument(const QString& path) {
    path_ = path;
    QList<RecordedPage> pages;
    QString error;
    if (!ReadReportDocumentFile(path, &pages, &error)) {
        // The view still points into the old list until refresh() below hands it nullptr. The old
        // index and zoom may stay, as refresh() does not index an empty list and setPages() resets
        // both.
        pages_.clear();
        message_->setText(QStringLiteral("文書ファイルを読み込めません。\n%1\n(%2)").arg(path, error));
        message_->show();
        refresh();
        return false;
    }
    message_->hide();
    setPages(std::move(pages));
    return true;
}

void ReportViewer::setPages(QList<RecordedPage> pages) {
    pages_ = std::move(pages);
    // Reset before refresh(), because the old index may lie beyond the end of the new list.
    current_ = 0;
    zoom_ = 1;
    refresh();
}

// Asks isHidden() and not isVisible(), so a message is also reported while the dialog itself has
// not been shown.
QString ReportViewer::message() const { return message_->isHidden() ? QString() : message_->text(); }

void ReportViewer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    refresh();
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
    // Only watches: the event is passed on, so the scroll area still handles its own resize.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) refresh();
    return QDialog::eventFilter(watched, event);
}

void ReportViewer::showPage(int index) {
    // nextPage() and previousPage() rely on this check at both ends of the document; an index out
    // of range changes nothing.
    if (index < 0 || index >= pageCount()) return;
    current_ = index;
    refresh();
}

void ReportViewer::setZoom(double zoom) {
    // Starting from 1, six steps in reach 11.39; the seventh would be 17.09 and stops at 16.
    zoom_ = std::clamp(zoom, 0.25, 16.0);
    refresh();
}

void ReportViewer::refresh() {
    const bool any = !pages_.isEmpty();
    // The address is taken anew each time, since replacing or detaching the list moves its
    // elements.
    view_->setPage(any ? &pages_[current_] : nullptr, scroll_->viewport()->size(), zoom_);
    pageLabel_->setText(any ? QStringLiteral("%1 / %2").arg(current_ + 1).arg(pages_.size()) : QString());
    previous_->setEnabled(any && current_ > 0);
    next_->setEnabled(any && current_ + 1 < pageCount());
    for (QPushButton* b : {zoomIn_, zoomOut_, fit_, print_, save_}) b->setEnabled(any);
}

int32_t ReportViewer::printTo(QPrinter& printer, QString* failure) const {
    const QList<int> order = PrintedPageOrder(pageCount(), printer);
    // With nothing to print no job is started, and the caller sees success.
    if (order.isEmpty()) return 0;
    if (printer.docName().isEmpty()) printer.setDocName(ReportJobName);
    int32_t code = 0;
    // A statement of its own, so that code is filled before it is passed on; within a single call
    // the order in which arguments are evaluated is not fixed.
    auto output = StartPrinterOutput(printer, &code);
    return OutputPages(std::move(output), code, pages_, order, failure);
}

int32_t ReportViewer::savePdf(const QString& path) const { return WritePdfFile(path, pages_); }

void ReportViewer::printWithDialog() {
    // Declared before the dialog, which keeps a pointer to it and so must be destroyed first.
    QPrinter printer(QPrinter::HighResolution);
    SetPrintersOwnPaper(printer);  // the paper the dialog offers first
    printer.setFromTo(1, pageCount());  // the dialog's page range starts as the whole document
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    QString failure;
    if (printTo(printer, &failure) == 0) return;
    QMessageBox box(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    // The printer, and the print server's reason where it gave one.
    const QString what = failure.isEmpty() ? printer.printerName() : failure;
    const QString first = QStringLiteral("印刷できませんでした。");
    box.setText(BoxLines(box, what.isEmpty() ? first : first + u'\n' + what));
    box.exec();
}

void ReportViewer::saveWithDialog() {
    ProgramFileDialog dialog(this, QStringLiteral("PDF保存"), QStringLiteral("PDFファイル(*.pdf)|*.pdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // An accepted dialog may still name no file; constFirst() on an empty list would be invalid.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    if (savePdf(path) == 0) return;
    QMessageBox box(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    box.setText(BoxLines(box, Runtime::FileFailureText(QStringLiteral("PDFファイルを保存できませんでした。"), path)));
    box.exec();
}

void InstallReportViewer(QWidget* parent) {
    // The parent may be destroyed before a report is shown; the pointer then turns null and the
    // viewer opens without a parent.
    QPointer<QWidget> owner(parent);
    RunReportViewer = [owner](const QString& documentPath) {
        ReportViewer viewer(owner.data());
        // The result is not needed: after a failure the window still opens and shows the message.
        viewer.openDocument(documentPath);
        viewer.exec();
    };
}
