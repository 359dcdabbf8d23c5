#pragma once
// A UiServices that records every box and answers from a queue, installed for one scope.

#include "UiServices.h"

#include <QList>
#include <QString>

struct RecordedBox {
    QString text;
    int style = 0;
    QString title;
};

class RecordingUi final : public UiServices {
public:
    RecordingUi() { SetUiServices(this); }
    ~RecordingUi() override { SetUiServices(nullptr); }
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;

    int messageBox(const QString& text, int style, const QString& title) override {
        boxes.append({text, style, title});
        if (!answers.isEmpty()) return answers.takeFirst();
        return fallbackAnswer(style);
    }
    void beep() override { ++beeps; }

    // Answers given in order to the boxes still to come; then the first button answers.
    QList<int> answers;
    QList<RecordedBox> boxes;
    int beeps = 0;

    QStringList texts() const {
        QStringList all;
        for (const auto& b : boxes) all << b.text;
        return all;
    }

private:
    static int fallbackAnswer(int style) {
        switch (style & 0x0F) {
        case vbYesNo:
        case vbYesNoCancel: return vbYes;
        case vbAbortRetryIgnore: return vbAbort;
        case vbRetryCancel: return vbRetry;
        default: return vbOK;
        }
    }
};
