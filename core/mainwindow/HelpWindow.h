#pragma once
// The program's help window: contents, keyword index and full-text search of the help
// collection on the left, the page on the right. One window serves the whole program.

#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
public:
    // Opens the collection (a copy in the user's cache when its folder cannot be written,
    // because the search index is kept beside it).
    explicit HelpWindow(const QString& collectionFile, QWidget* parent = nullptr);
    ~HelpWindow() override;

    bool isUsable() const { return m_usable; }
    QString collectionFile() const { return m_collection; }

    // The tabs: 0 目次, 1 キーワード, 2 検索.
    void showContents();
    void showIndex(const QString& keyword);
    void showPage(const QUrl& url);

    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* keywordEdit() const { return m_keyword; }
    QTextBrowser* browser() const { return m_browser; }
    QHelpEngine* engine() const { return m_engine; }

private:
    void showFailure(const QString& helpFile);
    QString m_collection;
    QHelpEngine* m_engine = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_keyword = nullptr;
    QTextBrowser* m_browser = nullptr;
    bool m_usable = false;
};

// The collection the help window opens for helpFile: the file itself when its folder is
// writable, otherwise an up-to-date copy (with its documentation file) in the user's cache.
QString HelpCollectionInUse(const QString& helpFile);
