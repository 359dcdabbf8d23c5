#pragma once
// The template files the generator writes, one source file per file kind.

#include <QString>

// Each writes its file into folder; false with error set on failure.
bool WriteMasterTemplate(const QString& folder, QString* error);

struct TemplateKind {
    const char* fileName;  // exactly as installed
    bool (*write)(const QString& folder, QString* error);
};

inline const TemplateKind TemplateKinds[] = {
    {"MasterKR.db0", &WriteMasterTemplate},
};
