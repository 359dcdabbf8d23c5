/*
 * Takes the version numbers from the KES_VERSION macros, so they are fixed at compile time.
 */
#include "ProgramVersion.h"

int ProgramMajorVersion() { return KES_VERSION_MAJOR; }
int ProgramMinorVersion() { return KES_VERSION_MINOR; }
int ProgramRevision() { return KES_VERSION_PATCH; }

QString ProgramVersionText() {
    return QStringLiteral("%1.%2.%3").arg(ProgramMajorVersion()).arg(ProgramMinorVersion()).arg(ProgramRevision());
}
