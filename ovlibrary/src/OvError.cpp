/*
 * Builds the exception's what() text from the member name and the error's description, and keeps
 * number and name separately for callers that test them.
 */
#include "OvLibrary/OvError.h"

namespace OvLibrary {

// Number 6 raised in "CString.PrintF" reads "CString.PrintF: Overflow".
OvError::OvError(int number, const QString& member)
    : std::runtime_error((member + QStringLiteral(": ") + description(number)).toStdString()),
      m_number(number),
      m_member(member)
{
}

OvError::~OvError() = default;

QString OvError::description(int number)
{
    switch (number) {
    case InvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case Overflow:
        return QStringLiteral("Overflow");
    case TypeMismatch:
        return QStringLiteral("Type mismatch");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace OvLibrary
