/*
 * Turns a filter text into a list of terms and tests stored cells against them one term at a time.
 * The parser eats the text from the front, so each pass sees only what is left. Joining the term
 * results by AND is left to the caller.
 */
#include "Criteria.h"

#include <QRegularExpression>

#include <optional>

namespace kdb {
namespace {

std::optional<double> asNumber(const Cell& c) {
    if (auto i = std::get_if<qint64>(&c)) return double(*i);
    if (auto d = std::get_if<double>(&c)) return *d;
    return std::nullopt;
}

template <typename T>
bool compare(const T& a, const T& b, const QString& op) {
    if (op == u"=") return a == b;
    if (op == u"<>") return a != b;
    if (op == u"<") return a < b;
    if (op == u">") return a > b;
    if (op == u"<=") return a <= b;
    // Taken for ">=" and for any operator not listed above.
    return a >= b;
}

}  // namespace

bool ParseCriteria(const QString& text, QList<Criterion>* terms) {
    // column, operator, then a number or a quoted text; terms joined by AND.
    static const QRegularExpression term(QStringLiteral(
        R"re(^\s*(\[[^\]]+\]|[^\s=<>'"]+)\s*(<>|<=|>=|=|<|>)\s*(?:'((?:[^']|'')*)'|"((?:[^"]|"")*)"|([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?))\s*)re"));
    // The term pattern has already eaten the blanks before AND, but one must follow it.
    static const QRegularExpression andWord(QStringLiteral(R"(^AND\s)"),
                                            QRegularExpression::CaseInsensitiveOption);
    terms->clear();
    QString rest = text;
    while (true) {
        const auto m = term.match(rest);
        if (!m.hasMatch()) break;
        Criterion c;
        c.column = m.captured(1);
        if (c.column.startsWith(QLatin1Char('['))) c.column = c.column.mid(1, c.column.size() - 2);
        c.op = m.captured(2);
        // Tests the position, not the text: an empty quoted value '' takes part in the match yet
        // captures nothing.
        if (m.capturedStart(3) >= 0) {
            c.value = m.captured(3).replace(QLatin1String("''"), QLatin1String("'"));
        } else if (m.capturedStart(4) >= 0) {
            c.value = m.captured(4).replace(QLatin1String("\"\""), QLatin1String("\""));
        } else {
            bool isInteger = false;
            // "12" stays an integer; "1.5", "1e3" or a number beyond 64 bits fails here and
            // becomes a double.
            const qint64 i = m.captured(5).toLongLong(&isInteger);
            c.value = isInteger ? Cell(i) : Cell(m.captured(5).toDouble());
        }
        terms->append(c);
        rest = rest.mid(m.capturedEnd(0));
        if (rest.isEmpty()) return true;
        const auto a = andWord.match(rest);
        if (!a.hasMatch()) break;
        rest = rest.mid(a.capturedEnd(0));
    }
    // Terms read before the bad spot are dropped too: "a = 1 AND" gives none.
    terms->clear();
    return false;
}

bool CellMatches(const Cell& cell, const Criterion& term) {
    if (IsNull(cell)) return false;
    const auto wanted = asNumber(term.value);
    if (wanted) {
        if (auto have = asNumber(cell)) return compare(*have, *wanted, term.op);
        if (auto text = std::get_if<QString>(&cell)) {
            bool ok = false;
            const double have = text->toDouble(&ok);
            // A text that is no number matches no numeric term, not even "<>".
            return ok && compare(have, *wanted, term.op);
        }
        return false;
    }
    const QString& wantedText = std::get<QString>(term.value);
    QString have;
    if (auto text = std::get_if<QString>(&cell))
        have = *text;
    else if (auto number = asNumber(cell))
        have = QString::number(*number, 'g', 17);
    else
        return false;
    // The sign of the text comparison is set against 0: "abc" with "ABD" gives a negative, so "<"
    // holds.
    return compare(QString::compare(have, wantedText, Qt::CaseInsensitive), 0, term.op);
}

}  // namespace kdb
