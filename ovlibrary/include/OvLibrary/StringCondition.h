#pragma once
// One condition of a string filter: a comparison text and how it is compared.

#include "OvLibraryGlobal.h"
#include "StringJudgeType.h"

#include <QMetaType>
#include <QString>

namespace OvLibrary {

struct OVLIBRARY_EXPORT typeStringCondition {
    Q_GADGET
    Q_CLASSINFO("GUID", "{1367F170-2E67-44CE-BE42-88BE3CF9A8F6}")
    Q_PROPERTY(QString JudgeStr MEMBER JudgeStr)
    Q_PROPERTY(qint32 JudgeType MEMBER JudgeType)

public:
    QString JudgeStr;
    // One of eStrJudgeType; any other value tests containment.
    qint32 JudgeType = 0;

    friend bool operator==(const typeStringCondition&, const typeStringCondition&) = default;
};

} // namespace OvLibrary
