#pragma once
// The real program path for printed pages: the main window on copies of the samples (with the
// table forms), the program initialised on them, a sample survey loaded and recalculated as the
// open survey, and PDF jobs through the main window's report control.

#include "ClassCrDraw.h"
#include "DataBase01.h"
#include "DrawingFixture.h"  // RecordingOpener
#include "Initialize01.h"
#include "OpenSurveyState.h"
#include "PrintJob.h"
#include "PrintJobControl.h"
#include "ProgramFolderFixture.h"
#include "Recalculation.h"
#include "RecordingUi.h"
#include "SurveyDataAccess.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "graphs_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

class ProgramPathFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        world = std::make_unique<ProgramFolderFixture>();
        // the program folder holds every form of the build, the tables' and the graph sheets'
        for (const char* form : {"SheetA4Y_20.crf", "SheetA3T_22.crf", "SheetA4T_21.crf", "sheetA3.crf"})
            ASSERT_TRUE(QFile::exists(world->programFolder() + u'/' + QLatin1String(form))) << form;
        ASSERT_TRUE(InitializeApplication(world->programFolder()));
        main = std::make_unique<frmMain>();
        m_savedSurvey = CurrentSurvey;
    }
    void TearDown() override {
        EXPECT_TRUE(quiet.boxes.isEmpty()) << quiet.boxes.value(0).text.toStdString();
        CurrentSurvey = m_savedSurvey;
        main.reset();
        world.reset();
    }

    // Loads the first sample survey of the kind into the open survey and recalculates it.
    void loadSample(int32_t kind) {
        EntryList<SurveyHead> heads;
        ASSERT_GE(ListSurveyHeads(kind, heads), 1);
        int32_t id = heads[1].観測ID;
        ASSERT_TRUE(LoadSaveSurvey(kind, LoadSurveyOp, id, CurrentSurvey));
        RecalcAllMeasurements(CurrentSurvey);
        ASSERT_GE(CurrentSurvey.MeasurementList.UpperBound(), 2);
    }

    // One PDF job of the pages, each opened on the paper slot with the print scale (percent)
    // and offsets (mm) given; answers the PDF's path.
    QString printPdf(int32_t sheetCode, const std::vector<PrintJob>& pages,
                     const std::function<void(ClassCrDraw&, const PrintJob&)>& drawPage, int16_t scale = 97,
                     float offsetX = 6, float offsetY = 9) {
        RecordingOpener opener;
        ClassCrDraw draw;
        EXPECT_EQ(draw.OutStart(*PrintJobControl(), OutTypePdf), 0);
        for (const PrintJob& page : pages) {
            EXPECT_EQ(draw.OutOpenForm(sheetCode, QString(), 1, scale, offsetX, offsetY), 0);
            drawPage(draw, page);
            EXPECT_EQ(draw.PrintOut(), 0);
        }
        EXPECT_EQ(draw.OutEnd(), 0);
        EXPECT_EQ(opener.opened.size(), 1);
        return opener.opened.value(0);
    }

    QString formPath(const char* name) const { return world->programFolder() + u'/' + QLatin1String(name); }

    // Every box the program would show is recorded instead (none may block a test).
    RecordingUi quiet;
    std::unique_ptr<ProgramFolderFixture> world;
    std::unique_ptr<frmMain> main;

private:
    SurveyRecord m_savedSurvey;
};


