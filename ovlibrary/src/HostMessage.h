#pragma once
// A message box of the library: shown only when the host runs a widget application;
// otherwise its text goes to standard error. Either way it answers OK.

#include <QString>

namespace OvLibrary {

void showHostMessage(const QString& text);

} // namespace OvLibrary
