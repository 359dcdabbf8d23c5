#pragma once
// The error every OvLibrary member raises: an automation-style error number with its text.

#include "OvLibraryGlobal.h"

#include <QString>
#include <stdexcept>

namespace OvLibrary {

class OVLIBRARY_EXPORT OvError : public std::runtime_error {
public:
    enum Number : int {
        InvalidProcedureCall = 5,
        Overflow = 6,
        TypeMismatch = 13,
    };

    // member names the member that failed, e.g. "CString.PrintF".
    OvError(int number, const QString& member);
    ~OvError() override;

    int number() const noexcept { return m_number; }
    QString member() const { return m_member; }
    // The standard description of an error number ("Overflow", "Type mismatch", ...).
    static QString description(int number);

private:
    int m_number;
    QString m_member;
};

} // namespace OvLibrary
