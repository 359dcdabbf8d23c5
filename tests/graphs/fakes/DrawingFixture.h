#pragma once
// A print job on the recording fakes: a temporary program folder holding the form files,
// recorded boxes, hourglass and viewer, and a ClassCrDraw ready on an open page.

#include "ClassCrDraw.h"
#include "DocumentOpener.h"
#include "RecordingOpener.h"
#include "PrintHourglass.h"
#include "PrintJob.h"
#include "ProgramFolders.h"
#include "RecordingCadDocument.h"
#include "RecordingReportControl.h"
#include "RecordingUi.h"
#include "WaitMessage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class RecordingWait final : public WaitMessageView {
public:
    void 表示(bool visible) override { shown << visible; }
    QList<bool> shown;
};

class DrawingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        m_savedFolder = ProgramFolder;
        ProgramFolder = folder.path();
        for (const char* name : {"SheetA4.crf", "sheetA3.crf", "sheetA4R.crf", "custom.crf"})
            writeFile(name);
        PrintHourglassPointer = [this](int16_t code) { hourglass << code; };
        RunReportViewer = [this](const QString& path) { viewed << path; };
        WaitMessageWindow = &wait;
    }
    void TearDown() override {
        ProgramFolder = m_savedFolder;
        PrintHourglassPointer = nullptr;
        RunReportViewer = nullptr;
        WaitMessageWindow = nullptr;
    }

    void writeFile(const QString& name) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("form\n");
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Starts a job of the type and opens a page of the paper slot; the log starts afterwards.
    void startPage(int32_t outType, int32_t slot = 0) {
        ASSERT_EQ(draw.OutStart(control, outType), 0);
        ASSERT_EQ(draw.OutOpenForm(slot), 0);
        log().calls.clear();
        cadLog->calls.clear();
    }
    // Starts a job of the type on a control and opens a page of the slot.
    static void openPage(ClassCrDraw& d, ReportControl& c, int32_t outType, int32_t slot = 0) {
        ASSERT_EQ(d.OutStart(c, outType), 0);
        ASSERT_EQ(d.OutOpenForm(slot), 0);
    }
    CallLog& log() { return *control.log; }
    // The calls of whichever back-end the job drives.
    QStringList calls(int32_t outType) const {
        return outType == OutTypeCad ? cadLog->calls : control.log->calls;
    }

    QTemporaryDir folder;
    RecordingUi ui;
    RecordingOpener opener;
    RecordingWait wait;
    RecordingReportControl control;
    std::shared_ptr<CallLog> cadLog = std::make_shared<CallLog>();
    RecordingCadInstall cadInstall{cadLog};
    ClassCrDraw draw;
    QList<int16_t> hourglass;
    QStringList viewed;

private:
    QString m_savedFolder;
};
