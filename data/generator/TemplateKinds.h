#pragma once
// The template files the generator writes, one source file per file kind.

#include <QString>

// Each writes its file into folder; false with error set on failure.
bool WriteMasterTemplate(const QString& folder, QString* error);
bool WriteMeasureTemplate(const QString& folder, QString* error);
bool WriteRainfallTemplate(const QString& folder, QString* error);
bool WriteSampleHizumi(const QString& folder, QString* error);
bool WriteSampleAme(const QString& folder, QString* error);

// The observation data files of other versions that the tests upgrade (written into folder).
bool WriteMeasureFixtures(const QString& folder, QString* error);

struct TemplateKind {
    const char* fileName;  // exactly as installed
    bool (*write)(const QString& folder, QString* error);
};

inline const TemplateKind TemplateKinds[] = {
    {"MasterKR.db0", &WriteMasterTemplate},
    {"MeasureKR.DB0", &WriteMeasureTemplate},
    {"RainfallData.DB0", &WriteRainfallTemplate},
    {"SampleHizumi.DKR", &WriteSampleHizumi},
    {"SampleAme.AME", &WriteSampleAme},
};
