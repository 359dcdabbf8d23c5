// The sample files installed beside the program open and hold what a new user is shown first.

#include "DataBase01.h"
#include "DataBaseAccessDataKR.h"
#include "DataBaseAccessMaster.h"
#include "DataBaseAccessRainfall.h"
#include "ProgramSettings.h"
#include "RecordingUi.h"
#include "SurveyDataAccess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SampleFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        MasterFilePath = copy(QStringLiteral("MasterKR.db0"));
        CurrentDataFilePath = copy(QStringLiteral("SampleHizumi.DKR"));
        RainfallFilePath = copy(QStringLiteral("SampleAme.AME"));
    }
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
    ASSERT_TRUE(CheckMasterFile(StartUpTime, StartUpTime));
    ASSERT_TRUE(CheckDataFile(MasterInformation.FirstUpdate, MasterInformation.LastUpdate));
    EXPECT_EQ(DataInformation.Version, DataFileVersion);
    for (int32_t kind : {InclinometerKind, StrainGaugeKind}) {
        SCOPED_TRACE(kind);
        EntryList<SurveyHead> heads;
        ASSERT_EQ(ListSurveyHeads(kind, heads, 0), 1);
        int32_t id = heads[1].観測ID;
        SurveyRecord survey;
        ASSERT_TRUE(LoadSaveSurvey(kind, LoadSurveyOp, id, survey));
        EXPECT_GE(survey.MeasurementList.UpperBound(), 6);
        EXPECT_GE(survey.MeasurementList[1].Rows.UpperBound(), 20);
        EXPECT_GE(survey.SheetList.UpperBound(), 1);
        EXPECT_EQ(survey.Detail.雨量観測所№, 1);
        for (int i = 2; i <= survey.MeasurementList.UpperBound(); ++i)
            EXPECT_EQ(survey.MeasurementList[i].Rows.UpperBound(), survey.MeasurementList[1].Rows.UpperBound());
    }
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
    EXPECT_GT(station.Rows.UpperBound(), 3 * 120);
    EXPECT_LT(station.Rows[1].観測日時, station.Rows[station.Rows.UpperBound()].観測日時 - 3 * 365);
}

}  // namespace
