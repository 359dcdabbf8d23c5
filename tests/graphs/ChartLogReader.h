#pragma once
// Reads the calls a CAD job logged into what a chart drew, in sheet millimetres with y upward:
// "line x1,y1-x2,y2 type" for every segment (type ___ solid, --- dashed, ... dotted) and
// "text x,y 'text' align font" for every text entity, with the style in force at that call.

#include "ClassCrDraw.h"

#include <QRegularExpression>
#include <QStringList>

namespace chartlog {

inline QString mm(const QString& hundredths) { return QString::number(hundredths.toDouble() / 100, 'g', 10); }

struct Item {
    QString kind;  // "line" or "text"
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
    QString align;
    double font = 0;
    QString lineType;
    int colorNo = 0;
    QString line;  // the compact form described above
};

inline QList<Item> Read(const QStringList& calls) {
    static const QRegularExpression call(QStringLiteral("^(\\w+)\\((.*)\\)$"));
    QList<Item> items;
    double font = 0;
    QString align, lineType = QStringLiteral("___");
    int color = 0;
    for (const QString& c : calls) {
        const auto m = call.match(c);
        if (!m.hasMatch()) continue;
        const QString name = m.captured(1);
        const QString args = m.captured(2);
        if (name == QLatin1String("SetTextFormat")) {
            font = ClassCrDraw::CharacterSizes()[std::size_t(args.toInt())];
        } else if (name == QLatin1String("SetTextAlign")) {
            align = args;
        } else if (name == QLatin1String("SetLineType")) {
            lineType = args;
        } else if (name == QLatin1String("SetColorNo")) {
            color = args.toInt();
        } else if (name == QLatin1String("AddLine")) {
            const QStringList a = args.split(QLatin1Char(','));
            Item it;
            it.kind = QStringLiteral("line");
            it.x1 = a[0].toDouble() / 100;
            it.y1 = a[1].toDouble() / 100;
            it.x2 = a[2].toDouble() / 100;
            it.y2 = a[3].toDouble() / 100;
            it.lineType = lineType;
            it.colorNo = color;
            it.line = QStringLiteral("line %1,%2-%3,%4 %5").arg(mm(a[0]), mm(a[1]), mm(a[2]), mm(a[3]), lineType);
            items << it;
        } else if (name == QLatin1String("AddText")) {
            const int first = args.indexOf(QLatin1Char(','));
            const int second = args.indexOf(QLatin1Char(','), first + 1);
            Item it;
            it.kind = QStringLiteral("text");
            it.x1 = args.left(first).toDouble() / 100;
            it.y1 = args.mid(first + 1, second - first - 1).toDouble() / 100;
            it.text = args.mid(second + 1);
            it.align = align;
            it.font = font;
            it.colorNo = color;
            it.line = QStringLiteral("text %1,%2 '%3' %4 %5")
                          .arg(mm(args.left(first)), mm(args.mid(first + 1, second - first - 1)), it.text, align,
                               QString::number(font));
            items << it;
        }
    }
    return items;
}

// The compact lines of the items of a kind ("line" or "text"), in drawing order.
inline QStringList Lines(const QList<Item>& items, const QString& kind) {
    QStringList out;
    for (const Item& it : items)
        if (it.kind == kind) out << it.line;
    return out;
}
inline QStringList Lines(const QStringList& calls, const QString& kind) { return Lines(Read(calls), kind); }

// The texts drawn, in order.
inline QStringList Texts(const QStringList& calls) {
    QStringList out;
    for (const Item& it : Read(calls))
        if (it.kind == QLatin1String("text")) out << it.text;
    return out;
}

}  // namespace chartlog
