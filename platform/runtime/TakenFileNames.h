#pragma once
// Whether a file name is taken in its folder, judged as a file system that ignores letter case
// judges it: the program's files carry names and extensions in either case ("SampleAme.AME" beside
// a typed "SampleAme.ame"), and there such names are one file.

#include <QString>

namespace Runtime {

// The file in path's folder whose name is path's file name, compared as the Windows file system
// compares names: character by character (UTF-16 units), each taken in its upper case, so ASCII
// and full-width letters (ａ, Ａ) fold, and so do other letters with an upper case (é, É); names
// that only look alike stay apart (ｱ and ア, A and Ａ, e and é, é composed and e + accent). A
// folder, "." and ".." hold no file name; hidden files, links and other non-folders do.
// Answers that file's path: path itself when the name is there as given, otherwise the folder as
// path spells it followed by the name as the folder spells it (with several, the first in code
// order). Empty when no file holds the name, also for an empty path or a missing folder.
QString FileHoldingName(const QString& path);

// True when a file holds path's name (FileHoldingName answers one): no new file may be made there.
inline bool IsFileNameTaken(const QString& path) { return !FileHoldingName(path).isEmpty(); }

}  // namespace Runtime
