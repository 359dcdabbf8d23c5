// A graph page drawn through the drawing class onto the DXF writer, read back by the DXF
// reader of python3-ezdxf (check_dxf.py holds what the page must contain).

#include "ClassCrDraw.h"
#include "DxfCadDocument.h"
#include "PrintJob.h"
#include "ProgramFolders.h"
#include "QuSub01.h"
#include "RecordingReportControl.h"
#include "TestPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString systemPython() {
    // The Debian interpreter, which has the Debian python3-ezdxf.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

// The page: grid, one chart as a group (a wide red box, a dashed blue arc, a circle),
// texts at every kind of alignment, a turned text, and user titles with codes in them.
void drawPage(ClassCrDraw& draw) {
    draw.Origin = 6;
    draw.dr方眼();
    draw.SetGroup(1);
    draw.drBoxLine(20, 20, 100, 80, 1, 3, RGB(255, 0, 0));
    draw.drArc(70, 60, 10, 30, 120, 2, 1, RGB(0, 0, 255));
    draw.drCircle(70, 60, 5, 1, 1, RGB(0, 0, 0));
    draw.SetFont(5);
    draw.drText(30, 90, QStringLiteral("孔内水位"), 0, 1);
    draw.SetGroup(0);
    draw.drText(150, 100, QStringLiteral("左下"), 0, 1);
    draw.drText(150, 110, QStringLiteral("中央"), 2, 2);
    draw.drText(150, 120, QStringLiteral("右上"), 1, 0);
    draw.drTextA000(200, 50, QStringLiteral("回転"), 90);
    draw.drText(20, 150, QStringLiteral("題名\n第%%d回\t計測") + QChar(1) + QStringLiteral("終"));
    draw.drText(20, 160, QStringLiteral("한글"));
}

}  // namespace

TEST(DxfReadBack, PageReadsBackWithLayersBlocksUnitsAndJapaneseTexts) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString savedFolder = ProgramFolder;
    ProgramFolder = folder.path();
    const auto savedFactory = CadDocumentFactory;
    QStringList opened;
    InstallDxfCadDocument([&folder] { return folder.path(); },
                          [&opened](const QString& path) { opened << path; });

    RecordingReportControl control;
    ClassCrDraw draw;
    ASSERT_EQ(draw.OutStart(control, OutTypeCad), 0);
    ASSERT_EQ(draw.OutOpenForm(0), 0);  // A4 landscape
    drawPage(draw);
    ASSERT_EQ(draw.PrintOut(), 0);
    ASSERT_EQ(draw.OutEnd(), 0);
    CadDocumentFactory = savedFactory;
    ProgramFolder = savedFolder;

    const QString file = QDir(folder.path()).filePath(QStringLiteral("図面.dxf"));
    ASSERT_EQ(opened, QStringList{file});

    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    // The reader's libraries keep their settings and caches in the test's folder, not the user's home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
    check.setProcessEnvironment(environment);
    check.start(systemPython(), {QStringLiteral(KES_DXF_CHECK_SCRIPT), file});
    ASSERT_TRUE(check.waitForFinished(60000)) << "the DXF check did not finish";
    const QString output = QString::fromUtf8(check.readAll());
    EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(check.exitCode(), 0) << output.toStdString();
    // Kept to look at in a CAD viewer.
    const QString kept = TestPictureFolder(QStringLiteral("cad")) + QStringLiteral("/図面.dxf");
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(file, kept)) << kept.toStdString();
}
