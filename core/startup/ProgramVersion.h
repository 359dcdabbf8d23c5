#pragma once
// The program's version as the splash and the About box show it.

#include <QString>

int ProgramMajorVersion();
int ProgramMinorVersion();
int ProgramRevision();

// "major.minor.revision", e.g. "1.5.0".
QString ProgramVersionText();
