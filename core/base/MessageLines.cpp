// Message lines split into pieces of nearly equal width.

#include "MessageLines.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace {

// The characters of a text, a surrogate pair as one.
QStringList characters(const QString& text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        out << text.mid(i, pair ? 2 : 1);
        if (pair) ++i;
    }
    return out;
}

// One line in n pieces cut where the running width passes each n-th of the whole; empty when
// a piece would not fit.
QStringList piecesOf(const QStringList& chars, const std::vector<double>& widths, double total, int n,
                     double maxWidth) {
    QStringList pieces;
    QString piece;
    double pieceWidth = 0, running = 0;
    int cut = 1;
    for (int i = 0; i < chars.size(); ++i) {
        if (cut < n && !piece.isEmpty() && running + widths[size_t(i)] / 2 > total * cut / n) {
            pieces << piece;
            piece.clear();
            pieceWidth = 0;
            ++cut;
        }
        piece += chars[i];
        pieceWidth += widths[size_t(i)];
        running += widths[size_t(i)];
        if (pieceWidth > maxWidth && piece.size() > chars[i].size()) return {};
    }
    pieces << piece;
    return pieces;
}

QStringList breakLine(const QString& line, const std::function<double(const QString&)>& width, double maxWidth) {
    if (width(line) <= maxWidth) return {line};
    const QStringList chars = characters(line);
    std::vector<double> widths;
    double total = 0;
    for (const QString& c : chars) total += widths.emplace_back(width(c));
    for (int n = std::max(2, int(std::ceil(total / maxWidth))); n < chars.size(); ++n)
        if (QStringList pieces = piecesOf(chars, widths, total, n, maxWidth); !pieces.isEmpty()) return pieces;
    return chars;
}

}  // namespace

QString BreakMessageLines(const QString& text, const std::function<double(const QString&)>& width,
                          double maxWidth) {
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& line : normal.split(QLatin1Char('\n'))) lines << breakLine(line, width, maxWidth);
    return lines.join(QLatin1Char('\n'));
}
