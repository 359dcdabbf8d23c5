// The master template MasterKR.db0: the Information row is all the program reads of it.

#include "TemplateFile.h"
#include "TemplateKinds.h"
#include "ValueMarkers.h"

bool WriteMasterTemplate(const QString& folder, QString* error) {
    return CreateKeyedFile(folder + QStringLiteral("/MasterKR.db0"), {},
                           {QStringLiteral("MasterFileKestrune"), 0, MissingValue, MissingValue}, error);
}
