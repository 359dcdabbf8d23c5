// CAD output end to end: a job on the DXF writer saves one drawing per page in the
// writable-files folder, opens the first one, and reports what goes wrong.

#include "CadOutput.h"
#include "DrawingFixture.h"

#include <QFileInfo>

namespace {

class CadOutput : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        m_saved = CadDocumentFactory;
        InstallCadOutput();
    }
    void TearDown() override {
        CadDocumentFactory = m_saved;
        DrawingFixture::TearDown();
    }
    // A job of two pages (A4 landscape, A4 portrait), each with a line and a text.
    int32_t runTwoPageJob() {
        EXPECT_EQ(draw.OutStart(control, OutTypeCad), 0);
        for (int32_t slot : {0, 5}) {
            EXPECT_EQ(draw.OutOpenForm(slot), 0);
            draw.drLine(10, 10, 100, 10);
            draw.drText(10, 20, QStringLiteral("観測結果"));
            EXPECT_EQ(draw.PrintOut(), 0);
        }
        return draw.OutEnd();
    }
    QString dxf(const QString& name) const { return path(name); }

private:
    decltype(CadDocumentFactory) m_saved;
};

}  // namespace

TEST_F(CadOutput, EachPageIsSavedAndTheFirstOneOpened) {
    writeFile(QStringLiteral("図面_3.dxf"));  // a page of an earlier, longer job
    writeFile(QStringLiteral("図面_x.dxf"));  // not one of ours
    ASSERT_EQ(runTwoPageJob(), 0);
    EXPECT_TRUE(QFileInfo(dxf(QStringLiteral("図面.dxf"))).size() > 0);
    EXPECT_TRUE(QFileInfo(dxf(QStringLiteral("図面_2.dxf"))).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(dxf(QStringLiteral("図面_3.dxf"))));
    EXPECT_TRUE(QFileInfo::exists(dxf(QStringLiteral("図面_x.dxf"))));
    EXPECT_EQ(opener.opened, QStringList{dxf(QStringLiteral("図面.dxf"))});
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(CadOutput, NoProgramToOpenTheDrawingIsReportedButTheJobSucceeds) {
    opener.answer = false;
    ASSERT_EQ(runTwoPageJob(), 0);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("DXFファイルを開けませんでした！\n") +
                                    QDir::toNativeSeparators(dxf(QStringLiteral("図面.dxf"))));
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
    EXPECT_TRUE(QFileInfo(dxf(QStringLiteral("図面.dxf"))).size() > 0);
}

TEST_F(CadOutput, AFileThatCannotBeWrittenFailsTheJobWithItsName) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("図面_2.dxf")));  // in the way
    const int32_t r = runTwoPageJob();
    EXPECT_NE(r, 0);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_TRUE(ui.boxes[0].text.contains(QStringLiteral("図面_2.dxf"))) << ui.boxes[0].text.toStdString();
    EXPECT_EQ(draw.GetErrMessage(r), ui.boxes[0].text);
    EXPECT_TRUE(opener.opened.isEmpty());
}
