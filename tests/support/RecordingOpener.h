#pragma once
// The desktop's document opener (the PDF reader), recorded instead of started: what each output
// opened, answered with `answer`. Installed while it lives.

#include "DocumentOpener.h"

#include <QStringList>

class RecordingOpener final : public DocumentOpener {
public:
    RecordingOpener() { SetDocumentOpener(this); }
    ~RecordingOpener() override { SetDocumentOpener(nullptr); }
    bool open(const QString& filePath) override {
        opened << filePath;
        return answer;
    }
    QStringList opened;
    bool answer = true;
};
