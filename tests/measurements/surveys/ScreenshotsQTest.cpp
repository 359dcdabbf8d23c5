// Pictures of every survey window on the samples, shown offscreen and saved to the test
// pictures' "surveys" folder for a person to look at (nothing compares them).

#include "SurveyWorld.h"

#include "FlexGrid.h"
#include "frmSetting.h"
#include "frm傾斜Detail.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm歪Detail.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "SurveyProcedures.h"
#include "ui_frm傾斜List.h"

#include "TestPictures.h"

#include <QDir>
#include <QMenuBar>

namespace {

// A failed check in here returns only from this helper: the test records the failure, goes on to
// its next picture, and the window stays shown. The short wait after exposure lets pending layout
// and painting finish before the picture is taken.
void shoot(QWidget* window, const QString& name) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(20);
    QVERIFY(!SaveTestPicture(window, QStringLiteral("surveys"), name).isEmpty());
    window->hide();
}

} // namespace

class ScreenshotsQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;

private slots:
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        // Empty functions take the places that open the measurement windows, so nothing a survey
        // window does here can bring one up.
        SurveyPlaces().OpenTiltMeasurement = [](QWidget*) {};
        SurveyPlaces().OpenStrainMeasurement = [](QWidget*) {};
    }
    void cleanup() { world.reset(); }

    void siteLists() {
        frm傾斜List tilt;
        tilt.ui().grid観測地域->setRow(1);
        shoot(&tilt, QStringLiteral("frm傾斜List"));
        frm歪List strain;
        shoot(&strain, QStringLiteral("frm歪List"));
    }

    void surveyWindows() {
        // The survey windows take their survey from CurrentSurveyId, so it is set before each
        // load: 1 loads a stored survey, and -1 below gives the window of a new one.
        CurrentSurveyId = 1;
        frm傾斜Input tilt;
        OpenSaveTiltSurvey(1, &tilt);
        shoot(&tilt, QStringLiteral("frm傾斜Input"));
        frm歪Input strain;
        OpenSaveStrainSurvey(1, &strain);
        strain.resize(760, 420);
        shoot(&strain, QStringLiteral("frm歪Input-wide"));
        CurrentSurveyId = -1;
        frm傾斜Input empty;
        OpenSaveTiltSurvey(1, &empty);
        shoot(&empty, QStringLiteral("frm傾斜Input-new"));
    }

    void headerDialogs() {
        CurrentSurveyId = 1;
        frm傾斜Input window;
        OpenSaveTiltSurvey(1, &window);
        frm傾斜Detail tilt(&window);
        // The dialog is bound to the survey window, which must have loaded its survey first. The
        // strain dialog below is pictured as its constructor leaves it.
        BindTiltSurveyDetail(1, &window, &tilt);
        shoot(&tilt, QStringLiteral("frm傾斜Detail"));
        frm歪Detail strain(&window);
        shoot(&strain, QStringLiteral("frm歪Detail"));
    }

    void digitSettings() {
        frmSetting setting;
        shoot(&setting, QStringLiteral("frmSetting"));
    }
};

QTEST_MAIN(ScreenshotsQTest)
#include "ScreenshotsQTest.moc"
