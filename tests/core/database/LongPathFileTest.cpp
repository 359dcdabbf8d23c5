// Data and master files at paths longer than the engine takes: checked, saved, compacted and
// read back; and a path longer than the system takes, named in its message, never called broken.

#include "DataBase04.h"
#include "DataBaseAccessMaster.h"
#include "DataFileFixture.h"
#include "DateSerial.h"
#include "InitializeKR.h"
#include "LongFolders.h"
#include "SurveyDataAccess.h"

#include <QDir>

namespace {

class LongPathFileTest : public DataFileFixture {
protected:
    // A member of the derived class is destroyed before the members of its bases, so this one's
    // destructor runs while the temporary folder still exists.
    LongFolders::Removal removal{dir.path()};
};

}  // namespace

TEST_F(LongPathFileTest, FilesBeyondTheEnginesPathLimitAreCheckedSavedAndCompacted) {
    const QString folder = LongFolders::Make(dir.path(), 600);
    ASSERT_FALSE(folder.isEmpty());
    MasterFilePath = folder + QStringLiteral("/MasterKR.MKR");
    CurrentDataFilePath = folder + QStringLiteral("/現場データ.DKR");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KES_TEMPLATE_FOLDER "/MasterKR.db0"), MasterFilePath));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KES_TEMPLATE_FOLDER "/MeasureKR.DB0"), CurrentDataFilePath));
    // Measured in encoded bytes, not in QString characters, because the engine gets the encoded
    // name, in which a Japanese character can take several bytes.
    ASSERT_GT(QFile::encodeName(CurrentDataFilePath).size(), 512);

    const double now = Runtime::DateSerial(2009, 5, 20);
    ASSERT_TRUE(CheckMasterFile(now, now));
    ASSERT_TRUE(CheckDataFile(now, now));
    SurveyRecord survey;
    InitSurveyRecord(survey);
    survey.Head.調査名称 = QStringLiteral("長い道のり");
    int32_t id = -1;
    ASSERT_TRUE(SaveSurvey(InclinometerKind, id, survey));
    // Compaction gets the files with none of the program's connections open on them.
    CloseAllDatabases();

    EXPECT_TRUE(CompactDataFile(CurrentDataFilePath, DefaultDatabasePwd));
    EXPECT_TRUE(CompactDataFile(MasterFilePath, DefaultDatabasePwd));
    // The backups begin with a dot, so the listing needs the Hidden filter. Comparing the full
    // list also shows that compaction leaves no working file behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".MasterKRBak.bac"), QStringLiteral(".現場データBak.bac"),
                           QStringLiteral("MasterKR.MKR"), QStringLiteral("現場データ.DKR")}));
    // Read after compaction, so the survey must have survived the rewriting of the file as well as
    // the long path.
    SurveyRecord back;
    ASSERT_TRUE(LoadSaveSurvey(InclinometerKind, LoadSurveyOp, id, back));
    EXPECT_EQ(back.Head.調査名称, QStringLiteral("長い道のり"));
    EXPECT_TRUE(CheckMasterFile(now, now));
    EXPECT_EQ(ui.texts(), QStringList());
}

TEST_F(LongPathFileTest, APathLongerThanTheSystemTakesIsNamedAndNotCalledBroken) {
    const QString folder = LongFolders::Make(dir.path(), 4200);
    ASSERT_FALSE(folder.isEmpty());
    // Holds pointers to the global path and to the check function, so that one loop covers the
    // data file and the master file.
    struct Case {
        const char* templateName;
        QString name;
        QString* path;
        bool (*check)(double, double);
        QString firstLine;
    };
    const Case cases[] = {
        {"MeasureKR.DB0", QStringLiteral("現場データ.DKR"), &CurrentDataFilePath, &CheckDataFile,
         QStringLiteral("データファイルが開けません。")},
        {"MasterKR.db0", QStringLiteral("MasterKR.MKR"), &MasterFilePath, &CheckMasterFile,
         QStringLiteral("マスターデータファイルが開けません。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        // A copy to the full path would meet the very limit under test, so the helper gets the
        // folder and the file name separately.
        ASSERT_TRUE(LongFolders::CopyInto(QStringLiteral(KES_TEMPLATE_FOLDER "/") + QLatin1String(c.templateName),
                                          folder, c.name));
        // The boxes of the previous case are dropped, since exactly one is expected for each.
        ui.boxes.clear();
        *c.path = folder + u'/' + c.name;
        EXPECT_FALSE(c.check(0, 0));
        ASSERT_EQ(ui.boxes.size(), 1);
        // The message has three lines: what failed, the path, the reason. The path line goes
        // through a helper instead of a plain comparison with the full path.
        const QStringList lines = ui.boxes[0].text.split(u'\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], c.firstLine);
        EXPECT_TRUE(LongFolders::NamesLongPath(lines[1], *c.path)) << lines[1].toStdString();
        EXPECT_EQ(lines[2], QStringLiteral("パスが長すぎます。"));
        // Empties the global, so the next case runs with only its own overlong path set.
        c.path->clear();
    }
}
