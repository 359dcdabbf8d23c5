#pragma once
// What the PDF benchmarks share: an opener that opens nothing and a program folder holding the
// report forms (from KES_PROGRAM_DIR when it has them, else from the source tree).

#include "DocumentOpener.h"
#include "ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class NoOpener final : public DocumentOpener {
public:
    bool open(const QString&) override { return true; }
};

// Copies the report forms into the folder and makes it the program folder.
inline void UseFolderWithReportForms(const QTemporaryDir& folder) {
    const QString program = qEnvironmentVariable("KES_PROGRAM_DIR");
    const QString forms = QFile::exists(program + QStringLiteral("/SheetA4.crf")) ? program
                                                                                   : QStringLiteral(KES_REPORT_FORMS_DIR);
    for (const QString& name : QDir(forms).entryList({QStringLiteral("*.crf")}))
        QFile::copy(QDir(forms).filePath(name), folder.filePath(name));
    ProgramFolder = folder.path();
}
