// Every window and dialog of the program at the size it opens, on the program started on a copy
// of the samples: no control or caption under a frame's border or a group box's title, no two
// controls on top of one another, no caption wider than its control. Screenshots go to the
// test pictures' "windows" folder for a look.

#include "SurveyWorld.h"

#include "HelpWindow.h"
#include "HtmlHelp.h"
#include "LayoutFaults.h"
#include "ReportViewer.h"
#include "dlgAbout.h"
#include "frmAbout.h"
#include "frmCreateDepth.h"
#include "frmDataImport.h"
#include "frmDataLine.h"
#include "frmGraphSetting.h"
#include "frmMain.h"
#include "frmPlanGraph.h"
#include "frmSetting.h"
#include "frmSplash.h"
#include "frmViewGraph.h"
#include "frm傾斜Detail.h"
#include "frm傾斜Experiment.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm傾斜Print.h"
#include "frm歪Detail.h"
#include "frm歪Experiment.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "frm歪Print.h"
#include "frm雨量Detail.h"
#include "frm雨量Input.h"
#include "frm雨量InputList.h"
#include "frm雨量Print.h"

#include "TestPictures.h"

#include <QDir>

namespace {

using Make = std::function<QWidget*()>;

// Returns a factory rather than a window, so a table row can name a window type without building
// one. The declared return type turns the lambda into the exact type of the data column.
template <typename Window>
Make make()
{
    return [] { return new Window(); };
}

} // namespace

// Both tests work the same way: show a window, wait until it is exposed, save its picture, then
// collect the layout faults and fail with one per line.
class WindowLayoutQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;

private slots:
    // Qt Test runs this before each data row as well as before the help test, so no window sees
    // what an earlier one did to the sample copy.
    void init()
    {
        world = std::make_unique<SurveyWorld>();
        // A failure here keeps the test body from running, so no window is built on a program that
        // did not start.
        QVERIFY(world->started);
    }
    void cleanup() { world.reset(); }

    // Qt Test fills this table before init() runs for the first row, when world is still null. The
    // rows therefore hold factories, and each window is built only inside its own test run.
    void nothingIsCutOrCrossed_data()
    {
        QTest::addColumn<Make>("makeWindow");
        QTest::newRow("frmMain") << make<frmMain>();
        QTest::newRow("frmAbout") << make<frmAbout>();
        QTest::newRow("frmMessage") << make<frmMessage>();
        QTest::newRow("frmSplash") << make<frmSplash>();
        QTest::newRow("dlgAbout") << make<dlgAbout>();
        QTest::newRow("frmCreateDepth") << make<frmCreateDepth>();
        QTest::newRow("frm傾斜Experiment") << make<frm傾斜Experiment>();
        QTest::newRow("frm歪Experiment") << make<frm歪Experiment>();
        QTest::newRow("frmDataImport") << make<frmDataImport>();
        QTest::newRow("frmViewGraph") << make<frmViewGraph>();
        QTest::newRow("frmSetting") << make<frmSetting>();
        QTest::newRow("frm傾斜Detail") << make<frm傾斜Detail>();
        QTest::newRow("frm傾斜Input") << make<frm傾斜Input>();
        QTest::newRow("frm傾斜List") << make<frm傾斜List>();
        QTest::newRow("frm歪Detail") << make<frm歪Detail>();
        QTest::newRow("frm歪Input") << make<frm歪Input>();
        QTest::newRow("frm歪List") << make<frm歪List>();
        QTest::newRow("frmDataLine") << make<frmDataLine>();
        QTest::newRow("frmGraphSetting") << make<frmGraphSetting>();
        QTest::newRow("frmPlanGraph") << make<frmPlanGraph>();
        QTest::newRow("frm傾斜Print") << make<frm傾斜Print>();
        QTest::newRow("frm歪Print") << make<frm歪Print>();
        QTest::newRow("frm雨量Detail") << make<frm雨量Detail>();
        QTest::newRow("frm雨量Input") << make<frm雨量Input>();
        QTest::newRow("frm雨量InputList") << make<frm雨量InputList>();
        QTest::newRow("frm雨量Print") << make<frm雨量Print>();
        // The explicit Make matters: a bare lambda has its own type, which would not match the
        // column's.
        QTest::newRow("ReportViewer") << Make([] { return new ReportViewer(); });
    }
    void nothingIsCutOrCrossed()
    {
        QFETCH(Make, makeWindow);
        // Owned locally, so the window is destroyed on every return, including a failed check, and
        // before cleanup() takes the world away.
        std::unique_ptr<QWidget> window(makeWindow());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Saved before the faults are checked, so a failing window still leaves its picture. The
        // row's tag names the picture, so tags must stay distinct.
        SaveTestPicture(window.get(), QStringLiteral("windows"), QString::fromUtf8(QTest::currentDataTag()));
        const QStringList faults = LayoutFaults(window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // The help window, opened on the program's help file as the Help menu opens it.
    void theHelpWindowIsNotCutOrCrossed()
    {
        QWidget* help = ShowHelpContents(nullptr, world->folder.programFolder() + QStringLiteral("/Kestrune.chm"));
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        SaveTestPicture(help, QStringLiteral("windows"), QStringLiteral("HelpWindow"));
        const QStringList faults = LayoutFaults(help);
        // Closed before the check because QVERIFY2 returns at once on failure and would leave the
        // window open; the faults are already held as text.
        CloseHelpWindow();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(WindowLayoutQTest)
#include "WindowLayoutQTest.moc"
