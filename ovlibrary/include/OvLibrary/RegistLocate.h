#pragma once
// Which part of the settings store a CRegistry object works in.

#include <QtGlobal>

namespace OvLibrary {

// GUID {699E8A0B-27F8-4B5C-AECE-3178CF32681F}
enum eRegistLocate : qint32 {
    erlMachine = 0,  // the machine hive (HKEY_LOCAL_MACHINE)
    erlUser = 1,     // the user hive (HKEY_CURRENT_USER); also any other value
};

} // namespace OvLibrary
