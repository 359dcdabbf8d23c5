#pragma once
// Why a database file could not be opened, read or changed, in the program's own words, and the
// messages that tell it: what was not done, the file, and why, one a line.

#include "Connection.h"

// The reason, e.g. "ファイルへの書き込みが許可されていません。" or "パスが長すぎます。".
QString FileFaultReason(const kdb::FileFault& fault);

// firstLine, then the file's path (left out when there is none; a long path shortened to its
// beginning and end around "…", Runtime::MessagePath), then FileFaultReason, e.g.
// "データを保存できませんでした。\n/home/u/現場A.DKR\nファイルへの書き込みが許可されていません。".
QString FileFaultMessage(const QString& firstLine, const kdb::FileFault& fault);

// What a save, delete, upgrade or read that failed on connection shows: FileFaultMessage with the
// connection's last fault, naming the connection's file where the fault names none; critical
// icon. Logs the engine's own words.
void TellFailedOperation(const QString& firstLine, const kdb::Connection& connection);

// When connection could not open its file for a reason other than its content (a file that
// is no database of the program's, or whose password is wrong, is left to the caller's own
// message), shows FileFaultMessage with firstLine and answers true.
bool TellUnopenedFile(const QString& firstLine, const kdb::Connection& connection);

// A message about the file at path that says itself what went wrong ("データファイルが壊れています。"),
// shown with the path on the next line (Runtime::FileFailureText).
void TellFileMessage(const QString& message, const QString& path, int style);
