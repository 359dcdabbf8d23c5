#pragma once
// Opens a finished output file with the desktop's own program (the PDF reader for a PDF).
// Tests install a recorder in place of the desktop.

#include <QString>

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // True when the desktop accepted the file.
    virtual bool open(const QString& filePath) = 0;
};

// The opener in use; a test installs its own and restores the desktop's with nullptr.
DocumentOpener& Opener();
void SetDocumentOpener(DocumentOpener* opener);
