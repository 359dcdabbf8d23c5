// The windows that remember their place, under a real X server with a window manager
// (run-under-wm.sh starts both): each one opened and closed five times through the program's own
// path from the main window, on a copy of the samples, as it opens and after the user resized and
// moved it. Its outer frame (title bar and borders included) must come back the same each time.

#include "SurveyWorld.h"

#include "MeasurementWindows.h"
#include "RainfallWindows.h"
#include "TestPictures.h"
#include "WindowFrames.h"
#include "WindowManagerSteps.h"
#include "frmMain.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The sides of a window that the program sizes itself as the window opens, whatever they were left at:
// the annual rainfall table opens at its design size, the graph settings as high as their page.
Qt::Orientations sizedByTheProgram(const QString& name) {
    if (name == QStringLiteral("frm雨量InputList")) return Qt::Horizontal | Qt::Vertical;
    if (name == QStringLiteral("frmGraphSetting")) return Qt::Vertical;
    return {};
}

}  // namespace

class RememberedPlacesQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    RecordingUi* quiet = nullptr;

    // Per window, the outer frame of each opening, and the one the user left it at.
    QHash<QString, QList<QRect>> opened;
    QHash<QString, QRect> leftByUser;
    QStringList faults;
    bool userChanges = false;
    bool firstOpening = false;
    bool takePictures = false;

    // The user drags the frame: somewhat larger (smaller when it would not fit) and elsewhere.
    void resizeAndMove(QWidget* window) {
        const QRect before = OuterFrame(window);
        const QRect screen = window->screen()->geometry();
        const int dx = before.center().x() < screen.center().x() ? 37 : -37;
        const int dy = before.center().y() < screen.center().y() ? 23 : -23;
        QSize change(48, 32);
        if (before.width() + 48 > screen.width() - 80 || before.height() + 32 > screen.height() - 80)
            change = QSize(-48, -32);
        window->move(before.topLeft() + QPoint(dx, dy));
        if (IsSizableWindow(window)) window->resize(window->size() + change);
        const bool moved = QTest::qWaitFor([&] { return OuterFrame(window).topLeft() != before.topLeft(); }, 3000);
        WaitForSettledFrame(window);
        if (!moved || OuterFrame(window).topLeft() == before.topLeft())
            faults << window->objectName() + QStringLiteral(": the window manager did not move it");
        leftByUser[window->objectName()] = OuterFrame(window);
    }

    // One window up: framed, measured, maybe resized by the user, then the user's commands.
    void runWindow(QWidget* window) {
        const QString name = window->objectName();
        window->show();
        if (!WaitForSettledFrame(window)) {
            faults << name + QStringLiteral(": never framed or never still, at ") + text(OuterFrame(window));
            return;
        }
        opened[name] << OuterFrame(window);
        if (takePictures)
            SaveTestPicture(window->screen()->grabWindow(0), QStringLiteral("windowmanager"), name);
        if (userChanges && firstOpening) resizeAndMove(window);
        faults << RunRouteCommands(window);
    }

    // Each window's openings against what must come back, size and place; a window that had a child
    // of its own open was moved away off the screen meanwhile and must come back all the same.
    void compareOpenings(const QStringList& windows, const QString& mainCentred = QString()) {
        for (const QString& name : windows) {
            const QList<QRect>& seen = opened.value(name);
            qInfo().noquote() << name << (userChanges ? "resized and moved:" : "as it opens:") << text(seen)
                              << (userChanges ? QStringLiteral("left at ") + text(leftByUser.value(name)) : QString());
            if (seen.size() != 5) {
                faults << name + QStringLiteral(": opened %1 times").arg(seen.size());
                continue;
            }
            QRect expected = userChanges ? leftByUser.value(name) : seen[0];
            if (sizedByTheProgram(name) & Qt::Horizontal) expected.setWidth(seen[0].width());
            if (sizedByTheProgram(name) & Qt::Vertical) expected.setHeight(seen[0].height());
            for (int k = 1; k < 5; ++k) {
                QRect want = expected;
                if (name == mainCentred) {  // the main window centres itself on the screen as it comes up
                    const QSize room = QGuiApplication::primaryScreen()->geometry().size() - want.size();
                    want.moveTopLeft(QPoint(room.width() / 2, room.height() / 2));
                    if ((want.topLeft() - seen[k].topLeft()).manhattanLength() <= 1)  // rounding
                        want.moveTopLeft(seen[k].topLeft());
                }
                const QString fault = name + QStringLiteral(": opening %1 at %2, not %3; all: %4")
                                                 .arg(k + 1)
                                                 .arg(text(seen[k]), text(want), text(seen));
                if (seen[k] != want) faults << fault;
            }
        }
    }

    void verifyOpenings() {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        RegisterMeasurementWindows();  // the world leaves the survey windows' places empty
        RegisterRainfallWindows();
        opened.clear();
        leftByUser.clear();
        faults.clear();
        quiet = new RecordingUi();
        SetModalChildRunner([this](QWidget*, QDialog* child) { runWindow(child); });
    }
    void cleanup() {
        SetModalChildRunner(nullptr);
        delete quiet;
        quiet = nullptr;
        UnregisterWorkWindow(WorkWindow::RainfallInput);
        world.reset();
    }

    void windowsComeBackAsLeft_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("user");
        QTest::addColumn<QStringList>("windows");
        for (const bool user : {false, true}) {
            const char* how = user ? "resized and moved" : "as it opens";
            for (const WindowRoute& route : WindowRoutes())
                QTest::addRow("%s, %s", route.name, how) << route.button << user << route.windows;
        }
    }
    void windowsComeBackAsLeft() {
        QFETCH(QString, button);
        QFETCH(bool, user);
        QFETCH(QStringList, windows);
        userChanges = user;
        frmMain main;
        main.RefreshMainWindow();
        main.show();
        QVERIFY(WaitForSettledFrame(&main));
        auto* command = main.findChild<QAbstractButton*>(button);
        QVERIFY(command);
        for (int k = 0; k < 5; ++k) {
            firstOpening = k == 0;
            takePictures = k == 1 && !user;
            QVERIFY(command->isEnabled());
            QTest::mouseClick(command, Qt::LeftButton);
        }
        compareOpenings(windows);
        verifyOpenings();
    }

    // The main window, closed by the user (which stores its place) and opened again.
    void theMainWindowComesBackAsLeft_data() {
        QTest::addColumn<bool>("user");
        QTest::newRow("as it opens") << false;
        QTest::newRow("resized and moved") << true;
    }
    void theMainWindowComesBackAsLeft() {
        QFETCH(bool, user);
        userChanges = user;
        for (int k = 0; k < 5; ++k) {
            firstOpening = k == 0;
            takePictures = k == 1 && !user;
            frmMain main;
            main.RefreshMainWindow();
            runWindow(&main);
            main.close();
        }
        compareOpenings({QStringLiteral("frmMain")}, QStringLiteral("frmMain"));
        verifyOpenings();
    }
};

QTEST_MAIN(RememberedPlacesQTest)
#include "RememberedPlacesQTest.moc"
