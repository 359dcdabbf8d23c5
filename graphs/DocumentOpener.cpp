/*
 * Passes a finished file to the desktop through Qt, unless a replacement opener is set.
 */
#include "DocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopOpener final : public DocumentOpener {
public:
    bool open(const QString& filePath) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
    }
};

// Not owned here, so it must outlive its use.
DocumentOpener* installed = nullptr;

}  // namespace

DocumentOpener& Opener() {
    static DesktopOpener desktop;
    return installed ? *installed : desktop;
}

void SetDocumentOpener(DocumentOpener* opener) { installed = opener; }
