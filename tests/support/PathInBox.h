#pragma once
// Whether a box shows a file's path readably: the path as the box's text gives it, each line break
// the box put inside it right after a folder separator, never inside a name.

#include "FileFailureText.h"

#include <QList>
#include <QString>

// True when shown (a box's text with the line breaks it added) holds path as Runtime::MessagePath
// shows it, broken only after "/".
inline bool ShowsPathBrokenAtSeparators(const QString& shown, const QString& path) {
    const QString wanted = Runtime::MessagePath(path);
    QString unbroken;
    QList<qsizetype> breaks;  // positions in unbroken before which a line break stood
    for (const QChar c : shown) {
        if (c == u'\n')
            breaks << unbroken.size();
        else
            unbroken += c;
    }
    const qsizetype start = unbroken.indexOf(wanted);
    if (start < 0) return false;
    for (const qsizetype at : breaks)
        if (at > start && at < start + wanted.size() && unbroken[at - 1] != u'/') return false;
    return true;
}
