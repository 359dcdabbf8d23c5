// The lines of a box that tells a failure of a file.

#include "FileFailureText.h"

#include <QDir>

namespace Runtime {
namespace {

constexpr qsizetype LongestShown = 260;  // characters, "…" included
constexpr qsizetype TailShown = 159;     // at most, of the path's end
constexpr qsizetype SeparatorReach = 30; // how far a cut moves to meet a folder separator

// The first separator at or after from, within reach; from itself (off a surrogate pair) otherwise.
qsizetype tailStart(const QString& path, qsizetype from) {
    const qsizetype slash = path.indexOf(u'/', from);
    if (slash >= 0 && slash - from <= SeparatorReach) return slash;
    return path[from].isLowSurrogate() ? from + 1 : from;
}

// The length of a beginning of at most most characters that ends just after a separator within
// reach; most itself (off a surrogate pair) otherwise.
qsizetype headLength(const QString& path, qsizetype most) {
    const qsizetype slash = path.lastIndexOf(u'/', most - 1);
    if (slash >= 0 && most - (slash + 1) <= SeparatorReach) return slash + 1;
    return path[most - 1].isHighSurrogate() ? most - 1 : most;
}

}  // namespace

QString MessagePath(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= LongestShown) return native;
    const qsizetype tail = tailStart(native, native.size() - TailShown);
    const qsizetype head = headLength(native, LongestShown - 1 - (native.size() - tail));
    return native.left(head) + u'…' + native.mid(tail);
}

QString FileFailureText(const QString& firstLine, const QString& path, const QString& reason) {
    QString text = firstLine;
    if (!path.isEmpty()) text += u'\n' + MessagePath(path);
    if (!reason.isEmpty()) text += u'\n' + reason;
    return text;
}

}  // namespace Runtime
