#pragma once
// The report viewer: a modal window that shows the pages of a report document, one at a
// time fitted to the window, and prints them or saves them as PDF.

#include "PageDisplayList.h"

#include <QDialog>

class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class ReportPageView;

class ReportViewer : public QDialog {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Reads the document; an unreadable file leaves a message in the window.
    bool openDocument(const QString& path);
    void setPages(QList<RecordedPage> pages);

    int pageCount() const { return int(pages_.size()); }
    int currentPage() const { return current_; }  // from 0
    double zoom() const { return zoom_; }
    QString message() const;

    void showPage(int index);
    void nextPage() { showPage(current_ + 1); }
    void previousPage() { showPage(current_ - 1); }
    void setZoom(double zoom);

    // Prints the pages the printer's dialog chose as vectors, each on paper the printer has
    // (PagePaper), with the copies the printer does not make itself; a job with no name of its
    // own is named as every print job of the program. 0 or a code, and what failed in *failure.
    int32_t printTo(QPrinter& printer, QString* failure = nullptr) const;
    int32_t savePdf(const QString& path) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void printWithDialog();
    void saveWithDialog();
    void refresh();

    QList<RecordedPage> pages_;
    int current_ = 0;
    double zoom_ = 1;
    QString path_;
    ReportPageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* zoomIn_ = nullptr;
    QPushButton* zoomOut_ = nullptr;
    QPushButton* fit_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* save_ = nullptr;
};

// Installs the viewer as the program's report viewer (RunReportViewer).
void InstallReportViewer(QWidget* parent = nullptr);
