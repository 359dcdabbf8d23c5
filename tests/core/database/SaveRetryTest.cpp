// A save refused because the file or its folder may not be written, told with the file and the
// reason, and tried again once the cause is gone, through the same program-wide connection.

#include "DataBaseAccessMaster.h"
#include "DataFileFixture.h"
#include "DateSerial.h"
#include "InitializeKR.h"
#include "OrdinaryUser.h"
#include "SurveyDataAccess.h"

using Runtime::DateSerial;

namespace {

// Blocking, unblocking and reading back happen outside the inner scopes; only the save or check
// under test runs inside one, for as long as its AsOrdinaryUser object lives.
class SaveRetryTest : public DataFileFixture {
protected:
    // The folder and the file given to the ordinary user the steps run as, and blocked as block says.
    void handOverBlocked(const QString& file, const WriteBlock& block) {
        ASSERT_TRUE(AsOrdinaryUser::HandOver(dir.path()) && AsOrdinaryUser::HandOver(file));
        ASSERT_TRUE(ApplyWriteBlock(&block, file, dir.path()));
    }

    // The master's FirstUpdate as the file holds it, read beside the program's own connection.
    static double storedFirstUpdate(const QString& master) {
        // A connection of its own leaves the program-wide one untouched, which is the one the
        // retry has to work with. Any failure gives -1, which none of the expected dates equals.
        kdb::Connection c;
        if (c.Open(master, DefaultDatabasePwd) != kdb::OpenResult::Ok) return -1;
        kdb::Statement s = c.Prepare(QStringLiteral("SELECT FirstUpdate FROM Information"));
        return s.isValid() && s.step() ? s.real(0) : -1;
    }
};

}  // namespace

TEST_F(SaveRetryTest, ASurveySaveThatFailedSucceedsOnceTheFileMayBeWritten) {
    for (const WriteBlock& block : WriteBlocks) {
        SCOPED_TRACE(block.name);
        // The loop variable is a reference, so its address minus the array gives the index: the
        // first case uses 現場0.DKR, the next 現場1.DKR.
        const QString file = useCopy(QStringLiteral(KES_TEMPLATE_FOLDER "/MeasureKR.DB0"),
                                     QStringLiteral("現場%1.DKR").arg(&block - WriteBlocks));
        handOverBlocked(file, block);
        SurveyRecord survey;
        InitSurveyRecord(survey);
        survey.Head.調査名称 = QStringLiteral("白石地区");
        // Marks the survey as changed, so the check after the failure can tell whether the flag
        // was cleared too early.
        survey.Modified = -1;
        int32_t id = -1;
        ui.boxes.clear();
        {
            AsOrdinaryUser user;
            ASSERT_TRUE(user.ok());
            EXPECT_FALSE(SaveSurvey(InclinometerKind, id, survey));
        }
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("データを保存できませんでした。\n") + file + u'\n' +
                                          QString::fromUtf8(block.reason)});
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].style, vbCritical);
        // The key must still be -1, because the retry below passes it again and has to be taken as
        // a new survey.
        EXPECT_EQ(id, -1);
        EXPECT_EQ(survey.Modified, -1);

        ASSERT_TRUE(ApplyWriteBlock(nullptr, file, dir.path()));
        {
            // Nothing is closed between the two attempts, so the connection that met the refusal
            // must be able to write now.
            AsOrdinaryUser user;
            EXPECT_TRUE(SaveSurvey(InclinometerKind, id, survey));
        }
        EXPECT_EQ(ui.boxes.size(), 1);
        CloseAllDatabases();
        EntryList<SurveyHead> heads;
        // Exactly one head: the failed attempt left no row, and the retry added one.
        ASSERT_EQ(ListSurveyHeads(InclinometerKind, heads), 1);
        EXPECT_EQ(heads[1].観測ID, id);
        EXPECT_EQ(heads[1].調査名称, QStringLiteral("白石地区"));
        CloseAllDatabases();
    }
}

TEST_F(SaveRetryTest, TheMastersDatesAreWrittenOnceTheFileMayBeWritten) {
    const double early = DateSerial(2001, 2, 3);
    for (const WriteBlock& block : WriteBlocks) {
        SCOPED_TRACE(block.name);
        const QString master = dir.filePath(QStringLiteral("Master%1.MKR").arg(&block - WriteBlocks));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KES_TEMPLATE_FOLDER "/MasterKR.db0"), master));
        // Closed before the path changes, since an open connection would still belong to the
        // previous case's master.
        CloseAllDatabases();
        MasterFilePath = master;
        const double stored = storedFirstUpdate(master);
        // If the template already held this date, the checks below would pass without any write.
        ASSERT_NE(stored, early);
        handOverBlocked(master, block);
        {
            AsOrdinaryUser user;
            ASSERT_TRUE(user.ok());
            // Unlike a survey save, a master whose dates cannot be written still passes the check
            // and shows no box. Only the stored date tells that nothing was written.
            EXPECT_TRUE(CheckMasterFile(early, early));
        }
        EXPECT_EQ(storedFirstUpdate(master), stored);

        ASSERT_TRUE(ApplyWriteBlock(nullptr, master, dir.path()));
        {
            AsOrdinaryUser user;
            EXPECT_TRUE(CheckMasterFile(early, early));
        }
        EXPECT_EQ(storedFirstUpdate(master), early);
        EXPECT_EQ(ui.texts(), QStringList());
    }
}
