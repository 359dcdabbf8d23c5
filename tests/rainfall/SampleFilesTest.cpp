// The sample files installed beside the program open and hold what a new user is shown first.

#include "DataBase01.h"
#include "DataBaseAccessDataKR.h"
#include "DataBaseAccessMaster.h"
#include "DataBaseAccessRainfall.h"
#include "ProgramSettings.h"
#include "RecordingUi.h"
#include "SurveyDataAccess.h"
#include "ValueMarkers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What stops a chart of the sample from printing as a new user expects: a step that never
// ends a tick loop, a scale of no size, or no series switched on.
QStringList chartFaults(const GraphChartRecord& c, int32_t kind) {
    // The faults are collected instead of stopping at the first, so a failing test names
    // everything wrong with a chart at once.
    QStringList faults;
    const auto usable = [](double v) { return !IsMissing(v) && v > 0; };
    // Written as !(x > 0) and not as x <= 0, the test also catches a NaN, for which both
    // comparisons are false.
    if (!usable(c.AxisY.Step) || !(c.AxisY.Max > 0) || IsMissing(c.AxisY.Max)) faults << QStringLiteral("vertical axis");
    if (c.DateType < 1) faults << QStringLiteral("date axis");
    // The change scale and the series flags are looked at only from graph type 3 on. An
    // inclinometer needs both series switched on, while a strain gauge passes with series 1 alone.
    if (c.GraphType >= 3) {
        if (!usable(c.AxisX.Max) || !(c.AxisX.Step >= 1) || !usable(c.AxisX.Len)) faults << QStringLiteral("change scale");
        if (!c.Series[1].Flag) faults << QStringLiteral("series X");
        if (kind == InclinometerKind && !c.Series[2].Flag) faults << QStringLiteral("series Y");
    }
    if (c.GraphType == 1 && !(c.Series[1].LineWidth > 0)) faults << QStringLiteral("water-level line");
    return faults;
}

class SampleFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        MasterFilePath = copy(QStringLiteral("MasterKR.db0"));
        CurrentDataFilePath = copy(QStringLiteral("SampleHizumi.DKR"));
        RainfallFilePath = copy(QStringLiteral("SampleAme.AME"));
    }
    // The three paths are globals, so they are emptied for the tests that follow, after the
    // databases behind them are closed.
    void TearDown() override {
        CloseAllDatabases();
        MasterFilePath.clear();
        CurrentDataFilePath.clear();
        RainfallFilePath.clear();
    }
    QString copy(const QString& name) {
        const QString target = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(QStringLiteral(KES_TEMPLATE_FOLDER "/") + name, target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    QTemporaryDir dir;
    RecordingUi ui;
};

TEST_F(SampleFilesTest, TheObservationSampleHoldsBothKindsOfSurvey) {
    // The master file is checked first because the dates in MasterInformation are handed to the
    // check of the data file.
    ASSERT_TRUE(CheckMasterFile(StartUpTime, StartUpTime));
    ASSERT_TRUE(CheckDataFile(MasterInformation.FirstUpdate, MasterInformation.LastUpdate));
    EXPECT_EQ(DataInformation.Version, DataFileVersion);
    for (int32_t kind : {InclinometerKind, StrainGaugeKind}) {
        SCOPED_TRACE(kind);
        EntryList<SurveyHead> heads;
        // One survey of each kind is expected, and its head stands at index 1, where these lists
        // begin.
        ASSERT_EQ(ListSurveyHeads(kind, heads, 0), 1);
        int32_t id = heads[1].観測ID;
        SurveyRecord survey;
        ASSERT_TRUE(LoadSaveSurvey(kind, LoadSurveyOp, id, survey));
        EXPECT_GE(survey.MeasurementList.UpperBound(), 6);
        EXPECT_GE(survey.MeasurementList[1].Rows.UpperBound(), 20);
        EXPECT_GE(survey.SheetList.UpperBound(), 1);
        // This is the key of the first station in the rainfall sample, so the two files must be
        // changed together.
        EXPECT_EQ(survey.Detail.雨量観測所№, 1);
        // Each measurement must have as many rows as the first one, whose count the depth lines
        // are compared with below.
        for (int i = 2; i <= survey.MeasurementList.UpperBound(); ++i)
            EXPECT_EQ(survey.MeasurementList[i].Rows.UpperBound(), survey.MeasurementList[1].Rows.UpperBound());
        for (const GraphSheetRecord& sheet : survey.SheetList.Entries()) {
            ASSERT_GE(sheet.Charts.UpperBound(), 1);
            for (const GraphChartRecord& chart : sheet.Charts.Entries())
                EXPECT_EQ(chartFaults(chart, kind), QStringList()) << chart.Title.toStdString();
            // A depth-history sheet names the depths it draws and gives each its own colour.
            if (sheet.Charts[1].GraphType == 4) {
                EXPECT_FALSE(sheet.描画深度.isEmpty());
                // There is one depth line per row of a measurement, so a sheet that left a depth
                // without its line would fail here.
                EXPECT_EQ(sheet.DepthLines.DepthUpperBound(), survey.MeasurementList[1].Rows.UpperBound());
            }
        }
    }
    // Opening and reading the samples must not bring up a single message.
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(SampleFilesTest, TheRainfallSampleHoldsYearsOfDailyRainfall) {
    ASSERT_TRUE(CheckRainfallFile(StartUpTime, StartUpTime));
    EntryList<RainfallHead> stations;
    ASSERT_EQ(ListRainfallStations(stations, 0), 2);
    int32_t number = stations[1].観測ID;
    EXPECT_EQ(number, 1);  // the station the sample surveys name
    RainfallStation station;
    ASSERT_TRUE(LoadSaveRainfallStation(LoadStationOp, number, station));
    // More than 360 rows are asked for, far fewer than three years have days, because a save does
    // not store days without rain.
    EXPECT_GT(station.Rows.UpperBound(), 3 * 120);
    // The rows are loaded by date, so the first and the last give the whole span, which must
    // exceed 1095 days.
    EXPECT_LT(station.Rows[1].観測日時, station.Rows[station.Rows.UpperBound()].観測日時 - 3 * 365);
}

}  // namespace
