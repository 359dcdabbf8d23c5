#pragma once
// The calls a recording fake received, one text per call: name(arg,arg,...), in call order.
// Numbers are written as short as they read back (15 significant digits), texts as they are.

#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>

struct CallLog {
    QStringList calls;
    // Operation names that raise a failure when called (the call is still logged first).
    QSet<QString> failOn;

    static QString arg(double v) { return QString::number(v, 'g', 15); }
    static QString arg(const QString& v) { return v; }
    static QString arg(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString arg(int v) { return QString::number(v); }
    static QString arg(long v) { return QString::number(v); }
    static QString arg(short v) { return QString::number(v); }

    // Logs name(args) and tells whether the call is to fail.
    bool add(const QString& name, std::initializer_list<QString> args = {}) {
        calls << name + QLatin1Char('(') + QStringList(args).join(QLatin1Char(',')) +
                     QLatin1Char(')');
        return failOn.contains(name);
    }
    // The logged calls whose text starts with one of the prefixes.
    QStringList only(const QStringList& prefixes) const {
        QStringList kept;
        for (const QString& c : calls)
            for (const QString& p : prefixes)
                if (c.startsWith(p + QLatin1Char('('))) {
                    kept << c;
                    break;
                }
        return kept;
    }
};

#define KES_LOG(log, failure, name, ...)                                                  \
    do {                                                                                  \
        if ((log).add(QStringLiteral(name), {__VA_ARGS__}))                               \
            throw failure(QStringLiteral(name " failed"));                                \
    } while (false)
