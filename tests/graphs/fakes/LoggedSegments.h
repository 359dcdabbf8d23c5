#pragma once
// The segments a drawing sent, read back from the logged line / AddLine calls.

#include <QList>
#include <QRegularExpression>
#include <QStringList>

struct Segment {
    double x1, y1, x2, y2;
};

// The four numbers of each logged line / AddLine call.
inline QList<Segment> segments(const QStringList& calls) {
    QList<Segment> out;
    static const QRegularExpression numbers(R"(\(([^)]*)\))");
    for (const QString& call : calls) {
        const QStringList v = numbers.match(call).captured(1).split(',');
        out.append({v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble()});
    }
    return out;
}
