#pragma once
// How a string condition compares the text with its comparison text.
// Kept apart from the QObject headers: its enumerator names are not ASCII.

#include <QtGlobal>

namespace OvLibrary {

// GUID {C2351BD2-7CF5-4445-81F1-258833EE2D22}
enum eStrJudgeType : qint32 {
    esjt含む = 0,       // contains it
    esjt前方比較 = 1,   // starts with it
    esjt後方比較 = 2,   // ends with it
    esjt完全一致 = 3,   // equals it
};

} // namespace OvLibrary
