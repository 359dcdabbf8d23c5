#pragma once
// The program's help window: contents, keyword index and full-text search of the help
// collection on the left, the page on the right. One window serves the whole program.

#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
public:
    // Opens the collection read-only.
    explicit HelpWindow(const QString& collectionFile, QWidget* parent = nullptr);
    ~HelpWindow() override;

    bool isUsable() const { return m_usable; }
    QString collectionFile() const { return m_collection; }

    // The tabs: 0 目次, 1 キーワード, 2 検索.
    void showContents();
    void showIndex(const QString& keyword);
    void showPage(const QUrl& url);
    // Searches the pages for every word and lists them on the search tab; answers the count.
    int search(const QString& words);

    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* keywordEdit() const { return m_keyword; }
    QListWidget* searchResults() const { return m_results; }
    QTextBrowser* browser() const { return m_browser; }
    QHelpEngine* engine() const { return m_engine; }

protected:
    // Where the page hands the focus on once Tab has walked past its last link (or Shift+Tab past its first): the
    // next (previous) control of the window's tab order.
    bool focusNextPrevChild(bool next) override;

private:
    void showFailure(const QString& helpFile);
    QString m_collection;
    QHelpEngine* m_engine = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_keyword = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QListWidget* m_results = nullptr;
    QTextBrowser* m_browser = nullptr;
    bool m_usable = false;
};
