/*
 * Builds a help window whose tabs of contents, keywords and search results all lead to showPage,
 * which sets the browser's source; the browser then fetches qthelp pages from the help engine. The
 * constructor decides once whether the collection can be used. If not, it shows a message and
 * stops before the tabs are filled, so the engine may be null and the keyword and search controls
 * stay null. For that reason showIndex and search test m_usable first.
 */
#include "HelpWindow.h"

#include "HelpTextSearch.h"
#include "WindowKeys.h"

#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Shows qthelp:// pages from the engine; other links open nothing.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {
        setOpenExternalLinks(false);
    }
    QVariant loadResource(int type, const QUrl& name) override {
        // The null test is needed because the window passes no engine when the collection file is
        // missing.
        if (m_engine && name.scheme() == QLatin1String("qthelp")) return m_engine->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* m_engine;
};

}  // namespace

HelpWindow::HelpWindow(const QString& collectionFile, QWidget* parent)
    : QWidget(parent, Qt::Window), m_collection(collectionFile) {
    MarkProgramWindow(this, WindowHolds::NoWork);
    setWindowTitle(QStringLiteral("Kestrune ヘルプ"));
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter);

    m_tabs = new QTabWidget(splitter);
    // Without a file no engine is made. A file that fails setup, or registers no documentation,
    // leaves an engine but m_usable false.
    if (QFileInfo(collectionFile).isFile()) {
        m_engine = new QHelpEngine(m_collection, this);
        m_usable = m_engine->setupData() && !m_engine->registeredDocumentations().isEmpty();
    }
    // Created before the failure branch, since showFailure writes its message into it.
    m_browser = new HelpBrowser(m_engine, splitter);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    SetUsesTabItself(m_browser);  // Tab walks the page's links, Enter follows the one marked
    splitter->setStretchFactor(1, 3);
    if (!m_usable) {
        showFailure(collectionFile);
        return;
    }

    QHelpContentWidget* contents = m_engine->contentWidget();
    // Tabs are numbered in the order they are added; showContents, showIndex and search rely on 0,
    // 1 and 2.
    m_tabs->addTab(contents, QStringLiteral("目次"));
    connect(contents, &QHelpContentWidget::linkActivated, this, [this](const QUrl& url) { showPage(url); });
    // The engine builds the contents in the background, so the tree is expanded when the model
    // reports them ready.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents, [contents] { contents->expandAll(); });

    auto* indexPage = new QWidget(m_tabs);
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(new QLabel(QStringLiteral("キーワード:"), indexPage));
    m_keyword = new QLineEdit(indexPage);
    m_keyword->setObjectName(QStringLiteral("keywordEdit"));
    indexLayout->addWidget(m_keyword);
    QHelpIndexWidget* index = m_engine->indexWidget();
    indexLayout->addWidget(index);
    m_tabs->addTab(indexPage, QStringLiteral("キーワード"));
    connect(m_keyword, &QLineEdit::textChanged, index, [index](const QString& text) { index->filterIndices(text); });
    connect(m_keyword, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { showPage(link.url); });
    // A keyword that leads to several pages arrives here as a list, and the first one is shown.
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& links, const QString&) {
        if (!links.isEmpty()) showPage(links.constFirst().url);
    });

    auto* searchPage = new QWidget(m_tabs);
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchRow = new QHBoxLayout();
    m_searchEdit = new QLineEdit(searchPage);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    auto* searchButton = new QPushButton(QStringLiteral("検索"), searchPage);
    searchRow->addWidget(m_searchEdit);
    searchRow->addWidget(searchButton);
    searchLayout->addLayout(searchRow);
    m_results = new QListWidget(searchPage);
    m_results->setObjectName(QStringLiteral("searchResults"));
    searchLayout->addWidget(m_results);
    m_tabs->addTab(searchPage, QStringLiteral("検索"));
    connect(searchButton, &QPushButton::clicked, this, [this] { search(m_searchEdit->text()); });
    connect(m_searchEdit, &QLineEdit::returnPressed, this, [this] { search(m_searchEdit->text()); });
    connect(m_results, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toUrl()); });
    connect(m_results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toUrl()); });

    // constFirst needs a non-empty list, which m_usable has established. The start page is
    // index.html in the doc folder of that first namespace.
    const QString ns = m_engine->registeredDocumentations().constFirst();
    showPage(QUrl(QStringLiteral("qthelp://%1/doc/index.html").arg(ns)));
}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::focusNextPrevChild(bool next) { return MoveFocusByTab(this, next); }

void HelpWindow::showFailure(const QString& helpFile) {
    m_tabs->setEnabled(false);
    // The name goes into HTML, so a character such as & or < is escaped to appear literally.
    m_browser->setHtml(QStringLiteral("<p>ヘルプファイル[%1]を表示できません。</p>").arg(helpFile.toHtmlEscaped()));
}

void HelpWindow::showContents() {
    if (m_usable) m_tabs->setCurrentIndex(0);
}

void HelpWindow::showIndex(const QString& keyword) {
    if (!m_usable) return;
    m_tabs->setCurrentIndex(1);
    m_keyword->setText(keyword);
    // setText signals a change only if the text differs, so the filter is applied directly for a
    // repeated keyword.
    m_engine->indexWidget()->filterIndices(keyword);
    m_keyword->setFocus();
}

void HelpWindow::showPage(const QUrl& url) { m_browser->setSource(url); }

int HelpWindow::search(const QString& words) {
    if (!m_usable) return 0;
    m_tabs->setCurrentIndex(2);
    m_searchEdit->setText(words);
    m_results->clear();
    const QList<HelpSearchHit> hits = SearchHelpPages(*m_engine, words);
    for (const HelpSearchHit& hit : hits) {
        auto* item = new QListWidgetItem(hit.title, m_results);
        // The address is kept in the item for the click and activation handlers, which read it
        // back from the same role.
        item->setData(Qt::UserRole, hit.url);
    }
    // This notice row is not counted: the answer is still 0. A blank query leaves the list empty.
    if (hits.isEmpty() && !words.trimmed().isEmpty()) new QListWidgetItem(QStringLiteral("見つかりません"), m_results);
    return int(hits.size());
}
