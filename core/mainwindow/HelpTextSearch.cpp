/*
 * Searches the registered help pages by turning each HTML page into plain text and testing the
 * query words against it; a hit carries the page's title and address.
 */
#include "HelpTextSearch.h"

#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QTextDocument>

QString HelpPageText(const QByteArray& html) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    return document.toPlainText();
}

QString HelpPageTitle(const QByteArray& html) {
    // Inverted greediness makes .* stop at the first closing tag, and the dot also matches line
    // breaks, so a title may span lines.
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::InvertedGreedinessOption);
    const QRegularExpressionMatch match = title.match(QString::fromUtf8(html));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QList<HelpSearchHit> SearchHelpPages(QHelpEngineCore& engine, const QString& query) {
    const QStringList words = query.split(QRegularExpression(QStringLiteral("[\\s　]+")), Qt::SkipEmptyParts);
    QList<HelpSearchHit> hits;
    if (words.isEmpty()) return hits;
    for (const QString& ns : engine.registeredDocumentations()) {
        for (const QUrl& url : engine.files(ns, QString(), QStringLiteral("html"))) {
            const QByteArray html = engine.fileData(url);
            const QString text = HelpPageText(html);
            const bool all = std::all_of(words.cbegin(), words.cend(),
                                         [&](const QString& w) { return text.contains(w, Qt::CaseInsensitive); });
            if (all) hits.append({HelpPageTitle(html), url});
        }
    }
    return hits;
}
