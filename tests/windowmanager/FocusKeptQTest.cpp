// The focus stays where the user put it, under a real X server with a window manager (run-under-wm.sh starts both),
// with real keys from the main window on a copy of the samples: 種類 of グラフ設定 browsed by the arrows through every
// graph kind keeps the focus while the pages change under it, and a menu opened with Alt+E from a cell editor of the
// entry grid and left by Escape, Escape gives the focus back to the cell, so that the digits typed next are stored.

#include "EntryTyping.h"
#include "KeyboardSteps.h"
#include "MeasurementEntryWindow.h"
#include "OpenSurveyState.h"
#include "TestPictures.h"
#include "frmGraphSetting.h"
#include "ui_frmGraphSetting.h"

#include <QGuiApplication>
#include <QMenu>

namespace {

const QString Pictures = QStringLiteral("windowmanager-focus");
const QStringList OpenFirstTiltSurvey = {"grid観測地域=1", "mnuInputData", "cmdCancel"};

}  // namespace

class FocusKeptQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KeyboardWorld> world;

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void init() {
        world = std::make_unique<KeyboardWorld>();
        QVERIFY(world->survey.started);
    }
    void cleanup() { world.reset(); }

    // Down through all seven kinds and Up back to 雨量: each page shows, 種類 keeps the focus, and Enter then presses
    // no button (the dialog stays open with the kind browsed to).
    void browsingTheKindsByArrowsKeepsTheFocusOnTheKind() {
        QStringList steps;
        bool openAfterEnter = false;
        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
        script.commands(QStringLiteral("frm傾斜Input"), {"cmdGraph", "cmdCancel"});
        script.commands(QStringLiteral("frmPlanGraph"), {"cmbNewSheet", "cmdSetting", "cmdCancel"});
        script.on(QStringLiteral("frmGraphSetting"), [&](QWidget* window) {
            auto* dialog = dynamic_cast<frmGraphSetting*>(window);
            QVERIFY(dialog);
            Ui::frmGraphSetting& ui = dialog->ui();
            QVERIFY(TabTo(dialog, ui.cboGraphType));
            QCOMPARE(ui.cboGraphType->currentIndex(), 0);
            const QFrame* pages[] = {ui.fraGraphType_0, ui.fraGraphType_1, ui.fraGraphType_2, ui.fraGraphType_3};
            auto step = [&](Qt::Key key) {
                PressKey(dialog, key);
                const int kind = ui.cboGraphType->currentIndex();
                const int page = std::min(kind, 3);
                steps << QStringLiteral("%1 %2 %3")
                             .arg(kind)
                             .arg(pages[page]->isVisible() ? "shown" : "hidden")
                             .arg(ControlName(dialog->focusWidget()));
            };
            for (int k = 1; k <= 6; ++k) step(Qt::Key_Down);
            for (int k = 5; k >= 2; --k) step(Qt::Key_Up);
            SaveTestPicture(ScreenPicture(dialog), Pictures, QStringLiteral("frmGraphSetting-kind-browsed"));
            PressKey(dialog, Qt::Key_Return);
            openAfterEnter = dialog->isVisible();
            if (openAfterEnter) {
                QCOMPARE(ui.cboGraphType->currentIndex(), 2);
                QVERIFY(TabTo(dialog, ui.cmdCancel));
                PressKey(dialog, Qt::Key_Space);
            }
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>("cmdMenu_1"), Qt::LeftButton);
        world->boxes->answers = {vbNo};
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(steps, (QStringList{"1 shown cboGraphType", "2 shown cboGraphType", "3 shown cboGraphType",
                                     "4 shown cboGraphType", "5 shown cboGraphType", "6 shown cboGraphType",
                                     "5 shown cboGraphType", "4 shown cboGraphType", "3 shown cboGraphType",
                                     "2 shown cboGraphType"}));
        QVERIFY2(openAfterEnter, "Enter after browsing the kinds closed グラフ設定");
    }

    // A new measurement: the first reading typed, then Alt+E in the next cell's editor, Escape, Escape: the focus is
    // in that cell again, and the readings typed next reach the file.
    void aMenuLeftFromACellEditorGivesTheFocusBackToTheCell() {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QVERIFY(!heads.isEmpty());
        const int32_t id = heads.first().section(u':', 0, 0).toInt();
        QString focusAfterMenu;
        WindowScript script;
        script.commands(QStringLiteral("frm傾斜List"), OpenFirstTiltSurvey);
        script.on(QStringLiteral("frm傾斜Input"), [&](QWidget* survey) {
            script.perform(survey, QStringLiteral("cmdNewExperiment"));
            script.perform(survey, QStringLiteral("cmdOK"));
        });
        script.on(QStringLiteral("frm傾斜Experiment"), [&](QWidget* window) {
            auto* entry = dynamic_cast<MeasurementEntryWindow*>(window);
            QVERIFY(entry);
            QVERIFY(TabTo(entry, entry->grid()));
            typeCells(entry, {QStringLiteral("1.25")});
            QTRY_VERIFY(entry->grid()->isEditing());
            const int row = entry->grid()->row();
            const int col = entry->grid()->col();
            PressKey(entry, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(entry->mnuEditMode->isVisible());
            SaveTestPicture(ScreenPicture(entry, entry->mnuEditMode), Pictures, QStringLiteral("entry-edit-menu"));
            PressKey(entry, Qt::Key_Escape);
            QTRY_VERIFY(!entry->mnuEditMode->isVisible());
            PressKey(entry, Qt::Key_Escape);
            focusAfterMenu = ControlName(FocusedControl(entry, ReachableControls(entry)));
            QCOMPARE(entry->grid()->row(), row);
            QCOMPARE(entry->grid()->col(), col);
            typeCells(entry, {QStringLiteral("2.5"), QStringLiteral("-1.75"), QStringLiteral("-2.5")});
            QVERIFY(TabTo(entry, entry->txt測定者, false));
            TypeText(entry, QStringLiteral("MENU"));
            QVERIFY(TabTo(entry, entry->findChild<QAbstractButton*>("cmdOK")));
            PressKey(entry, Qt::Key_Space);
        });
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>("cmdMenu_1"), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(focusAfterMenu, QStringLiteral("grid傾斜"));

        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        const std::optional<DepthRow> first = FirstRowMeasuredBy(stored, QStringLiteral("MENU"));
        QVERIFY2(first, "the measurement typed is not in the file");
        QCOMPARE(first->指示値X1, 1.25);
        QCOMPARE(first->指示値Y1, 2.5);
        QCOMPARE(first->指示値X2, -1.75);
        QCOMPARE(first->指示値Y2, -2.5);
    }
};

QTEST_MAIN(FocusKeptQTest)
#include "FocusKeptQTest.moc"
