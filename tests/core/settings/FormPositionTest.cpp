#include "RegSub01.h"
#include "RegistryStore.h"
#include "TempSettingsStore.h"
#include "WindowFrames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace {

class FormPositionTest : public TempSettingsStore {
protected:
    void SetUp() override {
        TempSettingsStore::SetUp();
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        twipsX = 1440.0 / screen->logicalDotsPerInchX();
        twipsY = 1440.0 / screen->logicalDotsPerInchY();
        screenWidth = screen->geometry().width() * twipsX;
        SetWindowFrameSource({});
    }
    void TearDown() override {
        SetWindowFrameSource({});
        TempSettingsStore::TearDown();
    }
    static void store(const QString& name, const QString& text) {
        SaveRegistryString(ApplicationTitle, QStringLiteral("ＦormPosition"), name, text);
    }
    // Stores an outer frame in pixels as the program stores it, in twips.
    void storeOuter(const QString& name, const QRect& outer) const {
        store(name + QStringLiteral("Left"), QString::number(outer.x() * twipsX));
        store(name + QStringLiteral("Top"), QString::number(outer.y() * twipsY));
        store(name + QStringLiteral("Width"), QString::number(outer.width() * twipsX));
        store(name + QStringLiteral("Height"), QString::number(outer.height() * twipsY));
    }
    // The stored outer frame in pixels.
    QRect storedOuter(const QString& name) const {
        const auto value = [&](const char* part) {
            return GetRegistryString(ApplicationTitle, QStringLiteral("ＦormPosition"), name + QLatin1String(part), {})
                .toDouble();
        };
        return QRect(qRound(value("Left") / twipsX), qRound(value("Top") / twipsY), qRound(value("Width") / twipsX),
                     qRound(value("Height") / twipsY));
    }
    double twipsX = 15, twipsY = 15;
    double screenWidth = 0;
};

// Lets the event loop run until the condition holds or the time (milliseconds) has passed.
template <typename Condition>
bool eventually(Condition condition, int milliseconds = 1000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// A window manager as these tests play it: it frames a shown window some time after it is shown,
// putting the frame where the window asked for its frame (the client area moves by the frame's top left),
// and maps it, and takes the frame away again when the window is hidden, leaving the client where the
// frame was.
class FakeWindowManager {
public:
    explicit FakeWindowManager(const QMargins& frame) : m_frame(frame) {
        SetWindowFrameSource([this](const QWidget* w) {
            if (m_passing.contains(w))
                return QMargins(0, 0, m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom());
            return m_framed.contains(w) ? m_frame : QMargins();
        });
    }
    ~FakeWindowManager() { SetWindowFrameSource({}); }
    void frame(QWidget* window) {
        const QPoint asked = window->frameGeometry().topLeft();  // the platform's own frame, if any
        m_framed.insert(window);
        window->setGeometry(QRect(asked + QPoint(m_frame.left(), m_frame.top()), window->size()));
        mapped(window);
    }
    // Shows a window the program placed by its client area, and frames it as a real window manager does
    // before it maps it: meanwhile the frame reads as a passing state (the client area at the frame's top
    // left, all of the frame to its right and below), and the window is reported at a place of the
    // manager's own (the screen's corner) before it is put back where it asked to be.
    void showAndFrameByStages(QWidget* window) {
        m_passing.insert(window);
        window->show();
        const QRect asked = window->geometry();
        window->setGeometry(QRect(QPoint(0, 0), asked.size()));
        window->setGeometry(asked);
        m_passing.remove(window);
        m_framed.insert(window);
        mapped(window);
    }
    // The program restores the window and shows it; the window manager frames it.
    void open(QWidget* window, const QString& name) {
        RestoreFormPosition(window, name);
        window->show();
        frame(window);
    }
    void unframe(QWidget* window) {
        m_framed.remove(window);
        window->setGeometry(window->geometry().translated(-m_frame.left(), -m_frame.top()));
    }
    QRect outer(const QWidget* window) const { return window->geometry().marginsAdded(m_frame); }

private:
    // The window is mapped: once it is exposed, the program takes the frame on its next look.
    void mapped(QWidget* window) const {
        QWidget notShownYet;  // expects the frame last seen in the run
        eventually(
            [&] { return window->windowHandle()->isExposed() && ExpectedFrameMargins(&notShownYet) == m_frame; });
    }

    QMargins m_frame;
    QSet<const QWidget*> m_framed;
    QSet<const QWidget*> m_passing;
};

const QMargins Frame(4, 30, 4, 4);  // borders of 4 px, a title bar of 26 px

struct FakeGrid {
    std::vector<double> widths;
    int cols() const { return int(widths.size()); }
    double colWidth(int c) const { return widths[size_t(c)]; }
    void setColWidth(int c, double twips) { widths[size_t(c)] = twips; }
};

}  // namespace

TEST_F(FormPositionTest, PositionsRoundTripInTwips) {
    QWidget saved;
    saved.setGeometry(40, 30, 300, 200);
    SaveFormPosition(&saved, QStringLiteral("frm傾斜List"));
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("ＦormPosition"), QStringLiteral("frm傾斜ListWidth"), {}),
              QString::number(300 * twipsX));

    QWidget restored;
    restored.resize(100, 100);
    RestoreFormPosition(&restored, QStringLiteral("frm傾斜List"));
    EXPECT_EQ(restored.pos(), saved.pos());
    EXPECT_EQ(restored.size(), saved.size());
}

TEST_F(FormPositionTest, AllFourValuesAreThoseOfTheOuterFrame) {
    // A frame as a window manager draws it: borders of 4 px, a title bar of 26 px.
    const QMargins frame(4, 30, 4, 4);
    SetWindowFrameSource([frame](const QWidget*) { return frame; });
    QWidget window;
    window.setGeometry(104, 130, 300, 200);  // client area; outer frame (100, 100) 308 x 234
    SaveFormPosition(&window, QStringLiteral("frm雨量List"));
    const std::pair<const char*, int> values[] = {{"Left", 100}, {"Top", 100}, {"Width", 308}, {"Height", 234}};
    for (const auto& [value, pixels] : values)
        EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("ＦormPosition"),
                                    QStringLiteral("frm雨量List") + QLatin1String(value), {}),
                  QString::number(pixels * twipsX))
            << value;

    QWidget restored;
    restored.resize(50, 50);
    RestoreFormPosition(&restored, QStringLiteral("frm雨量List"));
    EXPECT_EQ(restored.size(), QSize(300, 200));  // the same outer frame
    EXPECT_EQ(restored.pos(), QPoint(100, 100));
}

TEST_F(FormPositionTest, WindowsAreKeptOnTheScreen) {
    store(QStringLiteral("MainLeft"), QStringLiteral("20000"));
    store(QStringLiteral("MainTop"), QStringLiteral("-500"));
    store(QStringLiteral("MainWidth"), QString::number(600 * twipsX));
    QWidget window;
    window.resize(100, 100);
    RestoreFormPosition(&window, QStringLiteral("Main"));
    EXPECT_EQ(window.width(), 600);
    EXPECT_NEAR(window.x() * twipsX, screenWidth - 600 * twipsX, twipsX);
    EXPECT_EQ(window.y(), 0);
}

// A damaged store: sizes and places near the largest Single keep the window's own size and put
// it on the screen.
TEST_F(FormPositionTest, SizesNoWindowCanHaveAreIgnored) {
    store(QStringLiteral("frm傾斜ListLeft"), QStringLiteral("3E+38"));
    store(QStringLiteral("frm傾斜ListTop"), QStringLiteral("-3E+38"));
    store(QStringLiteral("frm傾斜ListWidth"), QStringLiteral("3E+38"));
    store(QStringLiteral("frm傾斜ListHeight"), QStringLiteral("-3E+38"));
    QWidget window;
    window.resize(300, 200);
    RestoreFormPosition(&window, QStringLiteral("frm傾斜List"));
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_NEAR(window.x() * twipsX, screenWidth - 300 * twipsX, twipsX);
    EXPECT_EQ(window.y(), 0);
}

TEST_F(FormPositionTest, FixedSizeWindowsKeepTheirSizeAndUnstoredOnesAreCentred) {
    store(QStringLiteral("frmDataLineWidth"), QStringLiteral("9000"));
    QWidget fixed;
    fixed.setFixedSize(200, 100);
    RestoreFormPosition(&fixed, QStringLiteral("frmDataLine"));
    EXPECT_EQ(fixed.size(), QSize(200, 100));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(fixed.x(), (screen.width() - 200) / 2, 1);
    EXPECT_NEAR(fixed.y(), (screen.height() - 100) / 2, 1);
}

TEST_F(FormPositionTest, AMinimisedWindowWritesNothing) {
    QWidget window;
    window.setWindowState(Qt::WindowMinimized);
    SaveFormPosition(&window, QStringLiteral("frm歪Input"));
    EXPECT_TRUE(kreg::RegistryStore(kreg::Hive::LocalMachine)
                    .ValueNames(QStringLiteral("SOFTWARE\\Orvalde\\Kestrune\\ＦormPosition"))
                    .isEmpty());
}

TEST_F(FormPositionTest, GridColumnWidthsRoundTripUnderTwoDigitNames) {
    EXPECT_EQ(GridColumnValueName(QStringLiteral("歪一覧"), 7), QStringLiteral("歪一覧_ColNo_07"));
    EXPECT_EQ(GridColumnValueName(QStringLiteral("歪一覧"), 100), QStringLiteral("歪一覧_ColNo_100"));
    FakeGrid saved{{600, 1200.4, 0, 2500}};
    SaveGridColumnWidths(saved, QStringLiteral("傾斜一覧"));
    FakeGrid restored{{1, 1, 1, 1, 777}};
    RestoreGridColumnWidths(restored, QStringLiteral("傾斜一覧"));
    EXPECT_EQ(restored.widths, (std::vector<double>{600, 1200, 0, 2500, 777}));
}

TEST_F(FormPositionTest, AWindowPlacedBeforeItIsFramedIsPutRightOnceFramed) {
    const QRect outer(100, 120, 408, 334);
    for (const bool sizable : {true, false}) {
        SCOPED_TRACE(sizable ? "sizable" : "fixed size");
        FakeWindowManager wm(Frame);  // frames seen before are forgotten
        storeOuter(QStringLiteral("frm傾斜Experiment"), outer);
        QWidget window;
        if (sizable)
            window.resize(50, 50);
        else
            window.setFixedSize(400, 300);
        wm.open(&window, QStringLiteral("frm傾斜Experiment"));
        EXPECT_TRUE(eventually([&] { return wm.outer(&window) == outer; }))
            << wm.outer(&window).x() << "," << wm.outer(&window).y() << " " << wm.outer(&window).width() << "x"
            << wm.outer(&window).height();
        SaveFormPosition(&window, QStringLiteral("frm傾斜Experiment"));
        EXPECT_EQ(storedOuter(QStringLiteral("frm傾斜Experiment")), outer);
    }
}

TEST_F(FormPositionTest, TheNextWindowIsSizedWithTheFrameSeenBefore) {
    FakeWindowManager wm(Frame);
    QWidget first;
    first.resize(200, 100);
    wm.open(&first, QStringLiteral("Main"));
    const QRect outer(100, 120, 408, 334);
    storeOuter(QStringLiteral("frm雨量Input"), outer);
    QWidget next;
    RestoreFormPosition(&next, QStringLiteral("frm雨量Input"));
    EXPECT_EQ(next.size(), QSize(400, 300));
    EXPECT_EQ(next.pos(), outer.topLeft());
}

TEST_F(FormPositionTest, AHiddenWindowSavesTheOuterFrameItHad) {
    const QRect left(200, 150, 308, 234);  // where the user left the frame
    for (const bool frameGone : {false, true}) {
        SCOPED_TRACE(frameGone ? "saved after the frame went" : "saved as it is hidden");
        FakeWindowManager wm(Frame);
        QWidget window;
        window.resize(300, 200);
        wm.open(&window, QStringLiteral("frm傾斜Print"));
        eventually([] { return false; }, 50);  // the frame settles
        window.setGeometry(left.marginsRemoved(Frame));
        window.hide();
        if (frameGone) wm.unframe(&window);
        SaveFormPosition(&window, QStringLiteral("frm傾斜Print"));
        EXPECT_EQ(storedOuter(QStringLiteral("frm傾斜Print")), left);
    }
}

TEST_F(FormPositionTest, ASizeTheProgramGivesAfterRestoringStaysOnceFramed) {
    FakeWindowManager wm(Frame);
    storeOuter(QStringLiteral("frm雨量InputList"), QRect(100, 120, 608, 434));
    QWidget window;
    RestoreFormPosition(&window, QStringLiteral("frm雨量InputList"));
    window.resize(500, 400);  // the window's own size, given after the restore
    window.show();
    wm.frame(&window);
    eventually([] { return false; }, 100);  // the frame settles
    EXPECT_EQ(window.size(), QSize(500, 400));
    EXPECT_EQ(wm.outer(&window).topLeft(), QPoint(100, 120));
}

// What is read while the window manager is still framing a shown window, before it maps it, is not the
// frame: a window placed by its client area (restored as it is shown) still comes with its outer frame
// where it was left, whether the frame was seen before in the run or not.
TEST_F(FormPositionTest, AWindowFramedByStagesComesWhereItWasLeft) {
    struct Row {
        const char* name;
        bool frameSeenBefore;
        bool sizable;
    };
    const Row rows[] = {{"sizable, frame seen before", true, true},
                        {"fixed size, frame seen before", true, false},
                        {"the first window of the run", false, true}};
    const QRect outer(100, 120, 408, 334);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeWindowManager wm(Frame);  // frames seen before are forgotten
        QWidget earlier;
        if (row.frameSeenBefore) {
            earlier.resize(200, 100);
            wm.open(&earlier, QStringLiteral("Main"));
        }
        storeOuter(QStringLiteral("frmGraphSetting"), outer);
        QWidget window;
        if (row.sizable)
            window.resize(50, 50);
        else
            window.setFixedSize(400, 300);
        window.winId();  // placed once its native window exists, as a window that arranges itself as it is shown
        RestoreFormPosition(&window, QStringLiteral("frmGraphSetting"));
        wm.showAndFrameByStages(&window);
        EXPECT_TRUE(eventually([&] { return wm.outer(&window) == outer; }))
            << wm.outer(&window).x() << "," << wm.outer(&window).y() << " " << wm.outer(&window).width() << "x"
            << wm.outer(&window).height();
        SaveFormPosition(&window, QStringLiteral("frmGraphSetting"));
        EXPECT_EQ(storedOuter(QStringLiteral("frmGraphSetting")), outer);
    }
}
