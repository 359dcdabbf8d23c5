#pragma once
// Full-text search of the help pages by plain substring matching, so that Japanese text (which
// has no blanks between words) is found as well as Latin words.

#include <QList>
#include <QString>
#include <QUrl>

class QHelpEngineCore;

struct HelpSearchHit {
    QString title;
    QUrl url;
};

// The pages whose text contains every blank-separated word of query (ignoring case), in the
// order of the documentation's files. An empty query finds nothing.
QList<HelpSearchHit> SearchHelpPages(QHelpEngineCore& engine, const QString& query);

// The visible text of an HTML page and its title.
QString HelpPageText(const QByteArray& html);
QString HelpPageTitle(const QByteArray& html);
