#pragma once
// How a box that tells a failure of a file names the file: what was not done, the file, and why,
// a line each.

#include <QString>

namespace Runtime {

// A path as a message shows it: whole up to the 260 characters Windows took, otherwise its
// beginning and its end around "…", each cut at a folder separator where one lies near, so that
// the box still fits a screen ("/home/u/観測/…/地区A/現場.DKR").
QString MessagePath(const QString& path);

// firstLine, then the file's path (MessagePath; left out when there is none), then reason (left
// out when empty), e.g. "データを保存できませんでした。\n/home/u/現場A.DKR\nアクセスが拒否されました。".
QString FileFailureText(const QString& firstLine, const QString& path, const QString& reason = QString());

}  // namespace Runtime
