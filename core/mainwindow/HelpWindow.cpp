#include "HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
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
        if (m_engine && name.scheme() == QLatin1String("qthelp")) return m_engine->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* m_engine;
};

bool copyIfNewer(const QString& source, const QString& target) {
    const QFileInfo from(source), to(target);
    if (to.exists() && to.lastModified() >= from.lastModified() && to.size() == from.size()) return true;
    QFile::remove(target);
    return QFile::copy(source, target);
}

}  // namespace

QString HelpCollectionInUse(const QString& helpFile) {
    const QFileInfo info(helpFile);
    if (!info.isFile() || QFileInfo(info.absolutePath()).isWritable()) return helpFile;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help");
    QDir().mkpath(folder);
    const QString copy = folder + QLatin1Char('/') + info.fileName();
    const QString doc = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".qch");
    if (QFileInfo(doc).isFile()) copyIfNewer(doc, folder + QLatin1Char('/') + QFileInfo(doc).fileName());
    return copyIfNewer(helpFile, copy) ? copy : helpFile;
}

HelpWindow::HelpWindow(const QString& collectionFile, QWidget* parent)
    : QWidget(parent, Qt::Window), m_collection(HelpCollectionInUse(collectionFile)) {
    setWindowTitle(QStringLiteral("Kestrune ヘルプ"));
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter);

    m_tabs = new QTabWidget(splitter);
    if (QFileInfo(collectionFile).isFile()) {
        m_engine = new QHelpEngine(m_collection, this);
        m_engine->setReadOnly(false);
        m_usable = m_engine->setupData() && !m_engine->registeredDocumentations().isEmpty();
    }
    m_browser = new HelpBrowser(m_engine, splitter);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    splitter->setStretchFactor(1, 3);
    if (!m_usable) {
        showFailure(collectionFile);
        return;
    }

    QHelpContentWidget* contents = m_engine->contentWidget();
    m_tabs->addTab(contents, QStringLiteral("目次"));
    connect(contents, &QHelpContentWidget::linkActivated, this, [this](const QUrl& url) { showPage(url); });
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
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& links, const QString&) {
        if (!links.isEmpty()) showPage(links.constFirst().url);
    });

    QHelpSearchEngine* search = m_engine->searchEngine();
    auto* searchPage = new QWidget(m_tabs);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget());
    m_tabs->addTab(searchPage, QStringLiteral("検索"));
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
            [this](const QUrl& url) { showPage(url); });
    search->reindexDocumentation();

    const QString ns = m_engine->registeredDocumentations().constFirst();
    showPage(QUrl(QStringLiteral("qthelp://%1/doc/index.html").arg(ns)));
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showFailure(const QString& helpFile) {
    m_tabs->setEnabled(false);
    m_browser->setHtml(QStringLiteral("<p>ヘルプファイル[%1]を表示できません。</p>").arg(helpFile.toHtmlEscaped()));
}

void HelpWindow::showContents() {
    if (m_usable) m_tabs->setCurrentIndex(0);
}

void HelpWindow::showIndex(const QString& keyword) {
    if (!m_usable) return;
    m_tabs->setCurrentIndex(1);
    m_keyword->setText(keyword);
    m_engine->indexWidget()->filterIndices(keyword);
    m_keyword->setFocus();
}

void HelpWindow::showPage(const QUrl& url) { m_browser->setSource(url); }
