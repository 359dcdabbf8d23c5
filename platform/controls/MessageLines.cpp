// Message lines split into pieces of nearly equal width, paths after their separators, for the
// message boxes' label font.

#include "MessageLines.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include <algorithm>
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

// Where a line of chars may be cut: before character i for breaks[i] (0 < i < chars.size()).
// Anywhere but inside a path, and there after a separator.
std::vector<bool> cutPlaces(const QStringList& chars) {
    const qsizetype n = chars.size();
    std::vector<bool> breaks(size_t(n + 1), true);
    const auto keepPath = [&](qsizetype from, qsizetype to) {  // the path chars[from, to)
        for (qsizetype i = from + 1; i < to; ++i) breaks[size_t(i)] = chars[i - 1] == QLatin1String("/");
    };
    if (n > 0 && chars[0] == QLatin1String("/")) {
        keepPath(0, n);
        return breaks;
    }
    const qsizetype lastClose = chars.lastIndexOf(QStringLiteral("]"));
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (chars[i] != QLatin1String("[") || chars[i + 1] != QLatin1String("/")) continue;
        const qsizetype end = lastClose > i ? lastClose + 1 : n;
        keepPath(i, end);
        i = end - 1;
    }
    return breaks;
}

// The line's pieces when each takes as much as fits in limit, cut only where cuts allows; empty
// when some stretch between two cuts is wider than limit.
std::vector<qsizetype> greedyCuts(const std::vector<double>& running, const std::vector<bool>& cuts, double limit) {
    const qsizetype n = qsizetype(running.size()) - 1;
    std::vector<qsizetype> ends;
    for (qsizetype from = 0; from < n;) {
        qsizetype to = -1;
        for (qsizetype i = from + 1; i <= n && running[size_t(i)] - running[size_t(from)] <= limit + 1e-9; ++i)
            if (i == n || cuts[size_t(i)]) to = i;
        if (to < 0) return {};
        ends.push_back(to);
        from = to;
    }
    return ends;
}

QStringList breakLine(const QString& line, const std::function<double(const QString&)>& width, double maxWidth) {
    if (width(line) <= maxWidth) return {line};
    const QStringList chars = characters(line);
    std::vector<double> running{0};
    for (const QString& c : chars) running.push_back(running.back() + width(c));
    std::vector<bool> cuts = cutPlaces(chars);
    // A name wider than a line is cut inside after all; the widest stretch left sets the least width.
    double widest = 0;
    for (qsizetype from = 0, i = 1; i <= chars.size(); ++i) {
        if (i < chars.size() && !cuts[size_t(i)]) continue;
        if (running[size_t(i)] - running[size_t(from)] > maxWidth)
            for (qsizetype j = from + 1; j < i; ++j) cuts[size_t(j)] = true;
        from = i;
    }
    for (qsizetype from = 0, i = 1; i <= chars.size(); ++i) {
        if (i < chars.size() && !cuts[size_t(i)]) continue;
        widest = std::max(widest, running[size_t(i)] - running[size_t(from)]);
        from = i;
    }
    // The fewest pieces that fit, then the least width in which that many still do.
    const size_t fewest = greedyCuts(running, cuts, std::max(maxWidth, widest)).size();
    double low = widest, high = std::max(maxWidth, widest);
    for (int step = 0; step < 50 && high - low > 1e-6; ++step) {
        const double middle = (low + high) / 2;
        const std::vector<qsizetype> ends = greedyCuts(running, cuts, middle);
        (!ends.empty() && ends.size() <= fewest ? high : low) = middle;
    }
    QStringList pieces;
    qsizetype from = 0;
    for (const qsizetype to : greedyCuts(running, cuts, high)) {
        pieces << chars.mid(from, to - from).join(QString());
        from = to;
    }
    return pieces;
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

QString BoxLines(const QMessageBox& box, const QString& text) {
    // Lines up to this width never make a box wrap them itself: the icon and margins take some
    // 100 pixels of the half screen or 500 pixels it allows.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    const double lineWidth = std::max(160, std::min(screenWidth / 2, 500) - 100);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetricsF metrics(label ? label->font() : box.font());
    return BreakMessageLines(text, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); }, lineWidth);
}
